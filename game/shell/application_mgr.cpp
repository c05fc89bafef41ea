/*
 * Sets process-wide options: a target of 60 frames per second, the tween library's defaults and
 * the screen's sleep behaviour.
 */
#include "game/shell/application_mgr.h"

#include "engine/io/application.h"
#include "engine/tween/tweens.h"

namespace Halvane::Game {

void ApplicationMgr::InitThirdLibConfig() {
    engine::Application::targetFrameRate(60);
    engine::tween::Tweens::Init(/*recycleAllByDefault=*/false, /*useSafeMode=*/true,
                                engine::tween::LogBehaviour::ErrorsOnly);
}

void ApplicationMgr::InitAppEnvironment() {
    // Keeps the device from dimming and locking while the player isn't touching the screen.
    engine::Screen::sleepTimeout(engine::Screen::NeverSleep);
}

void ApplicationMgr::StartGame() {}

void ApplicationMgr::InitSDK() {}

}  // namespace Halvane::Game
