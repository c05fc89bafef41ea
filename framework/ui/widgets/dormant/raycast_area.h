// RaycastArea: an invisible graphic that makes its rectangle touchable without an image: its mesh
// is empty, but pointer raycasts reach it. Each time its mesh is built it moves its object to the
// layer of hidden panels, which the UI camera does not draw. A component of a user-interface
// object.
#pragma once
#include "engine/ui/graphic.h"

namespace Velorn {

class RaycastArea : public engine::Graphic {
  protected:
    void OnPopulateMesh(engine::VertexHelper& vh) const override;
};

}  // namespace Velorn
