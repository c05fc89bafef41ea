// MeshSplitter: the mesh-splitting package's component. Split cuts its object's mesh by planes
// in the world: every plane that crosses a piece parts it in two, and the pieces replace the
// object as new siblings with the same pose, each with its own mesh, the object's materials,
// a box collider around it when the object had one, and a splitter of its own. The cut faces
// are left open. A component.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/plane.h"

namespace engine {

class GameObject;

class MeshSplitter : public Component {
  public:
    // The pieces, the object itself being destroyed; empty (and nothing changes) when the object
    // has no mesh or no plane crosses it.
    std::vector<GameObject*> Split(const std::vector<Plane>& planes);
};

}  // namespace engine
