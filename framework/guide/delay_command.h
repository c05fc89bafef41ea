// DelayCommand: ends its step once its delay has passed on the scaled clock; every start waits the
// whole delay again. While running it owns one timer.
#pragma once
#include "engine/core/connection.h"
#include "framework/guide/abstract_guide_command.h"

namespace Velorn {

class DelayCommand : public AbstractGuideCommand {
  public:
    // [seconds]; a delay that is not finite or below 0 is logged and the previous one stays.
    void SetParam(const engine::ObjectArray& pv) override;
    float delay() const { return m_Delay; }

  protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override { m_Timer.Reset(); }

  private:
    void OnTimeOut(int tick);

    engine::Connection m_Timer;
    float m_Delay = 0;
};

}  // namespace Velorn
