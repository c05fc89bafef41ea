/*
 * Runs a stroke as a chain: Update starts the fall, OnDown cuts and starts the rise, OnUp ends it.
 * knifeIsCutting stays true along the whole chain, so two tweens never fight over the height.
 */
#include "game/levels/smallgames/cutting/knife_controller.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/tween/ease.h"
#include "engine/tween/shortcuts.h"

namespace Halvane::Game {

void KnifeController::Update() {
    if (!engine::Input::GetMouseButtonDown(0) || knifeIsCutting) return;
    knifeIsCutting = true;
    MoveTo(minY, &KnifeController::OnDown);
}

// The time is distance over speed, so MoveSpeed must not be zero: from 3.5 down to 1.56 at speed 1
// takes 1.94 seconds.
void KnifeController::MoveTo(float y, void (KnifeController::*then)()) {
    engine::Transform* t = transform();
    // Only the height is tweened: the manager moves the knife sideways meanwhile.
    engine::tween::Value([t] { return t->position().y; },
                         [t](float v) {
                             engine::Vector3 p = t->position();
                             t->position({p.x, v, p.z});
                         },
                         y, std::fabs(t->position().y - y) / MoveSpeed, gameObject())
        ->SetEase(engine::tween::Ease::Linear)
        ->OnComplete(engine::tween::TweenCallback::Guarded(this, [this, then] { (this->*then)(); }));
}

void KnifeController::OnDown() {
    // The cut comes before the rise, while the knife is at its lowest point.
    if (splitController) splitController->Cut();
    MoveTo(maxY, &KnifeController::OnUp);
}

void KnifeController::OnUp() {
    knifeIsCutting = false;
}

}  // namespace Halvane::Game
