/*
 * Checks when and how NotificationMgr schedules notifications, by calling its different sending
 * forms and reading the entries that reach the platform's Notifications list. A virtual clock
 * fixes the present moment, which makes each expected fire time a constant. Bad hours and repeat
 * intervals end as error lines with nothing scheduled, while a failure of the service itself is
 * thrown to the caller. The last test covers the analytics event and the log line on resume.
 */
#include "framework/features/dormant/notification_mgr.h"

#include <limits>

#include "engine/core/frame_loop.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "platform/android/notifications.h"
#include "support/recording_analytics.h"
#include "support/world_fixture.h"

namespace {

using namespace Velorn;
using engine::DateTime;
using engine::TimeSpan;
using platform::Notifications;

// Starts each test at 10:30 on 15 June 2026 local time with the service already initialized. The
// fire times expected below are all worked out from that moment.
class NotificationMgrTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // 10:30 local time, two hours ahead of universal time.
        engine::WallClock::UseVirtualClock(DateTime(2026, 6, 15, 8, 30, 0, 0, engine::DateTimeKind::Utc),
                                           TimeSpan(2, 0, 0));
        NotificationMgr::S()->Init();
    }
    // Builds a local time in June 2026, the month of the virtual clock, so Local(16, 9) is
    // tomorrow at 09:00.
    static DateTime Local(int day, int hour, int minute = 0) {
        return DateTime(2026, 6, day, hour, minute, 0);
    }
    // Needs at least one scheduled notification, because back() on an empty container is
    // undefined. Call it again after each send to get the newest entry.
    static const platform::ScheduledNotification& Last() { return Notifications::scheduled().back(); }
};

TEST_F(NotificationMgrTest, InitStartsTheServiceWithItsOneChannel) {
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "NotificationMgr OnSingletonInit"));
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "NotificationMgr init"));
    EXPECT_TRUE(Notifications::initialized());
    ASSERT_EQ(Notifications::channels().size(), 1u);
    const platform::NotificationChannel& channel = Notifications::channels()[0];
    EXPECT_EQ(channel.id, "001_");
    EXPECT_EQ(channel.name, "GP");
    EXPECT_EQ(channel.description, "Generic notifications");
    EXPECT_EQ(channel.importance, 4);
}

