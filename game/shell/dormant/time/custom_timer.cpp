#include "game/shell/dormant/time/custom_timer.h"

#include <algorithm>
#include <cmath>

#include "framework/core/log/log.h"
#include "framework/core/time/timer.h"
#include "framework/core/time/timer_connection.h"

namespace Halvane::Game {

void CustomTimer::PostStep() {
    // One countdown per object: a second start or a resume while running replaces the running
    // timer (even one ResetTimer forgot), so that the steps never come twice as fast.
    m_Step.Reset();
    Velorn::Timer* timer = Velorn::Timer::TryS();
    m_TimerId = timer ? timer->Post2Really(Velorn::Run<int>(this, &CustomTimer::OnStep), m_Tick, -1) : -1;
    m_Step = Velorn::TimerConnection(m_TimerId);
}

void CustomTimer::CancelRunning() {
    // A timer ResetTimer forgot is not the running one: only a new start replaces it.
    if (m_TimerId != -1) m_Step.Reset();
}

void CustomTimer::StartTimer() {
    m_CurrentSeconds = m_TotalSeconds;
    if (timerStartAction) timerStartAction();
    PostStep();
}

void CustomTimer::UpdateTimer(float delta, float total) {
    if (total > 0) m_TotalSeconds = total;
    m_CurrentSeconds = std::clamp(m_CurrentSeconds + delta, 0.0f, m_TotalSeconds);
    if (m_TimerId == -1) StartTimer();
}

void CustomTimer::PauseTimer() {
    CancelRunning();
    m_TimerId = -1;
}

void CustomTimer::ResumeTimer() {
    PostStep();
}

void CustomTimer::ForceStop() {
    CancelRunning();
    m_CurrentSeconds = 0;
    m_TimerId = -1;
}

void CustomTimer::ResetTimer() {
    m_CurrentSeconds = 0;
    m_TimerId = -1;
}

void CustomTimer::OnDisable() {
    CancelRunning();
}

void CustomTimer::OnStep(int count) {
    m_CurrentSeconds -= m_Tick;
    if (m_CurrentSeconds <= 0) {
        CancelRunning();
        m_CurrentSeconds = 0;
        m_TimerId = -1;
        Velorn::Log::i("timer reached");
        if (timerReachAction) timerReachAction();
    }
    if (timerTickAction) timerTickAction(std::nearbyint(m_CurrentSeconds));
}

}  // namespace Halvane::Game
