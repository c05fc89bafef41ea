/*
 * The tests feed the analytics hub a virtual clock and stored preferences, then compare its day
 * values and the events it sends. For a cold start, hub().Init() works out the install day from
 * both inputs, and stepping the time past 15 s releases the delayed events to a recorder. The last
 * two tests call the hub's retention and minute checks directly, without Init. The clock and
 * preferences are global state, so they are set before the hub is called, and stored marks carry
 * over from one start to the next unless FreshInstall clears them.
 */
#include "analytics_fixture.h"
#include "engine/core/date_time.h"
#include "engine/io/player_prefs.h"

using namespace Velorn;
using analytics_testing::AnalyticsTest;
using engine::DateTime;
using engine::DateTimeKind;
using engine::PlayerPrefs;
using engine::TimeSpan;
using engine::WallClock;

namespace {

using Calls = std::vector<std::string>;

class InstallDaysTest : public AnalyticsTest {
  protected:
    // The local clock shows `now` (with the given offset from UTC); the install was at `install`.
    void Installed(DateTime install, DateTime now, TimeSpan offset = TimeSpan()) {
        // The clock is set in UTC, so the offset is subtracted from the local time: 17 June 00:30
        // at +8 h becomes 16 June 16:30 UTC. The install ticks are stored unshifted, because the
        // hub compares them with local time.
        WallClock::UseVirtualClock(DateTime(now.Ticks() - offset.Ticks(), DateTimeKind::Utc), offset);
        PlayerPrefs::SetString(DataAnalysisMgr::KEY_APP_INSTALL_TIME, std::to_string(install.Ticks()));
    }
    // A new world on a new install (the preference file survives a world reset).
    static void FreshInstall() {
        // Marks such as RetainDailyRetain_3 would otherwise hold back events in the next pass of a
        // loop. Callers write the install time after this call, since the delete would wipe it
        // too.
        testing_support::ResetEverything();
        PlayerPrefs::DeleteAll();
        PlayerPrefs::Save();
    }
    // A cold start: the hub's start and its 15 s.
    std::vector<std::string> ColdStart() {
        // The recorder is added before Init so that it sees everything this start sends. The
        // result is a copy, so events sent after the return are not in it.
        auto recorder = AddRecorder();
        hub().Init();
        StepSeconds(15.1f);
        return recorder->calls;
    }
};

// For example, from 15 June 10:00 to midnight of 31 July is 45 days and 14 hours, which gives day
// 45, while the capped text stops at "30". A negative span, as on the install day itself, gives 0.
TEST_F(InstallDaysTest, TheInstallDayIsTheWholeDaysFromTheInstallMomentToTodaysLocalMidnight) {
    struct Case {
        DateTime install, now;
        int hoursOffset;
        int day;
        const char* max;
    };
    // The +8 h row tells local from UTC midnight: its UTC time is still 16 June, whose midnight is
    // 30 minutes after the install and would give day 0 instead of 1.
    const Case cases[] = {
        // The install day and the next are both day 0; install day + n is day n - 1.
        {DateTime(2026, 6, 15, 23, 59), DateTime(2026, 6, 15, 23, 59, 30), 0, 0, "0"},
        {DateTime(2026, 6, 15, 23, 59), DateTime(2026, 6, 16, 0, 1), 0, 0, "0"},
        {DateTime(2026, 6, 15, 0, 1), DateTime(2026, 6, 16, 23, 59), 0, 0, "0"},
        {DateTime(2026, 6, 15, 23, 59), DateTime(2026, 6, 17, 0, 0), 0, 1, "1"},
        // An install at midnight itself is a whole day before the next midnight.
        {DateTime(2026, 6, 15, 0, 0), DateTime(2026, 6, 16, 23, 59), 0, 1, "1"},
        {DateTime(2026, 6, 15, 10, 0), DateTime(2026, 7, 15, 10, 0), 0, 29, "29"},
        {DateTime(2026, 6, 15, 10, 0), DateTime(2026, 7, 16, 10, 0), 0, 30, "30"},
        {DateTime(2026, 6, 15, 10, 0), DateTime(2026, 7, 31, 9, 0), 0, 45, "30"},
        // The midnight is the local one, whatever the time zone.
        {DateTime(2026, 6, 15, 23, 30), DateTime(2026, 6, 17, 0, 30), 8, 1, "1"},
        {DateTime(2026, 6, 15, 23, 30), DateTime(2026, 6, 17, 0, 30), -7, 1, "1"},
        // A clock set back before the install shows the install day.
        {DateTime(2026, 6, 15, 10, 0), DateTime(2026, 6, 13, 10, 0), 0, 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.install.Ticks() << " -> " << c.now.Ticks());
        Installed(c.install, c.now, TimeSpan(c.hoursOffset, 0, 0));
        // Nothing is reset between the cases, so every Init has to work out the day again from the
        // new clock and install time.
        hub().Init();
        EXPECT_EQ(hub().installDays(), c.day);
        EXPECT_EQ(hub().installDaysString(), std::to_string(c.day));
        EXPECT_EQ(hub().installDaysStringMax(), std::string(c.max));
    }
}

// The three launches fall on install days 0, 0 and 1. The second launch is on a new calendar date
// but the same install day, so it must not send Retain again.
TEST_F(InstallDaysTest, AFirstLaunchAtMidnightLessAMinuteSendsRetainOnceForItsFirstTwoDays) {
    const DateTime install(2026, 6, 15, 23, 59);
    std::vector<std::string> retains;
    for (DateTime now :
         {DateTime(2026, 6, 15, 23, 59, 30), DateTime(2026, 6, 16, 12, 0), DateTime(2026, 6, 17, 8, 0)}) {
        Installed(install, now);
        // The prefix ends in a space to keep RetainDaily events out; the exact match also catches
        // a Retain event sent without a label.
        for (const std::string& call : ColdStart())
            if (call.rfind("CustomEvent Retain ", 0) == 0 || call == "CustomEvent Retain")
                retains.push_back(call);
    }
    EXPECT_EQ(retains, (Calls{"CustomEvent Retain 0", "CustomEvent Retain 1"}));
}

// 08:00 UTC at an offset of +2 h is stored as 10:00 local time, without the offset.
TEST_F(InstallDaysTest, TheFirstLaunchStoresItsLocalMomentAsTicksUnderBothKeys) {
    WallClock::UseVirtualClock(DateTime(2026, 6, 15, 8, 0, 0, 0, DateTimeKind::Utc), TimeSpan(2, 0, 0));
    hub().Init();
    std::string stored = PlayerPrefs::GetString(DataAnalysisMgr::KEY_APP_INSTALL_TIME);
    EXPECT_EQ(stored, std::to_string(DateTime(2026, 6, 15, 10, 0).Ticks()));
    EXPECT_EQ(PlayerPrefs::GetString("game_first_install_time_9999"), stored);
    EXPECT_EQ(hub().installDays(), 0);
}

// Midnight of 16 June is 3 days and 15 hours after the install, hence day 3. The preferences keep
// the reported day, and the daily key has the label in its name.
TEST_F(InstallDaysTest, TheColdStartLabelsTheRetentionEventsWithTheDayCappedAtThirty) {
    Installed(DateTime(2026, 6, 12, 9, 0), DateTime(2026, 6, 16, 10, 0));
    EXPECT_EQ(ColdStart(), (Calls{"CustomEvent AppStart coldLa", "CustomEvent Retain 3",
                                  "CustomEvent RetainDaily Retain_3_3"}));
    EXPECT_EQ(PlayerPrefs::GetInt("Retain", -1), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("RetainDailyRetain_3", -1), 3);
}

// The install is 45 days back. Retain carries the real 45, while the RetainDaily label and its key
// are capped at 30. The value under that key is still 45, so day 46 would differ from it even
// though the key is the same.
TEST_F(InstallDaysTest, FromDayThirtyOneKeyServesEveryDayOfTheDailyRetention) {
    Installed(DateTime(2026, 5, 1, 9, 0), DateTime(2026, 6, 16, 10, 0));
    EXPECT_EQ(ColdStart(), (Calls{"CustomEvent AppStart coldLa", "CustomEvent Retain 45",
                                  "CustomEvent RetainDaily Retain_30_30", "CustomEvent Login_Count_InDay5 0",
                                  "CustomEvent Login_Count_OutDay7"}));
    EXPECT_EQ(PlayerPrefs::GetInt("RetainDailyRetain_30", -1), 45);
}

// Both starts fall due in the same step. The first sends the retention events and leaves its mark,
// so the second adds just its AppStart.
TEST_F(InstallDaysTest, RetentionEventsGoOutOncePerInstallDay) {
    Installed(DateTime(2026, 6, 14, 9, 0), DateTime(2026, 6, 16, 10, 0));
    auto recorder = AddRecorder();
    hub().Init();
    hub().Init();
    StepSeconds(15.1f);
    EXPECT_EQ(recorder->calls, (Calls{"CustomEvent AppStart coldLa", "CustomEvent Retain 1",
                                      "CustomEvent RetainDaily Retain_1_1", "CustomEvent AppStart coldLa"}));
}

TEST_F(InstallDaysTest, AnUnreadableInstallTimeLeavesTheDayTextsEmptyAndIsReportedAfterFifteenSeconds) {
    // The three texts fail in different ways: no digits, a number too large for 64 bits, and a
    // number that parses but is negative.
    for (const char* stored : {"not a number", "99999999999999999999", "-5"}) {
        SCOPED_TRACE(stored);
        FreshInstall();
        PlayerPrefs::SetString(DataAnalysisMgr::KEY_APP_INSTALL_TIME, stored);
        auto recorder = AddRecorder();
        hub().Init();
        EXPECT_EQ(hub().installDays(), 0);
        EXPECT_FALSE(hub().installDaysString());
        EXPECT_FALSE(hub().installDaysStringMax());
        // 14.9 s stays just short of the delay and the next 0.2 s crosses it. The error event
        // comes first, and the retention events still go out, with the day missing from their
        // labels.
        StepSeconds(14.9f);
        EXPECT_TRUE(recorder->calls.empty());
        StepSeconds(0.2f);
        EXPECT_EQ(recorder->calls, (Calls{"CustomEvent s_parse_time_error", "CustomEvent AppStart coldLa",
                                          "CustomEvent Retain", "CustomEvent RetainDaily Retain__"}));
    }
}

TEST_F(InstallDaysTest, TheLaunchCountOfADayIsReportedAtTheFirstColdStartOfTheNextWhenItReachedFive) {
    for (int launches : {5, 4}) {
        SCOPED_TRACE(launches);
        FreshInstall();
        Installed(DateTime(2026, 6, 12, 9, 0), DateTime(2026, 6, 14, 10, 0));
        for (int i = 0; i < launches; ++i) {
            hub().Init();
            StepSeconds(15.1f);
        }
        // The first cold start of a day sets the counter to 0 and later ones add 1, so five
        // launches are stored as 4.
        EXPECT_EQ(PlayerPrefs::GetInt("Log__Daily_Times5"), launches - 1);
        // Moving the clock from 14 to 15 June turns install day 1 into day 2, with the preferences
        // kept. Counter and day mark are then updated whether or not the event was sent.
        WallClock::UseVirtualClock(DateTime(2026, 6, 15, 10, 0, 0, 0, DateTimeKind::Utc));
        auto calls = ColdStart();
        bool reported =
            std::find(calls.begin(), calls.end(), "CustomEvent Login_Daily_Count5 2") != calls.end();
        EXPECT_EQ(reported, launches == 5);
        EXPECT_EQ(PlayerPrefs::GetInt("Log__Daily_Times5"), 0);
        EXPECT_EQ(PlayerPrefs::GetInt("Login_Daily_Count5"), 2);
    }
}

// The first part is on install day 3, where a cold start raises the count from 6 to 7. The second
// is on day 5, where the count is reported and no longer raised.
TEST_F(InstallDaysTest, TheColdStartsOfTheFirstFiveDaysAreCountedAndReportedOnceFromDayFive) {
    Installed(DateTime(2026, 6, 11, 9, 0), DateTime(2026, 6, 15, 10, 0));
    PlayerPrefs::SetInt("Login_Count_InDay5", 6);
    ColdStart();
    EXPECT_EQ(PlayerPrefs::GetInt("Login_Count_InDay5"), 7);
    FreshInstall();
    Installed(DateTime(2026, 6, 9, 9, 0), DateTime(2026, 6, 15, 10, 0));
    PlayerPrefs::SetInt("Login_Count_InDay5", 7);
    auto calls = ColdStart();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "CustomEvent Login_Count_InDay5 7"), calls.end());
    EXPECT_EQ(PlayerPrefs::GetInt("Login_Count_InDay5"), 7) << "the count is not the once mark";
    hub().Init();
    StepSeconds(15.1f);
    // The copy from ColdStart ends before the second start, so the fixture's shared log is
    // searched instead; its entries carry the recorder's name in front.
    calls = sharedLog;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "recorder: CustomEvent Login_Count_InDay5 7"), 1);
}

