/*
 * Subscribes to the touch-start notice when the step starts and unsubscribes on finish or
 * destruction; m_IsListening pairs the two, so a repeated start adds no second handler and a
 * repeated stop does nothing.
 */
#include "game/guide/dormant/screen_touch_command.h"

#include "framework/core/log/log.h"

namespace Halvane::Game {

void ScreenTouchCommand::OnStart() {
    if (m_IsListening) return;
    m_IsListening = true;
    engine::TouchGestures::On_TouchStart() +=
        engine::TouchGestures::Notice::Handler(this, &ScreenTouchCommand::OnTouchStart);
}

void ScreenTouchCommand::OnTouchStart(const engine::Gesture& gesture) {
    Velorn::Log::w("=======screen touched======");
    FinishStep();
}

void ScreenTouchCommand::StopListening() {
    if (!m_IsListening) return;
    m_IsListening = false;
    engine::TouchGestures::On_TouchStart() -=
        engine::TouchGestures::Notice::Handler(this, &ScreenTouchCommand::OnTouchStart);
}

}  // namespace Halvane::Game
