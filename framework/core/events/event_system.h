// EventSystem: the integer-keyed synchronous event bus. Send calls every listener registered for
// the key, in order of registration, before it returns; nothing is queued or replayed. One global
// instance (S()) serves the program; private instances come from the EventSystem pool. Listeners
// may register and unregister (themselves included) and send again while a send runs; see Send.
#pragma once
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/object_array.h"
#include "framework/core/collections/int_map.h"
#include "framework/core/pools/object_pool.h"
#include "framework/core/singletons/singleton.h"

namespace Velorn {

using OnEvent = engine::Delegate<void(int key, const engine::ObjectArray& param)>;

class EventSystem : public TSingleton<EventSystem>, public PooledRecord<EventSystem> {
  public:
    EventSystem();

    // False, with the warning "Already Register Same Event:<key>", when the listener is already
    // registered for the key.
    bool Register(int key, const OnEvent& listener);
    template <class E>
    requires std::is_enum_v<E>
    bool Register(E key, const OnEvent& listener) {
        return RegisterNamed(static_cast<int>(key), listener, KeyName(key));
    }
    void UnRegister(int key, const OnEvent& listener);
    template <class E>
    requires std::is_enum_v<E>
    void UnRegister(E key, const OnEvent& listener) { UnRegister(static_cast<int>(key), listener); }

    // Calls the key's listeners; false when nobody ever registered for the key on this instance.
    // A listener added during the send is called in it once the walk reaches it; one removed before
    // the walk reaches it is not called. An exception of a listener ends the send and goes on.
    bool Send(int key, const engine::ObjectArray& param);
    bool Send(int key) { return Send(key, s_EmptyParam()); }
    template <class E>
    requires std::is_enum_v<E>
    bool Send(E key, const engine::ObjectArray& param) { return Send(static_cast<int>(key), param); }
    template <class E>
    requires std::is_enum_v<E>
    bool Send(E key) { return Send(static_cast<int>(key), s_EmptyParam()); }

    // Forgets every key and listener (the pool calls it when the instance is given back).
    void OnCacheReset() override;

    // The one shared empty payload (made before any code runs, so that reaching it costs no check).
    static const engine::ObjectArray& s_EmptyParam() { return s_Empty; }
    static std::shared_ptr<EventSystem> Allocate() { return AllocateRecord(); }

  private:
    static inline const engine::ObjectArray s_Empty{};

    // One key's listeners in registration order, held in place and walked by position. A listener
    // registered during a send may grow the list and move the delegates, the one being called
    // among them: a delegate's call has read all it needs before the listener runs. A listener
    // removed while the key is being sent leaves an empty place, and its delegate (whose lambda
    // may be the one running) lives on until the send ends; the places close up when the
    // outermost send of the key ends.
    struct ListenerWrap {
        std::vector<OnEvent> listeners;
        std::vector<OnEvent> releaseAfterSend;
        bool sending = false;
        // Set by a removal during a send, and when the key is forgotten during one: the end of the
        // last send then has work to do.
        bool needsSettling = false;
    };

    // Marks the wrap as being sent for the outermost send of its key, and settles it when that
    // send ends, by return or by exception. A nested send of the key leaves the mark alone.
    class SendScope {
      public:
        SendScope(EventSystem& bus, ListenerWrap& w) : bus_(bus), w_(w), outermost_(!w.sending) {
            w.sending = true;
        }
        ~SendScope() {
            if (!outermost_) return;
            w_.sending = false;
            if (w_.needsSettling) [[unlikely]]
                bus_.SettleAfterSend(w_);
        }
        SendScope(const SendScope&) = delete;
        SendScope& operator=(const SendScope&) = delete;

      private:
        EventSystem& bus_;
        ListenerWrap& w_;
        bool outermost_;
    };

    template <class E>
    static std::string KeyName(E key) {
        if constexpr (requires { EnumName(key); })
            return std::string(EnumName(key));
        else
            return std::to_string(static_cast<int>(key));
    }
    bool RegisterNamed(int key, const OnEvent& listener, const std::string& keyText);
    // Takes the listener at `position` out of the list (an empty place while the key is being sent).
    static void Remove(ListenerWrap& w, size_t position);
    // Once no send of the key runs any more: closes the empty places, frees the delegates removed
    // during the sends, and lets go of the wrap when its key was forgotten meanwhile.
    void SettleAfterSend(ListenerWrap& w);

    // Wraps are held by pointer so that a send keeps its wrap while listeners add keys.
    IntMap<std::unique_ptr<ListenerWrap>> m_AllListenerMap;
    // Wraps of keys forgotten (OnCacheReset) while they were being sent, kept until those sends end.
    std::vector<std::unique_ptr<ListenerWrap>> m_RetiredWraps;
};

inline bool EventSystem::Send(int key, const engine::ObjectArray& param) {
    std::unique_ptr<ListenerWrap>* found = m_AllListenerMap.Find(key);
    if (!found) [[unlikely]]
        return false;
    // The wrap keeps its address when other keys are added during the send.
    ListenerWrap& w = **found;
    SendScope scope(*this, w);
    // A listener appended during the call is reached at its place; one removed before the walk
    // reaches it has left an empty place. The list may grow during a call and move: its ends are
    // read afresh each step.
    for (size_t i = 0; w.listeners.data() + i != std::to_address(w.listeners.end()); ++i) {
        const OnEvent& l = w.listeners[i];
        if (l) [[likely]]
            l(key, param);
    }
    return true;
}

}  // namespace Velorn
