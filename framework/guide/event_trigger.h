// EventTrigger: ready once its event has arrived while it was started; it stays ready for the rest
// of its life. The event is a member of a registered enumeration (GuideEnumRegistry), so a cell
// can only listen to the events the start-up allowed.
#pragma once
#include <string>

#include "framework/guide/listening_trigger.h"

namespace Velorn {

class EventTrigger : public ListeningTrigger {
  public:
    // [enumeration full name, member name]; a failing lookup is logged and leaves the id -1.
    void SetParam(const engine::ObjectArray& param) override;
    void Start(const GuideTriggerListener& listener) override;
    bool isReady() override { return m_IsReady; }
    int eventID() const { return m_EventID; }

  protected:
    void OnListenedEvent() override;

  private:
    std::string m_TypeName;
    std::string m_EnumName;
    bool m_IsReady = false;
    int m_EventID = -1;
};

}  // namespace Velorn
