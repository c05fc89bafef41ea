// TimerTest: a component for a developer to see the timer's clocks: it logs the local date and time
// when it starts, and offers three tick handlers to register with the timer.
#pragma once
#include "engine/core/component.h"

namespace Velorn {

class TimerTest : public engine::Component {
  public:
    void TickTick(int tick);
    void DateTimeTick(int tick);
    void ScaleTickTick(int tick);

  protected:
    void Start() override;
};

}  // namespace Velorn
