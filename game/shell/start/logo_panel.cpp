#include "game/shell/start/logo_panel.h"

#include <algorithm>

#include "framework/core/events/event_system.h"
#include "framework/core/time/timer.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {

void LogoPanel::OnPanelOpen(const engine::ObjectArray& args) {
    if (const auto* listener = engine::ArgAs<Velorn::Run<>>(args, 0)) m_Listener = *listener;
    CancelTimer();
    m_TimeID = Velorn::Timer::S()->Post2Really(Velorn::Run<int>(this, &LogoPanel::OnTimeReach), m_ShowTime);
    if (m_ProgressBar) m_ProgressBar->fillAmount(0);
    Velorn::EventSystem::S()->Register(EventID::OnUpdateLoadProgress,
                                       Velorn::OnEvent(this, &LogoPanel::HandleEvent));
}

void LogoPanel::OnTimeReach(int count) {
    m_TimeID = -1;
    if (!m_Listener) return;
    Velorn::Run<> listener = std::move(m_Listener);
    m_Listener = nullptr;
    listener();
}

void LogoPanel::HandleEvent(int key, const engine::ObjectArray& param) {
    if (key != static_cast<int>(EventID::OnUpdateLoadProgress)) return;
    const float* delta = engine::ArgAs<float>(param, 0);
    if (!delta) return;
    m_Percent = std::clamp(m_Percent + *delta, 0.0f, 1.0f);
    if (m_ProgressBar) m_ProgressBar->fillAmount(m_Percent);
}

void LogoPanel::OnClose() {
    AbstractPanel::OnClose();
    Velorn::EventSystem::S()->UnRegister(EventID::OnUpdateLoadProgress,
                                         Velorn::OnEvent(this, &LogoPanel::HandleEvent));
    CancelTimer();
}

void LogoPanel::CancelTimer() {
    if (m_TimeID > 0) {
        if (Velorn::Timer* timer = Velorn::Timer::Existing()) timer->Cancel(m_TimeID);
    }
    m_TimeID = -1;
}

}  // namespace Halvane::Game
