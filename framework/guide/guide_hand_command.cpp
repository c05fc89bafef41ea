#include "framework/guide/guide_hand_command.h"

#include <exception>
#include <string>

#include "engine/ui/rect_transform.h"
#include "framework/core/engine_event_id.h"
#include "framework/core/event_system.h"
#include "framework/core/log.h"
#include "framework/guide/guide_param.h"
#include "framework/ui/ui_mgr.h"

namespace Velorn {

void GuideHandCommand::SetParam(const engine::ObjectArray& pv) {
    if (pv.empty()) {
        Log::w("GuideHandCommand Init With Invalid Param.");
        return;
    }
    m_Finder = GuideParam::Finder(pv, 0);
    try {
        if (pv.size() > 1) m_NeedClose = GuideParam::LenientBool(pv, 1);
        if (pv.size() > 2) m_Offset = GuideParam::Vector(pv, 2);
        if (pv.size() > 3) m_Flip = GuideParam::StrictBool(pv, 3);
    } catch (const std::exception& e) {
        Log::e(e);
    }
}

void GuideHandCommand::OnStart() {
    engine::RectTransform* node = m_Finder ? m_Finder->FindNode(false) : nullptr;
    if (!node) return;
    if (!m_IsListening)
        m_IsListening = EventSystem::S()->Register(EngineEventID::OnWorldHandBeClick,
                                                   OnEvent(this, &GuideHandCommand::OnHandClick));
    UIMgr::S()->OpenTopPanel(EngineUI::GuideHandPanel, nullptr,
                             engine::ObjectArray{node, m_Offset, std::string(m_Flip ? "true" : "false")});
}

void GuideHandCommand::OnHandClick(int key, const engine::ObjectArray& param) {
    StopListening();
    FinishStep();
}

void GuideHandCommand::OnFinish(bool forceClean) {
    if (UIMgr* mgr = UIMgr::Existing(); mgr && (m_NeedClose || forceClean))
        mgr->ClosePanelAsUIID(EngineUI::GuideHandPanel);
    // The step is over: a later tap on some hand must not end whatever step runs then.
    StopListening();
}

void GuideHandCommand::StopListening() {
    if (!m_IsListening) return;
    m_IsListening = false;
    EventSystem::S()->UnRegister(EngineEventID::OnWorldHandBeClick,
                                 OnEvent(this, &GuideHandCommand::OnHandClick));
}

}  // namespace Velorn
