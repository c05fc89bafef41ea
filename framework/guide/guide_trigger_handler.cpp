#include "framework/guide/guide_trigger_handler.h"

#include "framework/guide/guide_config_param_process.h"
#include "framework/guide/guide_factories.h"

namespace Velorn {

GuideTriggerHandler::~GuideTriggerHandler() {
    StopTrack();
}

bool GuideTriggerHandler::StartTrack() {
    std::shared_ptr<GuideTriggerHandler> self = weak_from_this().lock();
    m_LackTrigger = false;
    if (!m_IsTracking) {
        if (CheckNeedJump()) return false;
        if (m_Trigger.empty()) m_Trigger = GetTriggerArray();
        if (m_Trigger.empty()) {
            m_LackTrigger = true;
            return false;
        }
        m_IsTracking = true;
        GuideTriggerListener listener(this, &GuideTriggerHandler::OnTriggerEvent);
        // A trigger that reports from its Start can end this handler's run (and its tracking);
        // the triggers after it are then left unstarted.
        for (size_t i = 0; m_IsTracking && i < m_Trigger.size(); ++i) {
            std::shared_ptr<ITrigger> trigger = m_Trigger[i];
            trigger->Start(listener);
        }
    }
    // The closing poll, for triggers that do not report from Start; a handler that a nested call
    // stopped meanwhile is not run a second time.
    if (m_IsTracking) CheckAllTriggerState();
    return true;
}

void GuideTriggerHandler::StopTrack() {
    if (!m_IsTracking) return;
    m_IsTracking = false;
    for (size_t i = 0; i < m_Trigger.size(); ++i) {
        std::shared_ptr<ITrigger> trigger = m_Trigger[i];
        trigger->Stop();
    }
}

void GuideTriggerHandler::OnTriggerEvent(bool result, ITrigger* trigger) {
    std::shared_ptr<GuideTriggerHandler> self = weak_from_this().lock();
    CheckAllTriggerState();
}

void GuideTriggerHandler::CheckAllTriggerState() {
    for (size_t i = 0; i < m_Trigger.size(); ++i) {
        std::shared_ptr<ITrigger> trigger = m_Trigger[i];
        if (!trigger->isReady()) {
            OnAllTriggerEvent(false);
            return;
        }
    }
    if (!m_Trigger.empty()) OnAllTriggerEvent(true);
}

GuideTriggerHandler::TriggerList GuideTriggerHandler::LoadTrigger(std::string_view context,
                                                                  std::string_view common) {
    if (context.empty()) return {};
    std::optional<engine::ObjectArray> commonParams =
        GuideConfigParamProcess::ProcessCommonParam(common, "Create Runtime Param Failed:");
    return GuideConfigParamProcess::LoadItems(context, commonParams, *GuideTriggerFactory::S(),
                                              "Create Trigger Failed:");
}

}  // namespace Velorn
