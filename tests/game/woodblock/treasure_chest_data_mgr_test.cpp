/*
 * Checks how the chest's countdown follows the wall clock, both while running and across a
 * simulated quit and restart, and when the manager's working copy is stored in the player record.
 * The tests set a virtual clock, call CheckToRefreshTime and compare the manager with the record.
 * The manager comes into being at the first chest() call and takes its coins from the record then,
 * so a test that prepares the record does so before that call. A full countdown is 3600 s.
 */
#include "game/woodblock/treasure_chest_data_mgr.h"

#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "engine/io/player_prefs.h"
#include "framework/core/events/event_system.h"
#include "game/shell/ids/event_id.h"
#include "wood_game_fixture.h"

using Halvane::Game::EventID;
using Halvane::Game::TreasureChestDataMgr;
using woodblock_testing::WoodGameTest;

namespace {

engine::DateTime Utc(int day, int hour, int minute) {
    return engine::DateTime(2026, 6, day, hour, minute, 0, 0, engine::DateTimeKind::Utc);
}

void SetClock(engine::DateTime utc) {
    engine::WallClock::UseVirtualClock(utc);
}

class TreasureChestDataMgrTest : public WoodGameTest {
  protected:
    static TreasureChestDataMgr& chest() { return *TreasureChestDataMgr::S(); }
    // Quits with the chest stored at `closed`, and comes back at `opened` with the first refresh.
    void CloseAndReopen(engine::DateTime closed, engine::DateTime opened) {
        SetClock(closed);
        // Stores a full 3600 s countdown stamped with the closing time, so each case starts from
        // the same state.
        chest().ResetTimer();
        engine::PlayerPrefs::Save();
        Restart();
        // The clock is moved before chest() is called again, so that the first refresh sees the
        // whole time away.
        SetClock(opened);
        chest().CheckToRefreshTime();
    }
};

TEST_F(TreasureChestDataMgrTest, AFirstStartRunsAFullCountdownWithNoCoinsAndMarksTheDevice) {
    // Checked before the first chest() call, since that call is what sets the mark.
    ASSERT_FALSE(engine::PlayerPrefs::HasKey("CheckIsInit"));
    EXPECT_EQ(chest().m_LeftCountDown, 3600);
    EXPECT_EQ(chest().m_TreasureCount, 0);
    EXPECT_FALSE(chest().isOver);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CheckIsInit", 0), 1);
    ASSERT_NE(record().treasureChestData, nullptr);
    EXPECT_EQ(record().treasureChestData->m_LeftCountDown, 3600);
    Restart();
    EXPECT_EQ(record().treasureChestData->m_LeftCountDown, 3600)
        << "the first countdown is in the file at once";
}

TEST_F(TreasureChestDataMgrTest, APreferenceStoreWithoutTheMarkRestartsTheCountdownButKeepsTheSavedCoins) {
    record().treasureChestData->m_TreasureCount = 70;
    // The stored 15 s is dropped because the mark is missing, and a full 3600 s starts; the 70
    // coins are kept.
    record().treasureChestData->m_LeftCountDown = 15;
    EXPECT_EQ(chest().m_TreasureCount, 70);
    EXPECT_EQ(chest().m_LeftCountDown, 3600);
    EXPECT_EQ(record().treasureChestData->m_TreasureCount, 70);
}

TEST_F(TreasureChestDataMgrTest, TheTimeAwayIsTakenOffTheCountdownAsTheInstantsApartSay) {
    struct Case {
        const char* what;
        engine::DateTime closed;
        engine::DateTime opened;
        int left;
    };
    // The one-day case tells instants from times of day: 86460 s away is more than the 3600 s
    // countdown and leaves 0, while the time of day alone differs by 60 s and would leave 3540. A
    // clock set back takes nothing off.
    const Case cases[] = {
        {"half an hour", Utc(15, 10, 0), Utc(15, 10, 30), 1800},
        {"across midnight", Utc(15, 23, 50), Utc(16, 0, 10), 2400},
        {"clock set back an hour", Utc(15, 10, 0), Utc(15, 9, 0), 3600},
        {"two days away", Utc(15, 10, 0), Utc(17, 10, 0), 0},
        {"one day and a minute", Utc(15, 10, 0), Utc(16, 10, 1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CloseAndReopen(c.closed, c.opened);
        EXPECT_EQ(chest().m_LeftCountDown, c.left);
        EXPECT_EQ(record().treasureChestData->m_LeftCountDown, c.left);
    }
}

TEST_F(TreasureChestDataMgrTest, AfterAClockSetBackTheCountdownRunsOnFromTheNewReading) {
    // The refresh at 9:00 replaces the stored 10:00. Had 10:00 been kept, 9:10 would still lie
    // before it and no time would be taken off.
    CloseAndReopen(Utc(15, 10, 0), Utc(15, 9, 0));
    SetClock(Utc(15, 9, 10));
    EXPECT_TRUE(chest().CheckToRefreshTime());
    EXPECT_EQ(chest().m_LeftCountDown, 3600 - 600);
}

TEST_F(TreasureChestDataMgrTest, ARecordWithoutTheInstantCountsTheTimeOfDayForwardAcrossMidnight) {
    SetClock(Utc(15, 23, 50));
    chest().ResetTimer();
    engine::PlayerPrefs::Save();
    Restart();
    // Zero marks a record with no stored instant, which makes the refresh use the time of day.
    // From 23:50 to 0:10 it counts 1200 s forward across midnight, not back.
    record().treasureChestData->m_lastUtcTime = 0;
    SetClock(Utc(16, 0, 10));
    EXPECT_TRUE(chest().CheckToRefreshTime());
    EXPECT_EQ(chest().m_LeftCountDown, 3600 - 1200);
    EXPECT_GT(record().treasureChestData->m_lastUtcTime, 0) << "from now on the instant is kept";
}

TEST_F(TreasureChestDataMgrTest, TheRefreshFollowsTheClockSecondBySecondAndStopsAtZeroOrWhenOver) {
    SetClock(Utc(15, 12, 0));
    chest().ResetTimer();
    EXPECT_FALSE(chest().CheckToRefreshTime()) << "no time has passed";
    // Stepping frames moves the virtual clock as well, so one second is taken off.
    StepSeconds(1.0f);
    EXPECT_TRUE(chest().CheckToRefreshTime());
    EXPECT_EQ(chest().m_LeftCountDown, 3599);
    chest().m_LeftCountDown = 5;
    // The clock goes from 12:00:01 to 12:10:00, which is 599 s against the 5 s left; the result
    // stops at 0 and does not go negative.
    SetClock(Utc(15, 12, 10));
    EXPECT_TRUE(chest().CheckToRefreshTime());
    EXPECT_EQ(chest().m_LeftCountDown, 0);
    // Once isOver is set, another ten minutes take nothing off and the refresh reports no change.
    chest().isOver = true;
    chest().m_LeftCountDown = 100;
    SetClock(Utc(15, 12, 20));
    EXPECT_FALSE(chest().CheckToRefreshTime());
    EXPECT_EQ(chest().m_LeftCountDown, 100);
}

TEST_F(TreasureChestDataMgrTest, CoinChangesAndClearedLinesStoreTheWorkingCopy) {
    TreasureChestDataMgr& mgr = chest();
    // The payload is the new total of coins, not an amount to add.
    Velorn::EventSystem::S()->Send(EventID::OnChangeTreasure, engine::ObjectArray{120});
    EXPECT_EQ(mgr.m_TreasureCount, 120);
    EXPECT_EQ(record().treasureChestData->m_TreasureCount, 120);
    mgr.m_LeftCountDown = 42;
    Velorn::EventSystem::S()->Send(EventID::OnChangeTreasure);
    EXPECT_EQ(mgr.m_TreasureCount, 120) << "no payload, no change of coins";
    EXPECT_EQ(record().treasureChestData->m_LeftCountDown, 42);
    // A value other than the 42 stored above, so that the check proves a fresh store by the
    // cleared lines.
    mgr.m_LeftCountDown = 41;
    Velorn::EventSystem::S()->Send(EventID::OnEliminateBlocks, engine::ObjectArray{10, 0, 0});
    EXPECT_EQ(record().treasureChestData->m_LeftCountDown, 41);
}

}  // namespace
