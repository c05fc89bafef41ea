// PullThePin_Stick: a pin. Its first child is the part that moves (with the pin's shape on it);
// pulling slides that child out to the side, once, and ends the guide-hand step named for the pin.
// A pin with a lastStick stays put until that pin is out.
#pragma once
#include <string>

#include "engine/core/component.h"

namespace Halvane::Game {

class PullThePin_Stick : public engine::Component {
  public:
    static constexpr float kPulledX = 7;
    static constexpr float kPullSeconds = 0.5f;

    bool isMoveOut = false;
    std::string guideName;
    engine::Ref<PullThePin_Stick> lastStick;

    void Move();
};

}  // namespace Halvane::Game
