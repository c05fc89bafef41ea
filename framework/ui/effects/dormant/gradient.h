// Gradient: colours the mesh of the graphic on its object from bottomColor at its lowest vertex to
// topColor at its highest, by height across the whole mesh (all lines of a text together). A mesh
// modifier component; it acts while enabled, whenever the graphic's mesh is built.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/mesh_modifier.h"

namespace Velorn {

class Gradient : public engine::Component, public engine::IMeshModifier {
  public:
    engine::Color32 topColor{255, 255, 255, 255};
    engine::Color32 bottomColor{0, 0, 0, 255};

    // An empty mesh, or one with no height, is left as it is.
    void ModifyMesh(engine::VertexHelper& vh) override;
};

}  // namespace Velorn
