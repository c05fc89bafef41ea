/*
 * Decides the outcome from the shared counters and reports it through events. The two flags let
 * Win and Lose each send once until Init clears them.
 */
#include "game/levels/smallgames/pull_the_pin_mgr.h"

#include "engine/core/debug_log.h"
#include "framework/core/events/event_system.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {

void PullThePin_Mgr::CheckWin() {
    // With 20 balls made, 17 in the bottle already win; this is tested first, so a grey ball
    // cannot spoil a reached win.
    if (ballInBottle > ballNumMax - 4) {
        Win();
    } else if (ballOutBottle >= 1 || ballColor == 0) {
        Lose();
    }
}

void PullThePin_Mgr::Win() {
    if (isWin) return;
    isWin = true;
    engine::Debug::Log("游戏成功");
    Velorn::EventSystem::S()->Send(EventID::OnPassSmallGame);
}

void PullThePin_Mgr::Lose() {
    if (isLose) return;
    isLose = true;
    engine::Debug::Log("游戏失败");
    Velorn::EventSystem::S()->Send(EventID::RestartSmallGame);
}

void PullThePin_Mgr::Init() {
    ballNumMax = ballInBottle = ballOutBottle = ballTouchedBottle = ballColor = 0;
    isWin = false;
    isLose = false;
}

}  // namespace Halvane::Game
