/*
 * Posts the callback on the real-time timer and keeps its connection in m_Timer, where a new one
 * replaces the old.
 */
#include "game/shell/panels/one_shot_timer.h"

#include "framework/core/time/timer.h"
#include "framework/core/time/timer_connection.h"

namespace Halvane::Game {

void OneShotTimer::PostReally(const Velorn::Run<int>& callback, float delay) {
    m_Timer = Velorn::TimerConnection(Velorn::Timer::S()->Post2Really(callback, delay));
}

}  // namespace Halvane::Game
