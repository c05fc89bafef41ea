#include "framework/core/event_system.h"

#include "framework/core/log.h"

namespace Velorn {

EventSystem::EventSystem() {
    m_AllListenerMap.Reserve(50);
}

const engine::ObjectArray& EventSystem::s_EmptyParam() {
    static const engine::ObjectArray empty;
    return empty;
}

bool EventSystem::Register(int key, const OnEvent& listener) {
    return RegisterNamed(key, listener, std::to_string(key));
}

bool EventSystem::RegisterNamed(int key, const OnEvent& listener, const std::string& keyText) {
    std::unique_ptr<ListenerWrap>& slot = m_AllListenerMap[key];
    if (!slot) slot = std::make_unique<ListenerWrap>();
    ListenerWrap& w = *slot;
    for (Node* n = w.head; n; n = n->next) {
        if (n->listener == listener) {
            Log::w("Already Register Same Event:{0}", keyText);
            return false;
        }
    }
    Node* n;
    if (!w.freeNodes.empty()) {
        n = w.freeNodes.back();
        w.freeNodes.pop_back();
    } else {
        n = &w.nodes.emplace_back();
    }
    n->listener = listener;
    n->prev = w.tail;
    n->next = nullptr;
    n->inList = true;
    if (w.tail)
        w.tail->next = n;
    else
        w.head = n;
    w.tail = n;
    return true;
}

void EventSystem::Unlink(ListenerWrap& w, Node* n) {
    if (n->prev)
        n->prev->next = n->next;
    else
        w.head = n->next;
    if (n->next)
        n->next->prev = n->prev;
    else
        w.tail = n->prev;
    // `next` stays as it was: a walk standing on this node steps on from there.
    n->inList = false;
}

void EventSystem::Release(ListenerWrap& w, Node* n) {
    if (w.sending > 0) {
        w.releaseAfterSend.push_back(n);
        return;
    }
    n->listener = OnEvent();
    w.freeNodes.push_back(n);
}

void EventSystem::UnRegister(int key, const OnEvent& listener) {
    std::unique_ptr<ListenerWrap>* found = m_AllListenerMap.Find(key);
    if (!found) return;
    ListenerWrap& w = **found;
    for (Node* n = w.head; n; n = n->next) {
        if (n->listener == listener) {
            Unlink(w, n);
            Release(w, n);
            return;
        }
    }
}

bool EventSystem::Send(int key, const engine::ObjectArray& param) {
    std::unique_ptr<ListenerWrap>* found = m_AllListenerMap.Find(key);
    if (!found) return false;
    // The wrap keeps its address when other keys are added during the send.
    ListenerWrap& w = **found;
    struct SendScope {
        ListenerWrap& w;
        explicit SendScope(ListenerWrap& wrap) : w(wrap) { ++w.sending; }
        ~SendScope() {
            if (--w.sending > 0) return;
            for (Node* n : w.releaseAfterSend) {
                n->listener = OnEvent();
                w.freeNodes.push_back(n);
            }
            w.releaseAfterSend.clear();
        }
    } scope(w);
    Node* current = w.head;
    while (current) {
        Node* remembered = current->next;
        current->listener(key, param);
        current = current->inList ? current->next : remembered;
        // A remembered successor that was removed meanwhile is skipped.
        while (current && !current->inList)
            current = current->next;
    }
    return true;
}

void EventSystem::OnCacheReset() {
    m_AllListenerMap.EraseIf([](int, std::unique_ptr<ListenerWrap>& slot) {
        ListenerWrap& w = *slot;
        if (w.sending == 0) return true;
        // A send of this key is running: empty the list and keep the wrap until the send ends.
        while (w.head) {
            Node* n = w.head;
            Unlink(w, n);
            Release(w, n);
        }
        return false;
    });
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
