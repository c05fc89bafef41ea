// Ball: the love-ball game's ball that looks for its partner, the object named "Ball". The first
// contact with it wins the game; later contacts of the same load, of which two round balls make
// several as they roll together, report nothing more.
#pragma once
#include "engine/core/component.h"
#include "engine/physics/collision_2d.h"

namespace Halvane::Game {

class Ball : public engine::Component, public engine::ContactReceiver2D {
  public:
    static constexpr const char* kPartnerName = "Ball";

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  private:
    bool m_IsPassed = false;
};

}  // namespace Halvane::Game
