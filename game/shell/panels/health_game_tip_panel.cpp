/*
 * Starts a real-time timer on opening and closes the panel when it fires; OnClose cancels the
 * timer, so a panel closed early gets no late call.
 */
#include "game/shell/panels/health_game_tip_panel.h"

namespace Halvane::Game {

void HealthGameTipPanel::OnPanelOpen(const engine::ObjectArray& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    CloseSelf();
}

void HealthGameTipPanel::CloseSelf() {
    m_CloseTimer.PostReally(Velorn::Run<int>(this, &HealthGameTipPanel::OnTimeUp), kShowSeconds);
}

void HealthGameTipPanel::OnTimeUp(int count) {
    m_CloseTimer.Fired();
    CloseSelfPanel();
}

void HealthGameTipPanel::OnClose() {
    AbstractAnimPanel::OnClose();
    m_CloseTimer.Cancel();
}

}  // namespace Halvane::Game