TEST_F(NotificationMgrTest, TheHourFormFiresTodayWhenTheHourIsAheadOtherwiseTomorrow) {
    // The clock stands at 10:30. Hour 11 is still ahead and fires today, while 9 has passed and
    // moves to the 16th. Hour 10 moves as well, because it means 10:00 sharp, half an hour ago.
    // Hours 0 and 23 are the ends of the allowed range.
    struct Case {
        int hour;
        DateTime fires;
    } cases[] = {
        {9, Local(16, 9)}, {11, Local(15, 11)}, {10, Local(16, 10)}, {0, Local(16, 0)}, {23, Local(15, 23)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        NotificationMgr::S()->SendNotification("Come back", "Your chest is ready", c.hour, false, 0);
        const platform::ScheduledNotification& sent = Last();
        EXPECT_EQ(sent.notification.fireTime, c.fires);
        EXPECT_EQ(sent.channelId, "001_");
        EXPECT_EQ(sent.notification.title, "Come back");
        EXPECT_EQ(sent.notification.text, "Your chest is ready");
        EXPECT_FALSE(sent.notification.repeatInterval);
        EXPECT_EQ(sent.notification.smallIcon, "");
    }
}

TEST_F(NotificationMgrTest, AnHourOutsideTheDayIsAnErrorLineAndNothingIsScheduled) {
    // -1 and 24 are the nearest values outside the range on either side. The repeat of 1440
    // minutes is valid, so the hour is the only reason for refusal.
    for (int hour : {-1, 24, 100}) {
        SCOPED_TRACE(hour);
        log().Clear();
        EXPECT_NO_THROW(NotificationMgr::S()->SendNotification("t", "m", hour, true, 1440));
        EXPECT_TRUE(log().Contains(engine::LogType::Error,
                                   "hour " + std::to_string(hour) + " is not between 0 and 23"));
    }
    EXPECT_TRUE(Notifications::scheduled().empty());
}

TEST_F(NotificationMgrTest, ARepeatRepeatsEveryGivenMinutes) {
    // With three arguments a TimeSpan is hours, minutes and seconds; with four it starts with
    // days. 1440 minutes are 24 hours, so one day, and 10080 are seven.
    const std::pair<int64_t, TimeSpan> cases[] = {
        {1440, TimeSpan(1, 0, 0, 0)}, {60, TimeSpan(1, 0, 0)}, {1, TimeSpan(0, 1, 0)}, {10080, TimeSpan(7, 0, 0, 0)}};
    for (const auto& [minutes, interval] : cases) {
        SCOPED_TRACE(minutes);
        NotificationMgr::S()->SendNotification("t", "m", 20, true, minutes);
        EXPECT_EQ(Last().notification.fireTime, Local(15, 20));
        // The interval is optional, so its presence is asserted before it is dereferenced.
        ASSERT_TRUE(Last().notification.repeatInterval);
        EXPECT_EQ(*Last().notification.repeatInterval, interval);
        NotificationMgr::S()->SendNotification("t", "m", Local(16, 7), true, minutes);
        EXPECT_EQ(Last().notification.fireTime, Local(16, 7));
        EXPECT_EQ(*Last().notification.repeatInterval, interval) << "the date form alike";
    }
}

TEST_F(NotificationMgrTest, ARepeatOfNoMinutesOrMoreThanATimeSpanHoldsIsAnErrorLineAndNothingIsScheduled) {
    // The largest value, about 9.2e15 minutes, is a valid int64_t but too long for a TimeSpan: in
    // milliseconds it would be about 5.5e20, past the int64_t limit of about 9.2e18. The
    // conversion must therefore check the range before it multiplies.
    for (int64_t minutes : {int64_t{0}, int64_t{-60}, std::numeric_limits<int64_t>::max() / 1000}) {
        SCOPED_TRACE(minutes);
        log().Clear();
        NotificationMgr::S()->SendNotification("t", "m", 20, true, minutes);
        NotificationMgr::S()->SendNotification("t", "m", Local(16, 7), true, minutes);
        // One line comes from the hour form and one from the date form, so both apply the same
        // check.
        EXPECT_EQ(log().Count("a repeat every " + std::to_string(minutes) + " minutes is not possible"), 2u);
    }
    EXPECT_TRUE(Notifications::scheduled().empty());
    NotificationMgr::S()->SendNotification("t", "m", 20, false, 0);
    EXPECT_EQ(Notifications::scheduled().size(), 1u) << "a notification that does not repeat needs no interval";
}

TEST_F(NotificationMgrTest, APastDateMovesOneDayOnlyAndAFutureOneStays) {
    // One day is added once, not until the date is in the future: the 13th becomes the 14th,
    // although the clock already shows the 15th.
    NotificationMgr::S()->SendNotification("t", "m", Local(13, 9), false, 0);
    EXPECT_EQ(Last().notification.fireTime, Local(14, 9)) << "still in the past: moved once only";
    // 10:29 is one minute before the current time, which is already enough to count as past.
    NotificationMgr::S()->SendNotification("t", "m", Local(15, 10, 29), false, 0);
    EXPECT_EQ(Last().notification.fireTime, Local(16, 10, 29));
    NotificationMgr::S()->SendNotification("t", "m", Local(20, 7), false, 0);
    EXPECT_EQ(Last().notification.fireTime, Local(20, 7));
}

TEST_F(NotificationMgrTest, TheDelayFormsFireAfterTheDelay) {
    // The delay is added to the current time: 10:30 plus 45 minutes is 11:15.
    NotificationMgr::S()->SendNotification(TimeSpan(0, 45, 0), "t", "m", engine::Color::red(), false, false,
                                           false, "big", "ding");
    EXPECT_EQ(Last().notification.fireTime, Local(15, 11, 15));
    EXPECT_FALSE(Last().notification.repeatInterval);
    // The first span is the delay and the second the interval, so it first fires at 12:30 and then
    // every 30 minutes. Swapping them would still compile.
    NotificationMgr::S()->SendRepeatingNotification(TimeSpan(2, 0, 0), TimeSpan(0, 30, 0), "t", "m",
                                                    engine::Color::red(), true, true, true, "big", "ding",
                                                    "other");
    EXPECT_EQ(Last().notification.fireTime, Local(15, 12, 30));
    ASSERT_TRUE(Last().notification.repeatInterval);
    EXPECT_EQ(*Last().notification.repeatInterval, TimeSpan(0, 30, 0));
    EXPECT_EQ(Last().channelId, "001_") << "the channel parameter is not used";
    EXPECT_EQ(Last().notification.smallIcon, "");
}

TEST_F(NotificationMgrTest, TheBasicFormSetsTheSmallIconOnlyWhenGiven) {
    // This form takes the interval as a TimeSpan, not as a number of minutes. In the second call
    // below the repeat flag is false, so the five minutes passed with it are dropped.
    NotificationMgr::S()->SendNotification("t", "m", Local(16, 8), true, TimeSpan(0, 5, 0), "icon_small");
    EXPECT_EQ(Last().notification.smallIcon, "icon_small");
    EXPECT_EQ(*Last().notification.repeatInterval, TimeSpan(0, 5, 0));
    NotificationMgr::S()->SendNotification("t", "m", Local(16, 8), false, TimeSpan(0, 5, 0), "");
    EXPECT_EQ(Last().notification.smallIcon, "");
    EXPECT_FALSE(Last().notification.repeatInterval);
}

TEST_F(NotificationMgrTest, AFailureOfTheServiceReachesTheCaller) {
    // Undoes the Init() from SetUp, so the manager sends to a service that isn't running. Unlike a
    // bad hour or interval, this isn't turned into a log line.
    testing_support::ResetEverything();
    EXPECT_THROW(NotificationMgr::S()->SendNotification("t", "m", 12, false, 0), std::runtime_error)
        << "sent before the service was started";
    EXPECT_TRUE(Notifications::scheduled().empty());
}

TEST_F(NotificationMgrTest, AnActionIsCountedAndAResumeIsLogged) {
    // The test keeps its own shared pointer to the adapter, so it can read the recorded events
    // after handing it to the analytics manager.
    auto events = std::make_shared<testing_support::RecordingAdapter>("test");
    DataAnalysisMgr::S()->AddAdapter(events);
    NotificationMgr::S()->OnAction("open");
    ASSERT_EQ(events->Labeled(), std::vector<std::string>{"Notification_Action"});
    EXPECT_FALSE(events->sent.back().labelGiven);
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Notification OnAction"));

    // Going into pause must log nothing; only the return from it writes the line, and exactly
    // once.
    engine::Engine::NotifyPause(true);
    EXPECT_FALSE(log().Contains("NotificationMgr pause back"));
    engine::Engine::NotifyPause(false);
    EXPECT_EQ(log().Count("NotificationMgr pause back"), 1u);
}

}  // namespace
