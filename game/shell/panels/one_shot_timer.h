// OneShotTimer: a panel's single pending timer on the framework's real-time clock. Posting again
// replaces the pending one; a panel cancels it as it closes, so that it never reaches a panel that
// is gone.
#pragma once
#include "framework/core/events/run.h"

namespace Halvane::Game {

class OneShotTimer {
  public:
    void PostReally(const Velorn::Run<int>& callback, float delay);
    void Cancel();
    // The callback calls this first: the timer is no longer pending.
    void Fired() { m_TimerID = -1; }
    bool pending() const { return m_TimerID > 0; }

  private:
    int m_TimerID = -1;
};

}  // namespace Halvane::Game
