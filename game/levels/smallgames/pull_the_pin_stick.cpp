/*
 * Starts a pin's slide and announces it, unless the pin has gone or the pin it waits for has not.
 */
#include "game/levels/smallgames/pull_the_pin_stick.h"

#include "engine/core/transform.h"
#include "engine/tween/shortcuts.h"
#include "framework/core/events/event_system.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {

void PullThePin_Stick::Move() {
    if (isMoveOut) return;
    if (lastStick && !lastStick->isMoveOut) return;
    // Set as the slide starts, so a waiting pin is free before the 0.5 s tween ends.
    isMoveOut = true;
    if (engine::Transform* moving = transform()->GetChild(0))
        engine::tween::LocalMoveX(moving, kPulledX, kPullSeconds)->SetEase(engine::tween::Ease::InCirc);
    Velorn::EventSystem::S()->Send(EventID::NextHandGuide, engine::ObjectArray{guideName});
}

}  // namespace Halvane::Game
