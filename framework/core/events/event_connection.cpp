#include "framework/core/events/event_connection.h"

#include <memory>

namespace Velorn {

namespace {

class EventRegistration : public engine::Connection::Registration {
  public:
    EventRegistration(EventSystem* events, int key, const OnEvent& listener)
        : m_Events(events), m_Key(key), m_Listener(listener) {}
    void Undo() override { m_Events->UnRegister(m_Key, m_Listener); }

  private:
    EventSystem* m_Events;
    int m_Key;
    OnEvent m_Listener;
};

}  // namespace

engine::Connection detail::EventConnection(EventSystem* events, int key, const OnEvent& listener) {
    return engine::Connection(events->lifetime(), std::make_unique<EventRegistration>(events, key, listener));
}

}  // namespace Velorn
