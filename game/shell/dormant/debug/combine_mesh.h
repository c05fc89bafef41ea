// CombineMesh: on its first frame, combines the meshes on its object and below it into its own
// mesh, one sub-mesh per mesh drawn with the material of the renderer beside that mesh, and
// deactivates the objects that showed them (its own object comes back on). It needs a mesh filter and a mesh
// renderer of its own; without them it logs an error and leaves everything as it was. Acts only while debug
// tools are active (DebugTools). A scene component.
#pragma once
#include "engine/core/component.h"

namespace Halvane::Game {

class CombineMesh : public engine::Component {
  protected:
    void Start() override;
};

}  // namespace Halvane::Game
