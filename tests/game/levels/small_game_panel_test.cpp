#include "game/levels/small_game_panel.h"

#include "engine/core/debug_log.h"
#include "engine/core/time.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/sdk/install_referrer_mgr.h"
#include "framework/tables/td_language_table.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "level_road_fixture.h"
#include "support/saved_record.h"
#include "watched_game.h"

using namespace Halvane::Game;
using testing_support::LevelRoadTest;
using testing_support::WatchedGame;
using testing_support::WatchedGameMgr;

namespace {

constexpr const char* kScene = "PullThePin";

// Ten entries; entry 7 holds two games (the first without an again button), entry 4 none, every
// other entry one game.
const char* kSchedule = R"({"dataList": [], "SceneSmallGameDataList": [
    {"LoadLevelNumber": 1, "SmallGameDataList": [{"gameName": "SmallGameName_PullThePin", "SceneName": 14, "isShowAgainBtn": true}]},
    {"LoadLevelNumber": 2, "SmallGameDataList": [{"gameName": "SmallGameName_PullThePin", "SceneName": 14, "isShowAgainBtn": true}]},
    {"LoadLevelNumber": 3, "SmallGameDataList": [{"gameName": "SmallGameName_PullThePin", "SceneName": 14, "isShowAgainBtn": true}]},
    {"LoadLevelNumber": 4, "SmallGameDataList": []},
    {"LoadLevelNumber": 5, "SmallGameDataList": [{"gameName": "SmallGameName_PullThePin", "SceneName": 14, "isShowAgainBtn": true}]},
    {"LoadLevelNumber": 6, "SmallGameDataList": [{"gameName": "SmallGameName_PullThePin", "SceneName": 14, "isShowAgainBtn": true}]},
    {"LoadLevelNumber": 7, "SmallGameDataList": [
        {"gameName": "SmallGameName_PullThePin", "SceneName": 14, "isShowAgainBtn": false, "LoadGameObjIndex": 2},
        {"gameName": "SmallGameName_LinkLine", "SceneName": 14, "isShowAgainBtn": true, "LoadGameObjIndex": 1}]},
    {"LoadLevelNumber": 8, "SmallGameDataList": [{"gameName": "SmallGameName_PullThePin", "SceneName": 14, "isShowAgainBtn": true}]},
    {"LoadLevelNumber": 9, "SmallGameDataList": [{"gameName": "SmallGameName_PullThePin", "SceneName": 14, "isShowAgainBtn": true}]},
    {"LoadLevelNumber": 10, "SmallGameDataList": [{"gameName": "SmallGameName_PullThePin", "SceneName": 14, "isShowAgainBtn": true}]}]})";

class SmallGamePanelTest : public LevelRoadTest {
  protected:
    void SetUp() override {
        LevelRoadTest::SetUp();
        // Registered before any panel opens, so that loading the scene brings up the game whose
        // starts and creations the tests count.
        testing_support::RegisterWatchedGame(kScene);
        UseSchedule(kSchedule);
        // Chat level 7, hence entry 7. Reports name its games "7_0" and "7_1", by chat level and
        // index.
        SetLevel(8);
    }
    static SmallGamePanel* Panel() { return Find<SmallGamePanel>(UIID::SmallGamePanel); }
    // Opens the panel; the next frame loads the game's scene.
    static void OpenAndLoad() {
        OpenTop(UIID::SmallGamePanel);
        Step();
    }
    static void Send(EventID id, const engine::ObjectArray& args = {}) {
        Velorn::EventSystem::S()->Send(id, args);
    }
    // Looks at the object's own active flag, not its parents'; a null component counts as hidden.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
};

