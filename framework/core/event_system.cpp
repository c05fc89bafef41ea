#include "framework/core/event_system.h"

#include "framework/core/log.h"

namespace Velorn {

EventSystem::EventSystem() {
    m_AllListenerMap.reserve(50);
}

const engine::ObjectArray& EventSystem::s_EmptyParam() {
    static const engine::ObjectArray empty;
    return empty;
}

bool EventSystem::Register(int key, const OnEvent& listener) {
    return RegisterNamed(key, listener, std::to_string(key));
}

bool EventSystem::RegisterNamed(int key, const OnEvent& listener, const std::string& keyText) {
    ListenerWrap& w = m_AllListenerMap[key];
    for (int i = w.head; i != -1; i = w.nodes[static_cast<size_t>(i)].next) {
        if (w.nodes[static_cast<size_t>(i)].listener == listener) {
            Log::w("Already Register Same Event:{0}", keyText);
            return false;
        }
    }
    int index;
    if (!w.freeSlots.empty()) {
        index = w.freeSlots.back();
        w.freeSlots.pop_back();
    } else {
        index = static_cast<int>(w.nodes.size());
        w.nodes.emplace_back();
    }
    Node& n = w.nodes[static_cast<size_t>(index)];
    n.listener = listener;
    n.prev = w.tail;
    n.next = -1;
    n.inList = true;
    if (w.tail != -1)
        w.nodes[static_cast<size_t>(w.tail)].next = index;
    else
        w.head = index;
    w.tail = index;
    return true;
}

void EventSystem::Unlink(ListenerWrap& w, int index) {
    Node& n = w.nodes[static_cast<size_t>(index)];
    if (n.prev != -1)
        w.nodes[static_cast<size_t>(n.prev)].next = n.next;
    else
        w.head = n.next;
    if (n.next != -1)
        w.nodes[static_cast<size_t>(n.next)].prev = n.prev;
    else
        w.tail = n.prev;
    // `next` stays as it was: a walk standing on this node steps on from there.
    n.inList = false;
}

void EventSystem::Release(ListenerWrap& w, int index) {
    if (w.sending > 0) {
        w.releaseAfterSend.push_back(index);
        return;
    }
    w.nodes[static_cast<size_t>(index)].listener = OnEvent();
    w.freeSlots.push_back(index);
}

void EventSystem::UnRegister(int key, const OnEvent& listener) {
    auto it = m_AllListenerMap.find(key);
    if (it == m_AllListenerMap.end()) return;
    ListenerWrap& w = it->second;
    for (int i = w.head; i != -1; i = w.nodes[static_cast<size_t>(i)].next) {
        if (w.nodes[static_cast<size_t>(i)].listener == listener) {
            Unlink(w, i);
            Release(w, i);
            return;
        }
    }
}

bool EventSystem::Send(int key, const engine::ObjectArray& param) {
    auto it = m_AllListenerMap.find(key);
    if (it == m_AllListenerMap.end()) return false;
    // Map values keep their address when other keys are added during the send.
    ListenerWrap& w = it->second;
    struct SendScope {
        ListenerWrap& w;
        explicit SendScope(ListenerWrap& wrap) : w(wrap) { ++w.sending; }
        ~SendScope() {
            if (--w.sending > 0) return;
            for (int index : w.releaseAfterSend) {
                w.nodes[static_cast<size_t>(index)].listener = OnEvent();
                w.freeSlots.push_back(index);
            }
            w.releaseAfterSend.clear();
        }
    } scope(w);
    int current = w.head;
    while (current != -1) {
        Node& node = w.nodes[static_cast<size_t>(current)];
        int remembered = node.next;
        node.listener(key, param);
        Node& after = w.nodes[static_cast<size_t>(current)];
        current = after.inList ? after.next : remembered;
        // A remembered successor that was removed meanwhile is skipped.
        while (current != -1 && !w.nodes[static_cast<size_t>(current)].inList) {
            current = w.nodes[static_cast<size_t>(current)].next;
        }
    }
    return true;
}

void EventSystem::OnCacheReset() {
    for (auto it = m_AllListenerMap.begin(); it != m_AllListenerMap.end();) {
        ListenerWrap& w = it->second;
        if (w.sending > 0) {
            while (w.head != -1) {
                int i = w.head;
                Unlink(w, i);
                Release(w, i);
            }
            ++it;
        } else {
            it = m_AllListenerMap.erase(it);
        }
    }
}

void EventRegisterHelper::UnRegisterAll() {
    if (m_EventSystem) {
        for (size_t i = m_DataList.size(); i-- > 0;)
            m_EventSystem->UnRegister(m_DataList[i].m_Key, m_DataList[i].m_Listener);
    }
    m_DataList.clear();
}

void EventRegisterHelper::Reset() {
    UnRegisterAll();
    m_EventSystem = nullptr;
}

}  // namespace Velorn
