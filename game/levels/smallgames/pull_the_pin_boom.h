// PullThePin_Boom: a bomb. Touched by a ball, another bomb or the bottle, it lights and goes off a
// second later: it blows up a bottle in reach and throws the balls in reach; a ball sheltered by a
// pin (on the "Stick" layer) between it and the bomb is pushed, any other is thrown clear through
// everything. A blast that did harm hides the panel's buttons and loses the game two seconds later.
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/collision_2d.h"

namespace Halvane::Game {

class PullThePin_Boom : public engine::Component, public engine::ContactReceiver2D {
  public:
    static constexpr const char* kStickLayer = "Stick";
    static constexpr float kFuseSeconds = 1;
    static constexpr float kLoseSeconds = 2;
    static constexpr float kShelteredForce = 500;
    static constexpr float kBlastForce = 400;

    bool isLighted = false;
    float m_ExplosionRadius = 1.5f;
    engine::TemplateBuilder m_ExplosionFX;

    void Explode();
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace Halvane::Game