TEST_F(SmallGamePanelTest, AfterChatLevelSevenItsTwoGamesArePlayedInOrderUnderTheirReportKeys) {
    OpenTop(UIID::SmallGamePanel);
    ASSERT_TRUE(Panel());
    // Opening the panel counts once under the key, and closing it counts again, which makes 2
    // further down.
    EXPECT_EQ(Record()->GetLevelPassCount("7_0"), 1);
    EXPECT_EQ(analytics->LastParams("gt_start_play"), (Velorn::EventParams{{"ectype_name", "7_0"}}));
    // game_id is curLevel, 8, while the key above uses the chat level, 7.
    EXPECT_EQ(
        analytics->LastParams("game_start"),
        (Velorn::EventParams{{"start_type", "newGame"}, {"game_type", "miniGameLevel"}, {"game_id", "8"}}));
    EXPECT_EQ(Panel()->m_TitleText->text, Velorn::TDLanguageTable::Get("SmallGameName_PullThePin"));
    EXPECT_EQ(Panel()->m_TipsText->text, Panel()->m_TitleText->text);
    EXPECT_FALSE(Shown(Panel()->m_AgainBtn.get())) << "the schedule hides this game's again button";
    EXPECT_FALSE(Shown(Panel()->m_TipsImg.get()));
    EXPECT_EQ(LoadedScenes(kScene), 0) << "the scene comes at the next frame";
    Step();
    ASSERT_EQ(LoadedScenes(kScene), 1);
    ASSERT_TRUE(WatchedGame());
    // LoadGameObjIndex 2 of the first game: only that object of the scene is meant to show.
    EXPECT_EQ(WatchedGame()->m_CurrentShowSceneIndex, 2);
    EXPECT_TRUE(WatchedGame()->goList[2]->activeSelf());
    EXPECT_FALSE(WatchedGame()->goList[0]->activeSelf());

    Send(EventID::OnPassSmallGame);
    EXPECT_EQ(analytics->LastParams("game_end"), (Velorn::EventParams{{"start_type", "success"},
                                                           {"game_type", "smallGameLevel"},
                                                           {"game_id", "8"},
                                                           {"is_win", "true"},
                                                           {"end_type", "success"},
                                                           {"game_detail", "null"}}));
    // The win takes two frames: the first swaps the panels, the second sees the scene gone.
    Step();
    EXPECT_TRUE(IsOpen(UIID::SuccessPanel));
    EXPECT_FALSE(IsOpen(UIID::SmallGamePanel));
    EXPECT_EQ(Record()->GetPassSmallGameCountByLevelNumber("7"), 1);
    EXPECT_EQ(analytics->LastParams("gt_end_play")[1], (std::pair<std::string, std::string>{"result", "success"}));
    EXPECT_EQ(Record()->GetLevelPassCount("7_0"), 2) << "the close counts under the key too";
    Step();
    EXPECT_EQ(LoadedScenes(kScene), 0) << "the win unloads the scene";

    // The stored pass now selects the second game, with its own key, title, variant 1 and again
    // button.
    OpenAndLoad();
    EXPECT_EQ(analytics->LastParams("gt_start_play"), (Velorn::EventParams{{"ectype_name", "7_1"}}));
    EXPECT_EQ(Panel()->m_TitleText->text, Velorn::TDLanguageTable::Get("SmallGameName_LinkLine"));
    EXPECT_TRUE(Shown(Panel()->m_AgainBtn.get()));
    EXPECT_EQ(WatchedGame()->m_CurrentShowSceneIndex, 1);
}

TEST_F(SmallGamePanelTest, TheGameStartsOnceHalfASecondAfterThePanelOpened) {
    OpenTop(UIID::SmallGamePanel);
    // Taken before any frame is stepped, since the half second runs from the panel's opening and
    // not from the scene's load a frame later.
    const float opened = engine::Time::time();
    EXPECT_TRUE(Panel()->m_MaskObj->activeSelf());
    StepSeconds(0.45f);
    ASSERT_TRUE(WatchedGame());
    EXPECT_FALSE(WatchedGame()->Started());
    // 0.45 + 0.1 seconds lies just past the half second, so the two checks close in on the start
    // from both sides. The mask goes at the same moment.
    StepSeconds(0.1f);
    EXPECT_TRUE(WatchedGame()->Started());
    EXPECT_FALSE(Panel()->m_MaskObj->activeSelf());
    // The panel's message comes first: the scene was made a frame after the panel opened.
    EXPECT_NEAR(WatchedGameMgr::firstStart - opened, 0.5f, 0.02f);
    // Long enough for the manager's own wait to run out too; a second start would raise the count.
    StepSeconds(2);
    EXPECT_EQ(WatchedGameMgr::starts, 1) << "the manager's own wait ends later and changes nothing";
}

