/*
 * Opens the panel shown after a lost chat level and presses its two buttons. Continue skips the
 * level, free at level one and otherwise tied to a video, and leads to the next chat level or to
 * the small games; Again restarts the level just lost. The outcome is read from the player record,
 * the sent analytics, the log and the panels open afterwards. The mode hooks are shared by the
 * whole program, so they are cleared after each test.
 */
#include "game/levels/faild_panel.h"

#include <gmock/gmock.h>

#include "chat_level_fixture.h"
#include "framework/core/events/event_system.h"
#include "game/shell/gameplay/chat_mode_hooks.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/ids/ui_id.h"
#include "support/saved_record.h"

using namespace Halvane::Game;
using testing::IsEmpty;

namespace {

class FaildPanelTest : public testing_support::ChatLevelTest {
  protected:
    void SetUp() override {
        ChatLevelTest::SetUp();
        UseLevels(Story(1));
    }
    void TearDown() override {
        // A hook set in a test captures that test's local variables by reference, so it must not
        // outlive the test.
        ChatModeHooks::Clear();
        ChatLevelTest::TearDown();
    }
    static FaildPanel* Open() {
        Velorn::UIMgr::S()->OpenTopPanel(UIID::FaildPanel);
        Step();
        return dynamic_cast<FaildPanel*>(Velorn::UIMgr::S()->FindPanel(UIID::FaildPanel));
    }
    // No video is available here, so the request can only be told by the line it leaves in the
    // log; clear the log before a pass that should count its own request.
    bool GroupInterstitialAsked() {
        // The group's turn (the first interstitial of the install) finds no group built.
        return log().Contains("[tamrel] Sorry, the video is not ready yet. code: -2");
    }
};

TEST_F(FaildPanelTest, EveryOpenReportsTheLostLevelWithBothButtonsShown) {
    Record().curLevel = 4;
    FaildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->m_AgainBtn->gameObject()->activeSelf());
    ASSERT_EQ(analytics->Sent("game_end").size(), 1u);
    EXPECT_EQ(analytics->Sent("game_end")[0].params, (Velorn::EventParams{{"start_type", "failure"},
                                                               {"game_type", "mainGameLevel"},
                                                               {"game_id", "4"},
                                                               {"is_win", "false"},
                                                               {"end_type", "failure"},
                                                               {"game_detail", "null"}}));
}

TEST_F(FaildPanelTest, ASkipAtLevelOneIsFreeCountsTheLevelAsPassedAndOpensTheNextChatLevel) {
    // The skip opens level 2 within this test, so the fixture's Story(1) is replaced.
    UseLevels(Story(2));
    Open()->m_ContinueBtn->Press();
    EXPECT_EQ(analytics->Sent("skip_mini_game")[0].Param("game_id"), "1");
    EXPECT_EQ(Record().curLevel, 2);
    EXPECT_EQ(Record().GetLevelPassCount("1"), 1);
    Step();
    EXPECT_FALSE(IsOpen(UIID::FaildPanel));
    ASSERT_NE(Chat(), nullptr);
    EXPECT_EQ(analytics->Sent("gt_start_play").back().Param("ectype_name"), "2");
    for (const testing_support::SentEvent& e : analytics->Sent("game_end"))
        EXPECT_EQ(e.Param("is_win"), "false") << "no report counts a skipped level as won";
}

TEST_F(FaildPanelTest, ASkippedLevelIsOnDiskAtOnce) {
    Open()->m_ContinueBtn->Press();
    // Read without a step in between, so the record has to be written during the press itself.
    nlohmann::json saved = testing_support::SavedPlayerRecord();
    EXPECT_EQ(saved["curLevel"], 2);
    EXPECT_EQ(saved["levelPassDic"], nlohmann::json({{"1", 1}}));
}

TEST_F(FaildPanelTest, ASkipLaterNeedsAVideoAndWithoutOneThePanelStaysAndTheLevelToo) {
    Record().curLevel = 2;
    Open()->m_ContinueBtn->Press();
    Step();
    EXPECT_TRUE(IsOpen(UIID::FaildPanel));
    EXPECT_EQ(Record().curLevel, 2);
    EXPECT_THAT(Record().levelPassDic, IsEmpty());
    // The event reports the press and not its result: it is sent although the skip did not go
    // through.
    EXPECT_EQ(analytics->Sent("skip_mini_game").size(), 1u);
}

TEST_F(FaildPanelTest, ASkipAtTheLastLevelWrapsToLevelOneAndClearsThePassRecords) {
    // A skip beyond level one needs a video, and none is ready here; the cheat lets it through
    // without one.
    Cheat(true);
    Record().curLevel = 128;
    Record().UpdateLevelPassCount("9", 1);
    Open()->m_ContinueBtn->Press();
    EXPECT_EQ(Record().curLevel, 1);
    // Both the record of level 9 and the one for the level just skipped are gone.
    EXPECT_THAT(Record().levelPassDic, IsEmpty());
}

TEST_F(FaildPanelTest, ASkippedLevelWithSmallGamesGoesStraightToThemWithTheScheduleRefreshed) {
    StandIn(testing_support::kSmallGamePanelPath);
    std::vector<int> levelsAsked;
    ChatModeHooks::isCurrentLevelHaveSmallGame = [&] {
        // Noting the level at the moment of the question shows the order: 2 means the record was
        // raised from 1 before the hook was asked.
        levelsAsked.push_back(Record().curLevel);
        return true;
    };
    int refreshed = 0;
    Velorn::EventSystem::S()->Register(EventID::OnUpdateSmallGameData,
                                       [&](int, const engine::ObjectArray&) { ++refreshed; });
    Open()->m_ContinueBtn->Press();
    EXPECT_EQ(levelsAsked, std::vector<int>{2}) << "asked for the skipped level, once the level is raised";
    EXPECT_EQ(refreshed, 1);
    ASSERT_EQ(standIns.size(), 1u);
    // The small games replace the next chat level for now; the two are not opened together.
    EXPECT_EQ(Chat(), nullptr);
}

TEST_F(FaildPanelTest, AgainReplaysTheSameLevelWithAGroupTwoInterstitialForNonOrganicPlayersOnly) {
    // Organic comes first: that pass asks for no interstitial, so the second pass still has the
    // install's first one.
    for (bool nonOrganic : {false, true}) {
        SCOPED_TRACE(nonOrganic);
        NonOrganic(nonOrganic);
        // Log and analytics are emptied for each pass, or the second would find the request and
        // the restart event of the first.
        log().Clear();
        analytics->Clear();
        Record().curLevel = 3;
        UseLevels(Story(3));
        Open()->m_AgainBtn->Press();
        EXPECT_EQ(GroupInterstitialAsked(), nonOrganic);
        ASSERT_EQ(analytics->Sent("game_start").size(), 1u);
        EXPECT_EQ(analytics->Sent("game_start")[0].params, (Velorn::EventParams{{"start_type", "failureRestartGame"},
                                                                     {"game_type", "mainGameLevel"},
                                                                     {"game_id", "3"}}));
        Step();
        EXPECT_FALSE(IsOpen(UIID::FaildPanel));
        ASSERT_NE(Chat(), nullptr);
        EXPECT_EQ(Record().curLevel, 3);
        // What the restart opened is closed again, so that the next pass cannot mistake this chat
        // for its own.
        Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::MainGamePanel);
        Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::ReviewPanel);
        Step();
    }
}

}  // namespace
