#include "game/shell/panels/health_game_tip_panel.h"

#include "framework/core/timer.h"

namespace Halvane::Game {

void HealthGameTipPanel::OnPanelOpen(const engine::ObjectArray& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    CloseSelf();
}

void HealthGameTipPanel::CloseSelf() {
    CancelTimer();
    m_TimerID =
        Velorn::Timer::S()->Post2Really(Velorn::Run<int>(this, &HealthGameTipPanel::OnTimeUp), kShowSeconds);
}

void HealthGameTipPanel::OnTimeUp(int count) {
    m_TimerID = -1;
    CloseSelfPanel();
}

void HealthGameTipPanel::OnClose() {
    AbstractAnimPanel::OnClose();
    CancelTimer();
}

void HealthGameTipPanel::CancelTimer() {
    if (m_TimerID > 0) {
        if (Velorn::Timer* timer = Velorn::Timer::Existing()) timer->Cancel(m_TimerID);
    }
    m_TimerID = -1;
}

}  // namespace Halvane::Game
