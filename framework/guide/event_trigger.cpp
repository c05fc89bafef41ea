#include "framework/guide/event_trigger.h"

#include <exception>

#include "framework/core/log.h"
#include "framework/guide/guide_param.h"

namespace Velorn {

void EventTrigger::SetParam(const engine::ObjectArray& param) {
    m_TypeName = GuideParam::Text(param, 0);
    m_EnumName = GuideParam::Text(param, 1);
    try {
        m_EventID = GuideParam::EnumMember(param, 0, 1);
    } catch (const std::exception& e) {
        Log::e(e);
        m_EventID = -1;
    }
}

void EventTrigger::Start(const GuideTriggerListener& listener) {
    Listen(m_EventID, listener);
}

void EventTrigger::OnListenedEvent() {
    m_IsReady = true;
    Report(true);
}

}  // namespace Velorn
