// GameDateCountTimer: a refilling counter (lives, free tries) that gains one unit per interval up
// to a maximum, also while the game is closed. The count ("curcount") and the next deadline
// ("savetime") are kept in the preference store, the same two keys for every instance. It runs at
// most one framework timer, which a new countdown replaces and its destruction cancels. The owner
// calls OnDisable when it is disabled. Main thread only.
#pragma once
#include "engine/core/connection.h"
#include "engine/core/date_time.h"
#include "framework/core/events/run.h"

namespace Halvane::Game {

class GameDateCountTimer {
  public:
    // FormatException when the stored deadline is not a date.
    GameDateCountTimer(int count, int interval);
    GameDateCountTimer(const GameDateCountTimer&) = delete;
    GameDateCountTimer& operator=(const GameDateCountTimer&) = delete;

    int CurrentCount() const { return m_CurrentCount; }
    engine::DateTime deadLineTime() const { return m_DeadLineTime; }
    int timerId() const { return m_TimerId; }

    void StartTimer();
    void MinusCount(int count);
    void OnDisable();

    // Each second of the countdown: the seconds left, negative once the deadline has passed.
    Velorn::Run<int> ticktockAction;
    Velorn::Run<> timerReachAction;

  private:
    void StartCountDown();
    void OnCountDownTick(int count);
    void OnTimerReach();
    void CheckOfflineTime();
    void SetNextDeadLineTime(double delta);
    void StoreDeadLine();

    int m_IntervalSecs = 0;
    int m_Count = 0;
    int m_CurrentCount = 0;
    engine::DateTime m_DeadLineTime;
    int m_TimerId = -1;
    // The framework timer of the countdown; cancelled at the latest when the object goes.
    engine::Connection m_CountDown;
    static constexpr const char* m_CurCountCachStr = "curcount";
    static constexpr const char* m_SaveTimeCachStr = "savetime";
};

}  // namespace Halvane::Game
