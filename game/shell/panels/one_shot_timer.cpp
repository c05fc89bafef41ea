#include "game/shell/panels/one_shot_timer.h"

#include "framework/core/time/timer.h"

namespace Halvane::Game {

void OneShotTimer::PostReally(const Velorn::Run<int>& callback, float delay) {
    Cancel();
    m_TimerID = Velorn::Timer::S()->Post2Really(callback, delay);
}

void OneShotTimer::Cancel() {
    if (m_TimerID > 0) {
        if (Velorn::Timer* timer = Velorn::Timer::Existing()) timer->Cancel(m_TimerID);
    }
    m_TimerID = -1;
}

}  // namespace Halvane::Game
