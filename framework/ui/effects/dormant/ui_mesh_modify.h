// UIMeshModify: pins the four corners of the quad of the graphic on its object to four local
// positions (bottom-left, top-left, top-right, bottom-right), keeping the corners' texture
// coordinates. The vertices turn white: a tint comes only from the material. A mesh modifier
// component; it acts whenever the graphic's mesh is built.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/mesh_modifier.h"

namespace Velorn {

class UIMeshModify : public engine::Component, public engine::IMeshModifier {
  public:
    // Fewer than four leave the mesh as it is.
    std::vector<engine::Vector3> m_BindPos;

    // A mesh that is not at least a quad (five stream vertices) is left as it is.
    void ModifyMesh(engine::VertexHelper& vh) override;
};

}  // namespace Velorn
