#include "framework/core/events/event_system.h"

#include <algorithm>

#include "framework/core/log/log.h"

namespace Velorn {

EventSystem::EventSystem() {
    m_AllListenerMap.Reserve(50);
}

bool EventSystem::Register(int key, const OnEvent& listener) {
    return RegisterNamed(key, listener, std::to_string(key));
}

bool EventSystem::RegisterNamed(int key, const OnEvent& listener, const std::string& keyText) {
    std::unique_ptr<ListenerWrap>& slot = m_AllListenerMap[key];
    if (!slot) slot = std::make_unique<ListenerWrap>();
    ListenerWrap& w = *slot;
    for (const OnEvent& l : w.listeners) {
        if (l == listener) {
            Log::w("Already Register Same Event:{0}", keyText);
            return false;
        }
    }
    w.listeners.push_back(listener);
    return true;
}

void EventSystem::Remove(ListenerWrap& w, size_t position) {
    OnEvent& l = w.listeners[position];
    if (w.sending) {
        // A walk counts on the positions staying put.
        w.releaseAfterSend.push_back(std::move(l));
        w.needsSettling = true;
        return;
    }
    w.listeners.erase(w.listeners.begin() + static_cast<std::ptrdiff_t>(position));
}

void EventSystem::UnRegister(int key, const OnEvent& listener) {
    std::unique_ptr<ListenerWrap>* found = m_AllListenerMap.Find(key);
    if (!found) return;
    ListenerWrap& w = **found;
    for (size_t i = 0; i < w.listeners.size(); ++i) {
        if (w.listeners[i] && w.listeners[i] == listener) {
            Remove(w, i);
            return;
        }
    }
}

void EventSystem::SettleAfterSend(ListenerWrap& w) {
    // Freed last, after the bookkeeping: a delegate's captures may reach this bus as they go.
    std::vector<OnEvent> released = std::move(w.releaseAfterSend);
    std::erase_if(w.listeners, [](const OnEvent& l) { return !l; });
    w.needsSettling = false;
    auto retired = std::find_if(m_RetiredWraps.begin(), m_RetiredWraps.end(),
                                [&w](const std::unique_ptr<ListenerWrap>& r) { return r.get() == &w; });
    if (retired != m_RetiredWraps.end()) m_RetiredWraps.erase(retired);
}

void EventSystem::OnCacheReset() {
    m_AllListenerMap.EraseIf([this](int, std::unique_ptr<ListenerWrap>& slot) {
        ListenerWrap& w = *slot;
        if (w.sending) {
            // A send of this key is running on this wrap: the key is forgotten now, the wrap (emptied,
            // so that the walk ends) is kept aside until that send ends.
            for (size_t i = 0; i < w.listeners.size(); ++i) {
                if (w.listeners[i]) Remove(w, i);
            }
            w.needsSettling = true;
            m_RetiredWraps.push_back(std::move(slot));
        }
        return true;
    });
}

}  // namespace Velorn
