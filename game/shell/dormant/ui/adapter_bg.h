// AdapterBg: on its first frame, places its background quad BgDistance in front of the main
// camera and scales it to fill the camera's view (orthographic or in perspective, as set here).
// A scene component.
#pragma once
#include "engine/core/component.h"

namespace Halvane::Game {

class AdapterBg : public engine::Component {
  public:
    bool IsOrthographic = false;
    float BgDistance = 40;

  protected:
    void Start() override;
};

}  // namespace Halvane::Game
