/*
 * Turns an outside tap into closing or hiding a panel, or into a call of the listener. Panel
 * events switch the component on and off and record the frame of the last panel update;
 * OnClickEmptyArea then checks that state before it acts.
 */
#include "framework/ui/tips/dormant/tips_panel.h"

#include "engine/core/time.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_connection.h"
#include "framework/ui/abstract_anim_panel.h"
#include "framework/ui/abstract_panel.h"
#include "framework/ui/panel_enums.h"
#include "framework/ui/ui_mgr.h"

namespace Velorn {

void TipsPanel::Awake() {
    TipsBehaviour::Awake();
    if (!m_Panel) m_Panel = GetComponent<AbstractPanel>();
    if (AbstractPanel* panel = m_Panel.get()) {
        int panelID = panel->GetParentPanelID();
        // View events are keyed by panel ID, so without a positive ID or a manager nothing here
        // toggles `enabled`.
        if (UIMgr* mgr = panelID > 0 ? UIMgr::TryS() : nullptr)
            Keep(Listen(mgr->uiEventSystem(), panelID, engine::Bind(this, &TipsPanel::OnPanelViewEvent)));
    }
    Keep(Listen(EngineEventID::OnPanelUpdate, engine::Bind(this, &TipsPanel::OnPanelUpdate)));
}

void TipsPanel::OnPanelUpdate(int key, const engine::ObjectArray& param) {
    m_PanelEventFrame = engine::Time::frameCount();
}

void TipsPanel::OnPanelViewEvent(int key, const engine::ObjectArray& payload) {
    const ViewEvent* e = engine::ArgAs<ViewEvent>(payload, 0);
    if (!e) return;
    // Taps are watched only while the panel is open: a disabled component has no per-frame step.
    if (*e == ViewEvent::OnPanelOpen) enabled(true);
    if (*e == ViewEvent::OnPanelClose) enabled(false);
}

// The checks come before the listener, so it too runs only for an accepted tap. If the panel
// opened in frame 100, a tap completed in frame 100 is dropped and one in frame 101 passes.
void TipsPanel::OnClickEmptyArea() {
    int frame = engine::Time::frameCount();
    AbstractPanel* panel = m_Panel.get();
    if (m_PanelEventFrame == frame || !panel) return;
    if (!panel->hasOpen()) return;
    UIMgr* mgr = UIMgr::TryS();
    if (!mgr) return;
    if (m_CheckOnlyTop && panel->uiID() != mgr->FindTopPanel()) return;
    if (panel->lastOpenFrame() >= frame) return;
    if (m_Listener) {
        m_Listener();
        return;
    }
    // A panel without a show-and-hide animation is closed instead.
    auto* anim = m_UseAnimHide ? dynamic_cast<AbstractAnimPanel*>(panel) : nullptr;
    if (anim)
        anim->HideSelfWithAnim();
    else
        mgr->ClosePanel(panel);
}

}  // namespace Velorn
