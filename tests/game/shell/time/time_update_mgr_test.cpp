/*
 * Checks the game clock's work at each second and the offline reward that hangs on it.
 * TimeUpdateMgr is driven either by direct Tick calls, where the test picks the tick number, or by
 * its running clock, where the world is stepped through time. Ticks save the record with a play
 * time stamp, drive the observers and send the refresh event. OfflineRewardMgr reads that stamp
 * back, turns it into the time away and asks a strategy for the reward, so stamps that do not read
 * are tested on both sides.
 */
#include <filesystem>

#include "engine/core/date_time.h"
#include "framework/core/events/event_system.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/extensions/game_extensions.h"
#include "game/shell/gameplay/offline_reward_mgr.h"
#include "game/shell/time/time_update_mgr.h"
#include "../record_fixture.h"

using namespace Halvane::Game;

namespace {

// Counts its own ticks towards a total and records every call.
class Countdown : public ITimeObserver {
  public:
    explicit Countdown(int total) : total_(total) {}
    int GetTickInterval() override { return 1; }
    int GetTickCount() override { return ticks_; }
    int GetTotalSeconds() override { return total_; }
    void OnStart() override { calls.push_back("start"); }
    void OnTick(int count) override {
        // The manager learns the progress through GetTickCount, so the count has to grow here for
        // the countdown to reach its total.
        ++ticks_;
        calls.push_back("tick " + std::to_string(count));
    }
    void OnFinished() override { calls.push_back("finished"); }
    void OnPause() override { calls.push_back("pause"); }
    void OnResume() override { calls.push_back("resume"); }
    bool ShouldRemoveWhenMapChanged() override { return false; }
    std::vector<std::string> calls;

  private:
    int total_;
    int ticks_ = 0;
};

class TimeUpdateTest : public testing_support::RecordTest {
  protected:
    bool RecordWritten() {
        bool written = std::filesystem::exists(GameDataHandler::s_path());
        // Removing the file makes the next call report writes made since this one. Removing a file
        // that is not there does no harm.
        std::filesystem::remove(GameDataHandler::s_path());
        return written;
    }
};

TEST_F(TimeUpdateTest, TheRecordIsWrittenAtTickOneAndEverySixtiethTick) {
    GameDataMgr::S()->Init();
    // Called for its removal: a file left from the loading must not count as a write of tick 1.
    RecordWritten();
    std::vector<int> written;
    // Running to 121 shows that the rhythm follows multiples of 60 and does not count from tick 1,
    // which would give 61 and 121.
    for (int tick = 1; tick <= 121; ++tick) {
        TimeUpdateMgr::S()->Tick(tick);
        if (RecordWritten()) written.push_back(tick);
    }
    EXPECT_EQ(written, (std::vector<int>{1, 60, 120}));
}

TEST_F(TimeUpdateTest, OnTheRunningClockTheFirstWriteComesOneSecondAfterTheStartWithTheLocalTime) {
    // The clock reads 10:00 UTC with an offset of two hours, so local time is 12:00.
    engine::WallClock::UseVirtualClock(engine::DateTime(2026, 6, 15, 10, 0, 0, 0, engine::DateTimeKind::Utc),
                                       engine::TimeSpan(2, 0, 0));
    GameDataMgr::S()->Init();
    RecordWritten();
    TimeUpdateMgr::S()->Start();
    // 0.9 s is short of the first tick; the 0.2 s after it brings the total to 1.1 s.
    StepSeconds(0.9f);
    EXPECT_FALSE(RecordWritten());
    StepSeconds(0.2f);
    ASSERT_TRUE(std::filesystem::exists(GameDataHandler::s_path()));
    std::string stamp = SavedJson()["playerInfoData"]["lastPlayTime"];
    // The stamp counts local time as if it were UTC, so at two hours' offset it is 7200 s ahead of
    // the usual Unix time. 12:00:01 is the start plus the one second before the first write.
    int64_t localSeconds =
        engine::DateTime(2026, 6, 15, 12, 0, 1).Ticks() / engine::TimeSpan::TicksPerSecond -
        engine::DateTime::UnixEpochTicks / engine::TimeSpan::TicksPerSecond;
    EXPECT_NEAR(std::stoll(stamp), localSeconds, 1);
}

TEST_F(TimeUpdateTest, APauseWritesTheRecordAtOnceAndAResumeDoesNot) {
    GameDataMgr::S()->Init();
    RecordWritten();
    StepSeconds(3);
    TimeUpdateMgr::S()->Pause();
    ASSERT_TRUE(std::filesystem::exists(GameDataHandler::s_path()));
    EXPECT_EQ(SavedJson()["playerInfoData"]["lastPlayTime"], GameExtensions::GetTimeStamp());
    // Removes the file written by the pause, so a write by the resume would be seen.
    RecordWritten();
    TimeUpdateMgr::S()->Resume();
    EXPECT_FALSE(RecordWritten());
}

// The stamp cannot stop the write: a stored time that does not read counts as none.
TEST_F(TimeUpdateTest, AStoredPlayTimeThatDoesNotReadIsStampedOverAndTheRecordIsWritten) {
    GameDataMgr::S()->Init();
    GameDataMgr::S()->GetPlayerInfoData()->lastPlayTime = "not a time";
    RecordWritten();
    TimeUpdateMgr::S()->Tick(1);
    ASSERT_TRUE(std::filesystem::exists(GameDataHandler::s_path()));
    EXPECT_EQ(SavedJson()["playerInfoData"]["lastPlayTime"], GameExtensions::GetTimeStamp());
}

TEST_F(TimeUpdateTest, ACountdownTicksUntilItsTotalThenFinishesAndLeaves) {
    // The test keeps its own share of the observer, so its calls can still be read after the
    // manager has let it go.
    auto countdown = std::make_shared<Countdown>(3);
    TimeUpdateMgr::S()->AddObserver(countdown);
    // Ticks 4 and 5 lie past the total of 3 and must bring no further calls.
    for (int tick = 1; tick <= 5; ++tick)
        TimeUpdateMgr::S()->Tick(tick);
    EXPECT_EQ(countdown->calls,
              (std::vector<std::string>{"start", "tick 1", "tick 2", "tick 3", "finished"}));
    EXPECT_FALSE(TimeUpdateMgr::S()->Contains(countdown.get()));
}

TEST_F(TimeUpdateTest, ACountdownOfZeroFinishesOnTheFirstTick) {
    auto countdown = std::make_shared<Countdown>(0);
    TimeUpdateMgr::S()->AddObserver(countdown);
    TimeUpdateMgr::S()->Tick(1);
    // The end is looked at after the tick, so even a total of zero gets one tick before it
    // finishes.
    EXPECT_EQ(countdown->calls, (std::vector<std::string>{"start", "tick 1", "finished"}));
}

TEST_F(TimeUpdateTest, AddingTwiceAndRemovingAStrangerOnlyWarn) {
    auto countdown = std::make_shared<Countdown>(-1);
    TimeUpdateMgr::S()->AddObserver(countdown);
    TimeUpdateMgr::S()->AddObserver(countdown);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "This time observer has been added before"));
    // The second add is refused before OnStart, so the observer is started once.
    EXPECT_EQ(countdown->calls, (std::vector<std::string>{"start"}));
    Countdown stranger(-1);
    TimeUpdateMgr::S()->RemoveObserver(&stranger);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "This time observer can't be found"));
}

