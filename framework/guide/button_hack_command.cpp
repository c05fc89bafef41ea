#include "framework/guide/button_hack_command.h"

#include <exception>

#include "framework/core/log/log.h"
#include "framework/guide/guide_param.h"

namespace Velorn {

void ButtonHackCommand::SetParam(const engine::ObjectArray& pv) {
    m_Finder = GuideParam::Finder(pv, 0);
    if (pv.size() < 2) return;
    try {
        m_NeedFinish = GuideParam::StrictBool(pv, 1);
    } catch (const std::exception& e) {
        Log::e(e);
    }
}

void ButtonHackCommand::OnStart() {
    engine::RectTransform* target = m_Finder ? m_Finder->FindNode(false) : nullptr;
    if (target) BeginWatch(target);
}

void ButtonHackCommand::OnFinish(bool forceClean) {
    EndWatch();
}

void ButtonHackCommand::OnTap() {
    // Ending the step can free this command; the target's own handlers still get the tap after it.
    std::shared_ptr<AbstractGuideCommand> self = weak_from_this().lock();
    engine::Ref<engine::RectTransform> target = watchedNode();
    if (m_NeedFinish) FinishStep();
    SendClick(target);
    SendUp(target);
}

}  // namespace Velorn
