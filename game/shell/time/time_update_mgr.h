// TimeUpdateMgr: the game's one-second clock on the real-time timer, started once by the game world.
// It ticks its observers in order of addition, ends finished countdowns, forwards the application's
// pause and resume, and sends OnTimeRefresh after every tick. Observers are shared with their owner
// and stay alive while registered. Main thread only.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/connection.h"
#include "framework/core/singletons/singleton.h"
#include "game/shell/time/i_time_observer.h"

namespace Halvane::Game {

class TimeUpdateMgr : public Velorn::TSingleton<TimeUpdateMgr> {
  public:
    // A second add only logs the warning "This time observer has been added before".
    void AddObserver(const std::shared_ptr<ITimeObserver>& ob);
    // Logs the warning "This time observer can't be found" for one that is not registered.
    void RemoveObserver(const ITimeObserver* ob);
    void Start();
    // `count`: how many times the clock has fired, from 1.
    void Tick(int count);
    void Pause();
    void Resume();
    // OnFinished on every observer; neither removes them nor stops the clock.
    void End();

    bool Contains(const ITimeObserver* ob) const;
    // Whether the clock has been started and ticks.
    bool running() const { return !m_Clocks.empty(); }

  private:
    // Each Start adds a clock; they stop when the manager goes.
    engine::ConnectionList m_Clocks;
    std::vector<std::shared_ptr<ITimeObserver>> m_Observers;
    std::vector<std::shared_ptr<ITimeObserver>> m_FinishedObservers;
};

}  // namespace Halvane::Game
