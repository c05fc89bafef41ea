/*
 * Drives the countdown timers with stepped time, and the minute keys and the day check with a wall
 * clock set to chosen moments. CustomTimer only counts down while the world is stepped.
 * GameDateCountTimer also keeps its count and its deadline in PlayerPrefs, as "curcount" and
 * "savetime", so a test that writes these before StartTimer plays the time spent closed. In both
 * timers a timerId of -1 means that nothing is scheduled.
 */
#include "engine/core/date_time.h"
#include "engine/io/player_prefs.h"
#include "framework/core/format/string_format.h"
#include "game/shell/dormant/time/custom_timer.h"
#include "game/shell/dormant/time/day_check_helper.h"
#include "game/shell/dormant/time/game_date_count_timer.h"
#include "game/shell/dormant/time/stored_date.h"
#include "game/shell/dormant/time/timer_mgr.h"
#include "support/world_fixture.h"

using namespace Halvane::Game;
using engine::DateTime;
using engine::DateTimeKind;

namespace {

class CountdownTimersTest : public testing_support::WorldTest {};

TEST_F(CountdownTimersTest, ACustomTimerTicksDownEachSecondAndReachesOnTheLastStep) {
    CustomTimer timer(10, 1);
    std::vector<std::string> calls;
    timer.timerStartAction = [&] { calls.push_back("start"); };
    timer.timerTickAction = [&](float left) { calls.push_back(std::to_string(static_cast<int>(left))); };
    timer.timerReachAction = [&] { calls.push_back("reach"); };
    timer.StartTimer();
    // A repeating timer is posted again from the frame it fired in: allow a frame per step.
    StepSeconds(10.5f);
    // On the last step the reach action runs before the tick that brings 0. With the start and the
    // nine ticks from 9 to 1 that makes twelve calls.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"start", "9", "8", "7", "6", "5", "4", "3", "2", "1", "reach", "0"}));
    EXPECT_TRUE(log().Contains("timer reached"));
    EXPECT_EQ(timer.timerId(), -1);
    StepSeconds(3);
    EXPECT_EQ(calls.size(), 12u);
}

TEST_F(CountdownTimersTest, PauseKeepsTheTimeLeftAndResumeGoesOnFromIt) {
    CustomTimer timer(10, 1);
    timer.StartTimer();
    StepSeconds(3.3f);
    timer.PauseTimer();
    StepSeconds(5);
    // The 3.3 s before the pause hold three whole steps, so 10 - 3 = 7 are left, and the five
    // paused seconds take nothing off.
    EXPECT_EQ(timer.CurrentSeconds(), 7);
    timer.ResumeTimer();
    StepSeconds(2.3f);
    EXPECT_EQ(timer.CurrentSeconds(), 5);
    // The first value is added to the time left and the sum is held at the full length: 5 + 20
    // becomes 10. A second value of 0 leaves the length as it is.
    timer.UpdateTimer(20, 0);
    EXPECT_EQ(timer.CurrentSeconds(), 10);
    timer.ForceStop();
    EXPECT_EQ(timer.CurrentSeconds(), 0);
    // Not running: an update starts it again from the full length.
    timer.UpdateTimer(-3, 12);
    // The 12 has become the new length, and the -3 is not taken off it.
    EXPECT_EQ(timer.CurrentSeconds(), 12);
}

TEST_F(CountdownTimersTest, ATimerThatGoesAwayWhileRunningIsNeverCalledAgain) {
    int ticks = 0;
    {
        // The inner block destroys the timer while ticks lives on, so a late call would show as a
        // count above 1.
        CustomTimer timer(10, 1);
        timer.timerTickAction = [&](float) { ++ticks; };
        timer.StartTimer();
        StepSeconds(1.3f);
        timer.ResetTimer();
    }
    StepSeconds(3);
    EXPECT_EQ(ticks, 1);
}

TEST_F(CountdownTimersTest, ACustomTimerStartedOrResumedWhileRunningKeepsOneCountdown) {
    struct Case {
        const char* name;
        void (CustomTimer::*again)();
    };
    for (const Case& c :
         {Case{"start", &CustomTimer::StartTimer}, Case{"resume", &CustomTimer::ResumeTimer}}) {
        SCOPED_TRACE(c.name);
        int ticks = 0;
        {
            CustomTimer timer(100, 1);
            timer.timerTickAction = [&](float) { ++ticks; };
            timer.StartTimer();
            StepSeconds(0.5f);
            (timer.*c.again)();
            // No tick has come by 0.5 s. Whether the steps keep their old beat (1, 2, 3 s) or
            // start anew (1.5, 2.5, 3.5 s), three fall before 3.7 s, while two countdowns side by
            // side would give six.
            StepSeconds(3.2f);
            EXPECT_EQ(ticks, 3) << "one step a second";
            timer.PauseTimer();
            StepSeconds(3);
            EXPECT_EQ(ticks, 3) << "the pause stops the countdown";
            timer.ResumeTimer();
            // A second schedule would replace the id of the first, which could then no longer be
            // cancelled and would call into the destroyed timer.
            timer.ResumeTimer();
        }
        // Gone while running: nothing may call into it any more.
        StepSeconds(3);
        EXPECT_EQ(ticks, 3);
    }
}

TEST_F(CountdownTimersTest, TheRefillingCounterStartedTwiceCountsDownOnceASecond) {
    int ticks = 0;
    {
        // Holds at most 3 and gains one every 600 s, so no gain falls within the seconds stepped
        // here.
        GameDateCountTimer timer(3, 600);
        timer.ticktockAction = [&](int) { ++ticks; };
        timer.StartTimer();
        timer.StartTimer();
        StepSeconds(3.2f);
        EXPECT_EQ(ticks, 3);
        timer.OnDisable();
        StepSeconds(3);
        EXPECT_EQ(ticks, 3) << "disabling stops the countdown";
        timer.StartTimer();
        timer.StartTimer();
    }
    StepSeconds(3);
    EXPECT_EQ(ticks, 3);
}

TEST_F(CountdownTimersTest, TheRefillingCounterCreditsTheIntervalsThatPassedWhileClosed) {
    engine::PlayerPrefs::SetInt("curcount", 1);
    engine::PlayerPrefs::SetString("savetime", StoredDateText(engine::WallClock::Now().AddSeconds(-1500)));
    GameDateCountTimer timer(5, 600);
    timer.StartTimer();
    // The stored date is the deadline of the next gain. It passed 1500 s ago, which gives one gain
    // at the deadline and two more for the 1200 s after it: 1 + 3 = 4. The next deadline is -1500
    // + 3 * 600 = 300 s ahead.
    EXPECT_EQ(timer.CurrentCount(), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("curcount"), 4);
    EXPECT_NEAR((timer.deadLineTime() - engine::WallClock::Now()).TotalSeconds(), 300, 0.01);
    EXPECT_NE(timer.timerId(), -1);
}

TEST_F(CountdownTimersTest, TheRefillingCounterStopsAtItsMaximum) {
    engine::PlayerPrefs::SetInt("curcount", 4);
    // The invariant form an earlier version stored.
    DateTime past = engine::WallClock::Now().AddSeconds(-1500);
    engine::PlayerPrefs::SetString("savetime", Velorn::Format("{0:MM/dd/yyyy HH:mm:ss}", past));
    GameDateCountTimer timer(5, 600);
    timer.StartTimer();
    // Three gains are due, but 4 + 3 is held at the maximum of 5, and a full counter schedules
    // nothing. Taking 2 away brings it below the maximum and starts the countdown again.
    EXPECT_EQ(timer.CurrentCount(), 5);
    EXPECT_EQ(timer.timerId(), -1);
    timer.MinusCount(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("curcount"), 3);
    EXPECT_NE(timer.timerId(), -1);
}

TEST_F(CountdownTimersTest, TheRefillingCounterTicksEachSecondAndGainsAtTheDeadline) {
    GameDateCountTimer timer(3, 2);
    std::vector<int> left;
    int reached = 0;
    timer.ticktockAction = [&](int seconds) { left.push_back(seconds); };
    timer.timerReachAction = [&] { ++reached; };
    timer.StartTimer();
    StepSeconds(2.3f);
    EXPECT_EQ(left, (std::vector<int>{1, 0}));
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(timer.CurrentCount(), 1);
    // Taking 2 from a count of 1 stops at 0 and does not go negative.
    timer.MinusCount(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("curcount"), 0);
}

TEST_F(CountdownTimersTest, MinuteKeysAreDistinctAndInOrderAcrossALeapDay) {
    TimerMgr* mgr = TimerMgr::S();
    auto at = [&](int y, int mo, int d, int h, int mi) {
        engine::WallClock::UseVirtualClock(DateTime(y, mo, d, h, mi, 0, 0, DateTimeKind::Utc));
        return mgr->GetMinutesOfTheYear();
    };
    // The day of the year counts from 1, so the first minute of 2020 is already 1 * 1440, and
    // 01:30 adds 90.
    EXPECT_EQ(at(2020, 1, 1, 0, 0), 1440);
    EXPECT_EQ(at(2020, 1, 1, 1, 30), 1440 + 90);
    int lastOfLeapYear = at(2020, 12, 31, 23, 59);
    int firstOfNext = at(2021, 1, 1, 0, 0);
    // 2020 has 366 days, so its last key is 366 * 1440 + 1439 = 528479 and the next year begins at
    // 528480. Years counted as 365 days would give two different minutes the same key.
    EXPECT_EQ(firstOfNext, lastOfLeapYear + 1);
    EXPECT_EQ(at(2020, 3, 1, 0, 0) - at(2020, 2, 28, 0, 0), 2 * 1440);
    // The 30 is kept as an offset and added to the clock when the value is read, so the result
    // follows the clock into 2021.
    mgr->GetMinutesOfTheYearTimeScale(30);
    at(2021, 1, 1, 0, 0);
    EXPECT_EQ(mgr->GetMinutesOfTheYearScal(), firstOfNext + 30);
}

TEST_F(CountdownTimersTest, TheDayCheckIsNewOnFirstUseAndOnTheNextCalendarDay) {
    engine::WallClock::UseVirtualClock(DateTime(2026, 6, 15, 22, 0, 0, 0, DateTimeKind::Utc));
    DayCheckHelper day;
    day.Check();
    EXPECT_TRUE(day.newDay);
    day.Check();
    EXPECT_FALSE(day.newDay);
    EXPECT_EQ(engine::PlayerPrefs::GetString("lastPlayDay"), "2026-06-15");
    // Only three hours have passed since 22:00. The change of date makes the day new, not 24 hours
    // gone by.
    engine::WallClock::UseVirtualClock(DateTime(2026, 6, 16, 1, 0, 0, 0, DateTimeKind::Utc));
    day.Check();
    EXPECT_TRUE(day.newDay);
    // This is not the form that Check stores. Load answers such a text with a new day.
    engine::PlayerPrefs::SetString("lastPlayDay", "15.06.2026");
    day.Load();
    EXPECT_TRUE(day.newDay);
}

}  // namespace
