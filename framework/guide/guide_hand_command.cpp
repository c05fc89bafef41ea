/*
 * The command's start finds the node, begins to listen for the hand's tap and opens the panel. The
 * tap handler finishes the step, and OnFinish closes the panel and drops the listener.
 */
#include "framework/guide/guide_hand_command.h"

#include <string>

#include "engine/ui/rect_transform.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_connection.h"
#include "framework/guide/guide_param.h"
#include "framework/ui/ui_mgr.h"

namespace Velorn {

void GuideHandCommand::SetParam(const engine::ObjectArray& pv) {
    GuideParam::ReadHand(pv, m_Finder, m_NeedClose, m_Offset, [&] {
        if (pv.size() > 3) m_Flip = GuideParam::StrictBool(pv, 3);
    });
}

void GuideHandCommand::OnStart() {
    engine::RectTransform* node = m_Finder ? m_Finder->FindNode(false) : nullptr;
    if (!node) return;
    // A connection that is still held is kept, so a repeated start does not listen twice.
    if (!m_HandClick)
        m_HandClick =
            Listen(EngineEventID::OnWorldHandBeClick, OnEvent(this, &GuideHandCommand::OnHandClick));
    // The order must match what GuideHandPanel::OnPanelOpen reads; flip travels as text because
    // the panel parses it with StrictBool.
    UIMgr::S()->OpenTopPanel(EngineUI::GuideHandPanel, nullptr,
                             engine::ObjectArray{node, m_Offset, std::string(m_Flip ? "true" : "false")});
}

void GuideHandCommand::OnHandClick(int key, const engine::ObjectArray& param) {
    m_HandClick.Reset();
    FinishStep();
}

void GuideHandCommand::OnFinish(bool forceClean) {
    // A forced clean closes the panel even when the table asked to leave it open.
    if (UIMgr* mgr = UIMgr::Existing(); mgr && (m_NeedClose || forceClean))
        mgr->ClosePanelAsUIID(EngineUI::GuideHandPanel);
    // The step is over: a later tap on some hand must not end whatever step runs then.
    m_HandClick.Reset();
}

}  // namespace Velorn
