// SplitController: the knife's cutting edge. Cut probes upwards from planeRayGo and splits what it
// finds (an object carrying a mesh splitter) by the upright plane through `plane`. A component on
// the knife; both objects are the knife's own children.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}

namespace Halvane::Game {

class SplitController : public engine::Component {
  public:
    engine::Ref<engine::Transform> plane;
    engine::Ref<engine::Transform> planeRayGo;

    // A probe that meets nothing splittable changes nothing.
    void Cut();
};

}  // namespace Halvane::Game
