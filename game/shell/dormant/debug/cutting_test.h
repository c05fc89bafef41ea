// test: the cutting test a template may carry. On a frame where the right mouse button goes down,
// a ray from planeRayGo along its up axis looks for a splittable mesh; one it hits is split by
// the plane through `plane` facing this object's up axis. Acts only while debug tools are active
// (DebugTools). A scene component.
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace Halvane::Game {

class test : public engine::Component {
  public:
    engine::Ref<engine::GameObject> plane;
    engine::Ref<engine::GameObject> planeRayGo;

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace Halvane::Game