// Covers restarts asked for twice in one frame and once more during the unload. Together they may
// make only one new game, so `created` goes from 1 to 2.
TEST_F(SmallGamePanelTest, RepeatedLossesAndAgainTapsReloadTheSceneOnceAndShowBothButtons) {
    OpenAndLoad();
    ASSERT_EQ(WatchedGameMgr::created, 1);
    // Hides both buttons first, so that seeing them later proves the restart showed them.
    Send(EventID::OnChangeSmallGameBtnState, {false});
    EXPECT_FALSE(Shown(Panel()->m_JumpBtn.get()));
    Send(EventID::RestartSmallGame);
    Send(EventID::RestartSmallGame);
    Step();
    EXPECT_EQ(LoadedScenes(kScene), 0) << "unloaded; the load waits for the unload to complete";
    // Arrives between unload and load; it must not queue another reload.
    Send(EventID::RestartSmallGame);
    Step();
    Step();
    EXPECT_EQ(LoadedScenes(kScene), 1);
    EXPECT_EQ(WatchedGameMgr::created, 2);
    EXPECT_TRUE(Shown(Panel()->m_JumpBtn.get()));
    EXPECT_TRUE(Shown(Panel()->m_AgainBtn.get())) << "shown after a restart, whatever the schedule says";

    // Kept as a starting value, so the check below counts only the two again taps.
    const int keyCount = Record()->GetLevelPassCount("7_0");
    Panel()->m_AgainBtn->Press();
    Panel()->m_AgainBtn->Press();
    EXPECT_EQ(Record()->GetLevelPassCount("7_0"), keyCount + 2) << "each tap is reported";
    EXPECT_EQ(analytics->Count("gt_end_play"), 2u);
    EXPECT_EQ(analytics->LastParams("gt_end_play")[1], (std::pair<std::string, std::string>{"result", "uncompleted"}));
    // Enough frames for the unload and the load, and for a wrong second reload to show.
    StepFrames(3);
    EXPECT_EQ(LoadedScenes(kScene), 1);
    EXPECT_EQ(WatchedGameMgr::created, 3);
    EXPECT_EQ(analytics->Count("gt_start_play"), 1u) << "a restart does not start a new report";
}

TEST_F(SmallGamePanelTest, ASecondPassReportIsIgnoredSoTheGameEndsOnce) {
    OpenAndLoad();
    Send(EventID::OnPassSmallGame);
    Send(EventID::OnPassSmallGame);
    // Sent in the same frame as the win, while the panel is still there: neither the restart nor
    // the skip may reload the scene or count another pass.
    Send(EventID::RestartSmallGame);
    Panel()->m_JumpBtn->Press();
    StepFrames(3);
    EXPECT_EQ(analytics->Count("game_end"), 1u);
    EXPECT_EQ(Record()->GetPassSmallGameCountByLevelNumber("7"), 1);
    EXPECT_TRUE(IsOpen(UIID::SuccessPanel));
    EXPECT_EQ(LoadedScenes(kScene), 0);
    EXPECT_EQ(WatchedGameMgr::created, 1) << "no reload after the win";
}

TEST_F(SmallGamePanelTest, ALevelWithoutAGameClosesThePanelAndLeavesNoListener) {
    SetLevel(5);  // entry 4: no games
    OpenTop(UIID::SmallGamePanel);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "游戏数据为空4"));
    EXPECT_FALSE(IsOpen(UIID::SmallGamePanel));
    // A win or a quit would be reported by a panel still listening, so both are sent and neither
    // may leave a report.
    Send(EventID::OnPassSmallGame);
    Velorn::EventSystem::S()->Send(Velorn::EngineEventID::OnApplicationQuit);
    Step();
    EXPECT_EQ(analytics->Count("game_end"), 0u);
    EXPECT_EQ(analytics->Count("gt_end_play"), 0u);
    EXPECT_FALSE(IsOpen(UIID::SuccessPanel));
}

TEST_F(SmallGamePanelTest, GamesRetitleThePanelAndHideItsButtonsThroughEvents) {
    OpenAndLoad();
    Send(EventID::OnUpdateSmallGameTitleName, {std::string("Count the sheep")});
    EXPECT_EQ(Panel()->m_TitleText->text, "Count the sheep");
    EXPECT_EQ(Panel()->m_TipsText->text, "Count the sheep");
    // An event with no argument, or with text where a bool belongs, must be passed over; the title
    // stays as it was.
    Send(EventID::OnUpdateSmallGameTitleName, {});
    Send(EventID::OnChangeSmallGameBtnState, {std::string("no")});
    EXPECT_EQ(Panel()->m_TitleText->text, "Count the sheep");
    Send(EventID::OnChangeSmallGameBtnState, {false});
    EXPECT_FALSE(Shown(Panel()->m_AgainBtn.get()));
    EXPECT_FALSE(Shown(Panel()->m_JumpBtn.get()));
    // The event also shows the again button that the schedule hides for this game.
    Send(EventID::OnChangeSmallGameBtnState, {true});
    EXPECT_TRUE(Shown(Panel()->m_AgainBtn.get()));
    EXPECT_TRUE(Shown(Panel()->m_JumpBtn.get()));
}

