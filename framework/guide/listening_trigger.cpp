#include "framework/guide/listening_trigger.h"

#include "framework/core/events/event_system.h"

namespace Velorn {

ListeningTrigger::~ListeningTrigger() {
    Stop();
}

void ListeningTrigger::Stop() {
    m_Listener = nullptr;
    if (!m_IsListening) return;
    m_IsListening = false;
    EventSystem::S()->UnRegister(m_ListenedKey, Velorn::OnEvent(this, &ListeningTrigger::OnBusEvent));
}

void ListeningTrigger::Listen(int key, const GuideTriggerListener& listener) {
    m_Listener = listener;
    if (m_IsListening) return;
    m_ListenedKey = key;
    m_IsListening = EventSystem::S()->Register(key, Velorn::OnEvent(this, &ListeningTrigger::OnBusEvent));
}

void ListeningTrigger::Report(bool ready) {
    if (!m_Listener) return;
    // The listener may stop this trigger while it runs.
    GuideTriggerListener listener = m_Listener;
    listener(ready, this);
}

void ListeningTrigger::OnBusEvent(int key, const engine::ObjectArray& param) {
    OnListenedEvent();
}

}  // namespace Velorn