// The limit is strict: 11 minutes are reported, 10 are not. In both cases the minutes go back to 0
// and the day mark moves from 1 to 2, the current install day.
TEST_F(InstallDaysTest, TheDailyOnlineTimeIsReportedOnANewDayAboveTenMinutesAndThenReset) {
    for (int minutes : {11, 10}) {
        SCOPED_TRACE(minutes);
        FreshInstall();
        Installed(DateTime(2026, 6, 12, 9, 0), DateTime(2026, 6, 15, 10, 0));
        PlayerPrefs::SetInt("Login_Daily_Times", minutes);
        PlayerPrefs::SetInt("Login_Daily_Times10", 1);
        auto calls = ColdStart();
        bool reported =
            std::find(calls.begin(), calls.end(), "CustomEvent Login_Daily_Times10 2") != calls.end();
        EXPECT_EQ(reported, minutes > 10);
        EXPECT_EQ(PlayerPrefs::GetInt("Login_Daily_Times", -1), 0);
        EXPECT_EQ(PlayerPrefs::GetInt("Login_Daily_Times10"), 2);
    }
}

// The UTC date decides, not the hours passed. From 15 June 23:00, 90 minutes are enough to reach
// the next date, while 25.5 hours land on 17 June, which is too late.
TEST_F(InstallDaysTest, TheDayOneRetentionGoesOutOnTheUtcDayAfterTheFirstCheckAndNeverLater) {
    auto recorder = AddRecorder();
    WallClock::UseVirtualClock(DateTime(2026, 6, 15, 23, 0, 0, 0, DateTimeKind::Utc));
    hub().CheckRetention(false);
    EXPECT_TRUE(recorder->calls.empty());
    std::string stamp = PlayerPrefs::GetString("game_first_install_timestamp_2021");
    // A tick is 100 ns, so dividing by 10000 gives milliseconds since the Unix epoch.
    EXPECT_EQ(stamp,
              std::to_string((DateTime(2026, 6, 15, 23, 0).Ticks() - DateTime::UnixEpochTicks) / 10000));
    hub().CheckRetention(false);
    EXPECT_TRUE(recorder->calls.empty());
    WallClock::UseVirtualClock(DateTime(2026, 6, 16, 0, 30, 0, 0, DateTimeKind::Utc));
    hub().CheckRetention(true);
    hub().CheckRetention(false);
    EXPECT_EQ(recorder->calls, (Calls{"CustomEvent w_retention 7", "CustomEvent Day1 Retention 7",
                                      "CustomEvent day1_retention 7"}));
    EXPECT_EQ(PlayerPrefs::GetInt("retention_flag_day1"), 1);

    FreshInstall();
    auto late = AddRecorder();
    // FreshInstall deleted the stamp, so the saved copy is put back; without it the check would
    // count as the first one and prove nothing about lateness.
    PlayerPrefs::SetString("game_first_install_timestamp_2021", stamp);
    WallClock::UseVirtualClock(DateTime(2026, 6, 17, 0, 30, 0, 0, DateTimeKind::Utc));
    hub().CheckRetention(false);
    EXPECT_TRUE(late->calls.empty());
    EXPECT_EQ(PlayerPrefs::GetInt("retention_flag_day1"), 0);
}

TEST_F(InstallDaysTest, TheLifeTimeMinutesAreReportedOnlyForTheListedMinutesAndOncePerInstall) {
    auto recorder = AddRecorder();
    // 4 and 121 are not on the hub's list, and the second 5 is a repeat, so six ticks give three
    // events.
    for (int minutes : {1, 4, 5, 5, 120, 121})
        hub().OnAnalysisTimeTickForEvent(minutes);
    EXPECT_EQ(recorder->calls, (Calls{"CustomEvent life_time_minute_1", "CustomEvent life_time_minute_5",
                                      "CustomEvent life_time_minute_120"}));
}

}  // namespace
