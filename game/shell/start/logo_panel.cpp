/*
 * Runs the logo's wait and its loading bar independently: the timer ends the wait and calls the
 * listener, while progress events only move the bar, so a full bar does not end the wait early.
 */
#include "game/shell/start/logo_panel.h"

#include <algorithm>

#include "framework/core/events/event_connection.h"
#include "framework/core/time/timer.h"
#include "framework/core/time/timer_connection.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {

void LogoPanel::OnPanelOpen(const engine::ObjectArray& args) {
    if (const auto* listener = engine::ArgAs<Velorn::Run<>>(args, 0)) m_Listener = *listener;
    // Opening again starts a full wait in place of the pending one.
    m_ShowTimer = Velorn::TimerConnection(
        Velorn::Timer::S()->Post2Really(Velorn::Run<int>(this, &LogoPanel::OnTimeReach), m_ShowTime));
    if (m_ProgressBar) m_ProgressBar->fillAmount(0);
    m_OpenConnections.Add(
        Velorn::Listen(EventID::OnUpdateLoadProgress, Velorn::OnEvent(this, &LogoPanel::HandleEvent)));
}

void LogoPanel::OnTimeReach(int count) {
    if (!m_Listener) return;
    // Moved out and cleared before the call, so the listener runs once even if the call leads back
    // into this panel.
    Velorn::Run<> listener = std::move(m_Listener);
    m_Listener = nullptr;
    listener();
}

void LogoPanel::HandleEvent(int key, const engine::ObjectArray& param) {
    if (key != static_cast<int>(EventID::OnUpdateLoadProgress)) return;
    const float* delta = engine::ArgAs<float>(param, 0);
    if (!delta) return;
    // Events carry increments, not totals: at 0.75 a delta of 0.5 makes 1.25, which is held at 1.
    m_Percent = std::clamp(m_Percent + *delta, 0.0f, 1.0f);
    if (m_ProgressBar) m_ProgressBar->fillAmount(m_Percent);
}

void LogoPanel::OnClose() {
    AbstractPanel::OnClose();
    m_OpenConnections.Clear();
    m_ShowTimer.Reset();
}

}  // namespace Halvane::Game
