// IMeshModifier: a component that changes the mesh of the graphic on its object. The graphic calls
// every modifier on its object, in component order, each time it builds its mesh; a modifier that
// should act only while enabled checks that itself.
#pragma once
#include "engine/ui/vertex_helper.h"

namespace engine {

class IMeshModifier {
  public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace engine
