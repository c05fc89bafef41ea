/*
 * Keeps at most one bus registration and routes its events to OnListenedEvent, from which a
 * derived trigger can call Report.
 */
#include "framework/guide/listening_trigger.h"

#include "framework/core/events/event_connection.h"

namespace Velorn {

void ListeningTrigger::Stop() {
    m_Listener = nullptr;
    m_Listening.Reset();
}

void ListeningTrigger::Listen(int key, const GuideTriggerListener& listener) {
    m_Listener = listener;
    // A repeated call without Stop swaps the listener but keeps the first registration, so the new
    // key is not used.
    if (m_Listening) return;
    m_Listening = Velorn::Listen(key, Velorn::OnEvent(this, &ListeningTrigger::OnBusEvent));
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