TEST_F(TimeUpdateTest, TheClockSendsOnTimeRefreshEverySecondWithoutObservers) {
    int refreshes = 0;
    Velorn::EventSystem::S()->Register(
        EventID::OnTimeRefresh, Velorn::OnEvent([&](int, const engine::ObjectArray&) { ++refreshes; }));
    TimeUpdateMgr::S()->Start();
    // The extra 0.05 s keeps the third second clear of rounding at the edge.
    StepSeconds(3.05f);
    EXPECT_EQ(refreshes, 3);
}

// Records what it was asked.
class RecordingStrategy : public IOfflineRewardStrategy {
  public:
    double GetReward(double offlineSeconds) override {
        asked.push_back(offlineSeconds);
        return 0;
    }
    std::vector<double> asked;
};

TEST_F(TimeUpdateTest, TheOfflineRewardAsksItsStrategyFromTheMinimumOn) {
    OfflineRewardMgr* mgr = OfflineRewardMgr::S();
    auto strategy = std::make_shared<RecordingStrategy>();
    mgr->OfflineReawrdStargegy(strategy);
    // A stored "0" means no earlier play, not a time away counted from 1970.
    EXPECT_EQ(mgr->GetOfflineSeconds("0"), 0);
    // 119 is one second short of the limit of 120 and the strategy is not asked; 120 itself is
    // enough.
    mgr->ClaimOfflineReward(119, 120);
    EXPECT_TRUE(strategy->asked.empty());
    mgr->ClaimOfflineReward(120, 120);
    EXPECT_EQ(strategy->asked, (std::vector<double>{120}));
    EXPECT_EQ(OfflineRewardDefaultStrategy().GetReward(5000), 0);
    EXPECT_EQ(mgr->GetLastPlayDate("not a number"), engine::DateTime(engine::DateTime::UnixEpochTicks));
}

TEST_F(TimeUpdateTest, TheOfflineRewardIsCheckedWhenTheClockTakesItOnAndAtEveryResume) {
    GameDataMgr::S()->Init();
    // 1000 s after the start of 1970, far enough back to reach the cap whatever the clock says.
    GameDataMgr::S()->GetPlayerInfoData()->lastPlayTime = "1000";
    OfflineRewardMgr* mgr = OfflineRewardMgr::S();
    auto strategy = std::make_shared<RecordingStrategy>();
    // The strategy has to be in place before Init, because Init already asks it once; the resume
    // below gives the second entry.
    mgr->OfflineReawrdStargegy(strategy);
    mgr->Init();
    TimeUpdateMgr::S()->Resume();
    // Long ago: the time away is capped.
    EXPECT_EQ(strategy->asked, (std::vector<double>{120, 120}));
}

// A time no date can be made of would otherwise stop the game world's start.
TEST_F(TimeUpdateTest, ALastPlayTimeBeyondTheCalendarCountsAsNoNumber) {
    GameDataMgr::S()->Init();
    // As seconds this is about 3.17 million years, a number that parses but fits no date.
    GameDataMgr::S()->GetPlayerInfoData()->lastPlayTime = "99999999999999";
    OfflineRewardMgr* mgr = OfflineRewardMgr::S();
    EXPECT_EQ(mgr->GetLastPlayDate("99999999999999"), engine::DateTime(engine::DateTime::UnixEpochTicks));
    EXPECT_EQ(mgr->GetLastPlayDate("-99999999999999"), engine::DateTime(engine::DateTime::UnixEpochTicks));
    auto strategy = std::make_shared<RecordingStrategy>();
    mgr->OfflineReawrdStargegy(strategy);
    mgr->Init();
    // The unusable time falls back to the start of 1970, which counts as long ago, so the strategy
    // is asked with the capped 120 and Init runs through.
    EXPECT_EQ(strategy->asked, (std::vector<double>{120}));
}

}  // namespace
