#include "game/shell/dormant/time/custom_timer.h"

#include <algorithm>
#include <cmath>

#include "framework/core/log/log.h"
#include "framework/core/time/timer.h"

namespace Halvane::Game {
namespace {

void CancelTimer(int id) {
    if (id < 0) return;
    if (Velorn::Timer* timer = Velorn::Timer::Existing()) timer->Cancel(id);
}

}  // namespace

CustomTimer::~CustomTimer() {
    // The framework timer holds this object's step: it must not outlive the object.
    CancelTimer(m_PostedId);
}

void CustomTimer::PostStep() {
    // One countdown per object: a second start or a resume while running replaces the running
    // timer (even one ResetTimer forgot), so that the steps never come twice as fast.
    CancelTimer(m_PostedId);
    Velorn::Timer* timer = Velorn::Timer::TryS();
    m_TimerId = timer ? timer->Post2Really(Velorn::Run<int>(this, &CustomTimer::OnStep), m_Tick, -1) : -1;
    m_PostedId = m_TimerId;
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
    CancelTimer(m_TimerId);
    m_TimerId = -1;
}

void CustomTimer::ResumeTimer() {
    PostStep();
}

void CustomTimer::ForceStop() {
    CancelTimer(m_TimerId);
    m_CurrentSeconds = 0;
    m_TimerId = -1;
}

void CustomTimer::ResetTimer() {
    m_CurrentSeconds = 0;
    m_TimerId = -1;
}

void CustomTimer::OnDisable() {
    CancelTimer(m_TimerId);
}

void CustomTimer::OnStep(int count) {
    m_CurrentSeconds -= m_Tick;
    if (m_CurrentSeconds <= 0) {
        CancelTimer(m_TimerId);
        m_CurrentSeconds = 0;
        m_TimerId = -1;
        Velorn::Log::i("timer reached");
        if (timerReachAction) timerReachAction();
    }
    if (timerTickAction) timerTickAction(std::nearbyint(m_CurrentSeconds));
}

}  // namespace Halvane::Game
