/*
 * Takes the start time once and compares later taps with it; taps that come late enough go on to
 * the base class.
 */
#include "game/shell/dormant/global/close_panel_mask.h"

#include "engine/core/time.h"
#include "framework/ui/abstract_panel.h"

void ClosePanelMask::Start() {
    if (!m_Panel) m_Panel = GetComponent<Velorn::AbstractPanel>();
    time = engine::Time::time();
}

void ClosePanelMask::OnClickEmptyArea() {
    // Started at 10.0 with a delay of 1, it drops a tap at 10.5 and lets one at 11.0 through.
    if (engine::Time::time() - time < m_Delay) return;
    TipsPanel::OnClickEmptyArea();
}
