// MeshFilter: holds the mesh its object shows; the object's mesh renderer draws it with its
// material. A component.
#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshFilter : public Component {
  public:
    std::shared_ptr<Mesh> mesh;
};

}  // namespace engine
