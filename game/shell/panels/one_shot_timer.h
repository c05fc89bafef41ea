// OneShotTimer: a panel's single pending timer on the framework's real-time clock. Posting again
// replaces the pending one; a panel cancels it as it closes, so that it never reaches a panel that
// is gone, and it is cancelled at the latest when the timer object goes.
#pragma once
#include "engine/core/connection.h"
#include "framework/core/events/run.h"

namespace Halvane::Game {

class OneShotTimer {
  public:
    void PostReally(const Velorn::Run<int>& callback, float delay);
    void Cancel() { m_Timer.Reset(); }
    // The callback calls this first: the timer is no longer pending.
    void Fired() { m_Timer.Reset(); }
    bool pending() const { return m_Timer.Connected(); }

  private:
    engine::Connection m_Timer;
};

}  // namespace Halvane::Game
