/*
 * Resolves the node its finder names, watches it for taps and opens the clip panel with node,
 * radius and offset in the order that panel reads them. Without a node nothing is watched or
 * opened.
 */
#include "game/guide/dormant/ui_clip_command.h"

#include "framework/core/log/log.h"
#include "framework/guide/guide_param.h"
#include "framework/ui/ui_mgr.h"
#include "game/shell/ids/ui_id.h"

namespace Halvane::Game {

using Velorn::GuideParam;

void UIClipCommand::SetParam(const engine::ObjectArray& pv) {
    // A wrong count is only logged: the values present are still read and the rest keep their
    // defaults, so two values set finder and radius and leave m_FinishStep true.
    if (pv.size() != 4) Velorn::Log::w("UIClipCommand param error");
    if (pv.size() > 0) m_Finder = GuideParam::Finder(pv, 0);
    if (pv.size() > 1) m_Raduis = GuideParam::Float(pv, 1);
    if (pv.size() > 2) m_Offset = GuideParam::Vector(pv, 2);
    if (pv.size() > 3) m_FinishStep = GuideParam::LenientBool(pv, 3);
}

void UIClipCommand::OnStart() {
    engine::RectTransform* node = m_Finder ? m_Finder->FindNode(false) : nullptr;
    if (!node) return;
    BeginWatch(node);
    Velorn::UIMgr::S()->OpenTopPanel(UIID::UIClipPanel, nullptr,
                                     engine::ObjectArray{node, m_Raduis, m_Offset});
}

void UIClipCommand::OnFinish(bool forceClean) {
    EndWatch();
    if (Velorn::UIMgr* mgr = Velorn::UIMgr::Existing()) mgr->ClosePanelAsUIID(UIID::UIClipPanel);
}

void UIClipCommand::OnTap() {
    // Holds the command through the click, since m_FinishStep is read after it.
    std::shared_ptr<AbstractGuideCommand> self = weak_from_this().lock();
    SendClick(watchedNode());
    if (m_FinishStep) FinishStep();
}

}  // namespace Halvane::Game
