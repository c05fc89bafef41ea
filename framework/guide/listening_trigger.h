// ListeningTrigger: the part the event-driven triggers share: between Start and Stop it holds the
// listener and one registration on the global event bus, which it undoes when it stops or is
// destroyed.
#pragma once
#include "engine/core/connection.h"
#include "framework/guide/i_trigger.h"

namespace Velorn {

class ListeningTrigger : public ITrigger {
  public:
    void Stop() override;

  protected:
    // Stores the listener and registers OnListenedEvent for the key.
    void Listen(int key, const GuideTriggerListener& listener);
    // Calls the listener, when one is set.
    void Report(bool ready);
    bool hasListener() const { return static_cast<bool>(m_Listener); }
    virtual void OnListenedEvent() = 0;

  private:
    void OnBusEvent(int key, const engine::ObjectArray& param);

    GuideTriggerListener m_Listener;
    engine::Connection m_Listening;
};

}  // namespace Velorn
