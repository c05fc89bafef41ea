// DelayCommand: ends its step once its delay has passed on the scaled clock; every start waits the
// whole delay again. While running it owns one timer.
#pragma once
#include "framework/guide/abstract_guide_command.h"

namespace Velorn {

class DelayCommand : public AbstractGuideCommand {
  public:
    ~DelayCommand() override { CancelTimer(); }
    // [seconds]; a delay that is not finite or below 0 is logged and the previous one stays.
    void SetParam(const engine::ObjectArray& pv) override;
    float delay() const { return m_Delay; }
    int timer() const { return m_Timer; }

  protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override { CancelTimer(); }

  private:
    void OnTimeOut(int tick);
    void CancelTimer();

    int m_Timer = -1;
    float m_Delay = 0;
};

}  // namespace Velorn