TEST_F(SmallGamePanelTest, AnApplicationQuitIsReportedAsUncompletedUnderAFreshKeyCount) {
    OpenAndLoad();
    Velorn::EventSystem::S()->Send(Velorn::EngineEventID::OnApplicationQuit);
    // One count from opening and one from the quit.
    EXPECT_EQ(Record()->GetLevelPassCount("7_0"), 2);
    ASSERT_EQ(analytics->Count("gt_end_play"), 1u);
    Velorn::EventParams end = analytics->LastParams("gt_end_play");
    ASSERT_EQ(end.size(), 3u);
    EXPECT_EQ(end[0], (std::pair<std::string, std::string>{"ectype_name", "7_0"}));
    EXPECT_EQ(end[1], (std::pair<std::string, std::string>{"result", "uncompleted"}));
    // The value depends on the time played, so only the name is checked.
    EXPECT_EQ(end[2].first, "duration");
}

TEST_F(SmallGamePanelTest, AnAgainTapAsksForTheInterstitialOfANonOrganicPlayerAtOnce) {
    // Chat level 8 has one game, with isShowAgainBtn true, so the button can be tapped without a
    // restart first.
    SetLevel(9);  // a game with its again button
    OpenAndLoad();
    Panel()->m_AgainBtn->Press();
    EXPECT_EQ(analytics->Count("s_ads_inter_cilck"), 0u) << "an organic player without a ready ad";
    Velorn::InstallReferrerMgr::S()->SetOrganic(false);
    // Lets the reload from the first tap finish before the second one.
    StepFrames(3);
    Panel()->m_AgainBtn->Press();
    EXPECT_EQ(analytics->Count("s_ads_inter_cilck", "SmallGamePanel_Again"), 1u)
        << "the interstitial request passed the spacing";
    // Both taps end a play, whether or not an ad was asked for.
    EXPECT_EQ(analytics->Count("gt_end_play"), 2u);
}

TEST_F(SmallGamePanelTest, WithTheCheatFlagTheSkipPassesTheGameWithoutAdOrGameEnd) {
    // Set before the press, as the skip is what reads the flag here; without it the skip would
    // need a video.
    GameplayMgr::S()->IsCheating(true);
    OpenAndLoad();
    Panel()->m_JumpBtn->Press();
    EXPECT_FALSE(IsOpen(UIID::SmallGamePanel)) << "the panel closes at once";
    EXPECT_EQ(Record()->GetPassSmallGameCountByLevelNumber("7"), 1);
    // The pass is already recorded; only the success panel and the scene's unload need this frame.
    Step();
    EXPECT_TRUE(IsOpen(UIID::SuccessPanel));
    EXPECT_EQ(LoadedScenes(kScene), 0);
    EXPECT_EQ(analytics->Count("game_end"), 0u);
    // The ad's place name never reaches the log, so no video was asked for.
    EXPECT_FALSE(log().Contains("SmallGamePanel_Jump"));
}

// Chat level 7's two games, the first won and the second skipped: each pass is on disk at once.
TEST_F(SmallGamePanelTest, AWonOrSkippedGameIsOnDiskAtOnce) {
    OpenAndLoad();
    Send(EventID::OnPassSmallGame);
    Step();
    EXPECT_EQ(testing_support::SavedPlayerRecord()["UserIsPassSmallGameList"]["7"], 1);
    // Closed so that the panel can open on the second game, index 1, now that one pass is stored.
    Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::SuccessPanel);
    Step();
    GameplayMgr::S()->IsCheating(true);
    OpenAndLoad();
    Panel()->m_JumpBtn->Press();
    // Read with no frame stepped after the press, so a save put off to a later frame would fail
    // here.
    EXPECT_EQ(testing_support::SavedPlayerRecord()["UserIsPassSmallGameList"]["7"], 2);
}

TEST_F(SmallGamePanelTest, WithoutAVideoTheSkipDoesNothing) {
    OpenAndLoad();
    Panel()->m_JumpBtn->Press();
    // More than the single frame after which a skip that worked shows the success panel.
    StepFrames(3);
    EXPECT_TRUE(IsOpen(UIID::SmallGamePanel));
    EXPECT_FALSE(IsOpen(UIID::SuccessPanel));
    EXPECT_EQ(Record()->GetPassSmallGameCountByLevelNumber("7"), 0);
}

}  // namespace
