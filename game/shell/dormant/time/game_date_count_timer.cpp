/*
 * Restores the count and the deadline from the preferences, then compares the wall clock with the
 * deadline, so time spent closed is settled like time spent running. StartTimer either waits out
 * the deadline or goes straight to OnTimerReach, which adds one unit, lets CheckOfflineTime add
 * the further intervals missed, and reports. Below the maximum that sets the next deadline and a
 * new countdown; at the maximum the countdown rests until MinusCount is called.
 */
#include "game/shell/dormant/time/game_date_count_timer.h"

#include <algorithm>
#include <cmath>

#include "engine/io/player_prefs.h"
#include "framework/core/time/timer.h"
#include "framework/core/time/timer_connection.h"
#include "game/shell/dormant/time/stored_date.h"

namespace Halvane::Game {
namespace {

using engine::PlayerPrefs;
using engine::WallClock;

double SecondsUntil(engine::DateTime moment) {
    return (moment - WallClock::Now()).TotalSeconds();
}

}  // namespace

GameDateCountTimer::GameDateCountTimer(int count, int interval) : m_IntervalSecs(interval), m_Count(count) {
    std::string saved = PlayerPrefs::GetString(m_SaveTimeCachStr, "");
    if (saved.empty()) {
        m_DeadLineTime = WallClock::Now().AddSeconds(interval);
        StoreDeadLine();
    } else {
        m_DeadLineTime = ParseStoredDate(saved);
    }
    m_CurrentCount = PlayerPrefs::GetInt(m_CurCountCachStr, 0);
}

void GameDateCountTimer::StoreDeadLine() {
    PlayerPrefs::SetString(m_SaveTimeCachStr, StoredDateText(m_DeadLineTime));
}

void GameDateCountTimer::StartTimer() {
    if (SecondsUntil(m_DeadLineTime) > 0)
        StartCountDown();
    else
        OnTimerReach();
}

void GameDateCountTimer::MinusCount(int count) {
    m_CurrentCount = std::max(0, m_CurrentCount - count);
    PlayerPrefs::SetInt(m_CurCountCachStr, m_CurrentCount);
    // Holds once a full counter has let its countdown end; the new wait is then one whole interval
    // from now.
    if (SecondsUntil(m_DeadLineTime) <= 0 && m_TimerId == -1) SetNextDeadLineTime(0);
}

void GameDateCountTimer::OnDisable() {
    // The countdown still counts as running: a count taken while disabled starts no new one.
    m_CountDown.Reset();
}

void GameDateCountTimer::StartCountDown() {
    // One countdown per object: a second start replaces the running one.
    m_CountDown.Reset();
    Velorn::Timer* timer = Velorn::Timer::TryS();
    m_TimerId =
        timer ? timer->Post2Really(Velorn::Run<int>(this, &GameDateCountTimer::OnCountDownTick), 1.0f, -1)
              : -1;
    m_CountDown = Velorn::TimerConnection(m_TimerId);
}

void GameDateCountTimer::OnCountDownTick(int count) {
    double left = SecondsUntil(m_DeadLineTime);
    if (ticktockAction) ticktockAction(static_cast<int>(std::nearbyint(left)));
    if (left <= 0) OnTimerReach();
}

void GameDateCountTimer::OnTimerReach() {
    // Cleared first because CheckOfflineTime may start a new countdown, which a later reset would
    // cancel.
    m_CountDown.Reset();
    m_TimerId = -1;
    m_CurrentCount += 1;
    CheckOfflineTime();
    if (timerReachAction) timerReachAction();
}

void GameDateCountTimer::CheckOfflineTime() {
    double t = SecondsUntil(m_DeadLineTime);
    // With an interval of 10 and a deadline 25 s past, n = 2: with the unit from OnTimerReach that
    // makes 3, and the delta -25 + 20 = -5 puts the next deadline 5 s from now, keeping the
    // rhythm. An interval of 0 skips the division.
    int n = m_IntervalSecs > 0 ? static_cast<int>(std::floor(-t / m_IntervalSecs)) : 0;
    m_CurrentCount = std::min(m_CurrentCount + std::max(n, 0), m_Count);
    PlayerPrefs::SetInt(m_CurCountCachStr, m_CurrentCount);
    if (m_CurrentCount < m_Count) SetNextDeadLineTime(t + static_cast<double>(n) * m_IntervalSecs);
}

void GameDateCountTimer::SetNextDeadLineTime(double delta) {
    m_DeadLineTime = WallClock::Now().AddSeconds(m_IntervalSecs + delta);
    StoreDeadLine();
    StartCountDown();
}

}  // namespace Halvane::Game
