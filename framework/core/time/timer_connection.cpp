#include "framework/core/time/timer_connection.h"

#include <memory>

namespace Velorn {

namespace {

class TimerRegistration : public engine::Connection::Registration {
  public:
    TimerRegistration(Timer* timer, int id) : m_Timer(timer), m_ID(id) {}
    void Undo() override { m_Timer->Cancel(m_ID); }
    // Ids are never given out twice, so an id the timer no longer knows has fired its last time.
    bool Pending() const override { return Timer::TimeItem::GetTimeItemByID(m_ID) != nullptr; }

  private:
    Timer* m_Timer;
    int m_ID;
};

}  // namespace

engine::Connection TimerConnection(int id) {
    Timer* timer = Timer::Existing();
    if (!timer || id <= 0) return {};
    return engine::Connection(timer->handle(), std::make_unique<TimerRegistration>(timer, id));
}

}  // namespace Velorn
