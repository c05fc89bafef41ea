/*
 * Resolves an event id from two parameter cells, listens for it once started and latches readiness
 * when it arrives.
 */
#include "framework/guide/event_trigger.h"

#include "framework/guide/guide_param.h"

namespace Velorn {

void EventTrigger::SetParam(const engine::ObjectArray& param) {
    m_TypeName = GuideParam::Text(param, 0);
    m_EnumName = GuideParam::Text(param, 1);
    m_EventID = GuideParam::EnumMemberOrNone(param);
}

void EventTrigger::Start(const GuideTriggerListener& listener) {
    Listen(m_EventID, listener);
}

void EventTrigger::OnListenedEvent() {
    // Set before the report, so a listener that asks isReady gets true.
    m_IsReady = true;
    Report(true);
}

}  // namespace Velorn
