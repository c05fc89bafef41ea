/*
 * Opens the skip panel, finds its two buttons by node name and watches the skip button for taps.
 * Passes decides from a tap's hits whether it counts and records whether the skip button itself
 * was hit. OnTap reads that record to end either the whole guide or this step, then forwards a
 * click to the skip button.
 */
#include "game/guide/dormant/skip_guide_command.h"

#include <string>

#include "framework/core/log/log.h"
#include "framework/guide/guide.h"
#include "framework/guide/guide_param.h"
#include "framework/guide/guide_step.h"
#include "framework/ui/ui_mgr.h"
#include "game/shell/ids/ui_id.h"

namespace Halvane::Game {

void SkipGuideCommand::SetParam(const engine::ObjectArray& pv) {
    if (!pv.empty()) m_NeedBg = Velorn::GuideParam::LenientBool(pv, 0);
}

void SkipGuideCommand::OnStart() {
    Velorn::UIMgr::S()->OpenTopPanel(UIID::SkipGuidePanel);
    m_Finder->SetParam({std::string("SkipGuidePanel"), std::string("SkipButton")});
    engine::RectTransform* skip = m_Finder->FindNode(false);
    // The same finder is used for both nodes, so the skip node has to be fetched before the
    // parameters change.
    m_Finder->SetParam({std::string("SkipGuidePanel"), std::string("BgButton")});
    m_BgBtn = m_Finder->FindNode(false);
    if (!skip) Velorn::Log::w("=======skipguide uinode is null=======");
    // Without a skip button the watch gives the input back at its first frame.
    BeginWatch(skip);
}

void SkipGuideCommand::OnFinish(bool forceClean) {
    EndWatch();
    if (Velorn::UIMgr* mgr = Velorn::UIMgr::Existing()) mgr->ClosePanelAsUIID(UIID::SkipGuidePanel);
}

bool SkipGuideCommand::Passes(const std::vector<engine::RaycastResult>& hits, engine::GameObject* target) {
    // Goes from the last hit to the first. A hit on a child of the skip button passes without
    // setting m_FinishGuide, so it ends the step and not the guide.
    for (size_t i = hits.size(); i-- > 0;) {
        engine::GameObject* hit = hits[i].gameObject.get();
        if (!IsOnOrUnder(hit, target)) continue;
        if (hit == target) m_FinishGuide = true;
        return true;
    }
    if (!m_NeedBg || !m_BgBtn) return false;
    for (const engine::RaycastResult& hit : hits) {
        if (hit.gameObject.get() == m_BgBtn->gameObject()) return true;
    }
    return false;
}

void SkipGuideCommand::OnTap() {
    // Ending the step or the guide can free this command; the skip button still gets its click.
    std::shared_ptr<AbstractGuideCommand> self = weak_from_this().lock();
    // Copied out before the step ends, because OnFinish ends the watch that supplies this node.
    engine::Ref<engine::RectTransform> skip = watchedNode();
    Velorn::Log::w("=====Click down=====");
    Velorn::GuideStep* step = guideStep();
    if (m_FinishGuide && step && step->guide()) {
        step->guide()->OnStepFinish(step, true);
    } else {
        FinishStep();
    }
    SendClick(skip);
}

}  // namespace Halvane::Game
