#include "game/levels/main_game_panel.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <optional>
#include <string>

#include "chat_level_fixture.h"
#include "engine/core/game_object.h"
#include "engine/io/player_prefs.h"
#include "engine/ui/canvas.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/ui/ui_id.h"
#include "game/levels/background_data.h"
#include "game/levels/chat_item_base.h"
#include "game/levels/chat_mgr.h"
#include "game/levels/chat_script.h"
#include "game/shell/record/game_data_handler.h"
#include "game/shell/ids/ui_id.h"
#include "support/saved_record.h"
#include "support/screen_rect.h"

using namespace Halvane::Game;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class MainGamePanelTest : public testing_support::ChatLevelTest {
  protected:
    void SetUp() override {
        ChatLevelTest::SetUp();
        UseLevels(Story(1));
        StandIn(testing_support::kLevelMapPath);
    }
    // Plays story `level` to its end by its first answers: a win.
    void Win() {
        // The 1.05 s after each tap goes just past the one-second pause. When this returns, the
        // end of play has been reported and the three seconds to the map have begun.
        TapAnswer(0);
        StepSeconds(1.05f);
        TapAnswer(0);
        StepSeconds(1.05f);
    }
    // The chat as a player sees it: its view fills the band between the top bar and the answers,
    // the live bubbles stack down the container in order, none over another and all inside it, and
    // the newest is in view.
    static void ExpectChatLaidOut() {
        // Half a unit of tolerance absorbs the rounding in the layout without letting a visible
        // gap or overlap through.
        constexpr float kSlack = 0.5f;
        // The screen is drawn once the canvases have laid out what this frame added.
        engine::Canvas::ForceUpdateCanvases();
        MainGamePanel* chat = Chat();
        engine::Transform* topBar = chat->transform()->Find("TopBar");
        ASSERT_NE(topBar, nullptr);
        const engine::Rect view = testing_support::ScreenRect(chat->m_ChatItemParentScrollRect->viewport.get());
        const engine::Rect bar = testing_support::ScreenRect(engine::AsRectTransform(topBar->gameObject()));
        const engine::Rect answers = testing_support::ScreenRect(chat->m_UserAnswerItemParent.get());
        // Screen y grows upwards here, so the top of the view has to meet the bottom of the bar,
        // and the bottom of the view the top of the answers.
        EXPECT_NEAR(view.yMax(), bar.yMin(), kSlack);
        EXPECT_NEAR(view.yMin(), answers.yMax(), kSlack);
        const engine::Rect container = testing_support::ScreenRect(chat->m_ChatItemParent.get());
        engine::GameObject* content = chat->m_ChatItemParent->gameObject();
        // Empty until the first live bubble has been seen, as that one has nothing above it to be
        // compared with.
        std::optional<engine::Rect> above;
        for (size_t i = 0; i < content->childCount(); ++i) {
            engine::GameObject* child = content->GetChild(i);
            // A bubble that was just removed, such as the typing one, can still be a child for the
            // rest of the frame and must not count as part of the column.
            if (child->IsDestroyed()) continue;
            SCOPED_TRACE("bubble " + std::to_string(i));
            const engine::Rect bubble = testing_support::ScreenRect(engine::AsRectTransform(child));
            EXPECT_GE(bubble.yMin(), container.yMin() - kSlack) << "inside the container";
            EXPECT_LE(bubble.yMax(), container.yMax() + kSlack);
            if (above) {
                EXPECT_LE(bubble.yMax(), above->yMin() + kSlack) << "below the one before";
            }
            above = bubble;
        }
        // After the loop this holds the newest bubble. A chat without any would make the checks
        // below meaningless, so it fails here.
        ASSERT_TRUE(above.has_value());
        // A steady gap under the newest message, whatever the chat holds.
        const engine::VerticalLayoutGroup* column = chat->m_ChatItemParentVLG.get();
        EXPECT_NEAR(above->yMin() - container.yMin(), static_cast<float>(column->padding.bottom) + 30, kSlack);
        EXPECT_GE(above->yMin(), view.yMin() - kSlack) << "the newest bubble is in view";
        EXPECT_LE(above->yMax(), view.yMax() + kSlack);
    }
    static float ChatHeight() { return Chat()->m_ChatItemParent->rect().height; }
    // An interstitial request under `tag` that reached the ad manager and passed its spacing.
    bool InterstitialAsked(const std::string& tag) {
        std::vector<testing_support::SentEvent> asked = analytics->Sent("s_ads_inter_cilck");
        return std::any_of(asked.begin(), asked.end(),
                           [&](const testing_support::SentEvent& e) { return e.label == tag; });
    }
};

TEST_F(MainGamePanelTest, TheOpenShowsThePartnerTheTitleAndTheOpeningMessageWithItsAnswers) {
    MainGamePanel* chat = OpenChat();
    ASSERT_NE(chat, nullptr);
    EXPECT_THAT(Bubbles(), ElementsAre("Hello?"));
    EXPECT_THAT(AnswerTexts(), ElementsAre("Hi!", "Go away"));
    EXPECT_EQ(chat->m_UserNameText->text, "Mara");
    EXPECT_EQ(chat->m_StateText->text, "Online");
    EXPECT_EQ(chat->m_StartIipImgText->text, "Story 1");
    EXPECT_TRUE(chat->m_StartTipImg->activeSelf());
    // Compared with the texture ChatMgr loads for the same name, so the check is on the picture
    // itself and not on a name kept by the panel.
    EXPECT_EQ(chat->m_HeadIconImg->texture, ChatMgr::S()->LoadTextureByName("head_mara"));
    ASSERT_NE(chat->m_UserHeadIcon, nullptr);
    EXPECT_EQ(chat->m_UserHeadIcon, ChatMgr::S()->LoadTextureByName("head_player"));
    EXPECT_FALSE(chat->m_LevelText->gameObject()->activeSelf()) << "the level shows in cheat mode only";
    EXPECT_FALSE(chat->m_MaskObj->activeSelf());
    ExpectChatLaidOut();
    EXPECT_EQ(Record().GetLevelEnterCount("1"), 1);
    // ElementsAre wants exactly these two in this order, so an additional report at the opening
    // would fail as well.
    EXPECT_THAT(analytics->Names(), ElementsAre("gt_start_play", "game_start"));
    EXPECT_EQ(analytics->Sent("gt_start_play")[0].Param("ectype_name"), "1");
    const testing_support::SentEvent start = analytics->Sent("game_start")[0];
    EXPECT_EQ(
        start.params,
        (Velorn::EventParams{{"start_type", "newGame"}, {"game_type", "mainGameLevel"}, {"game_id", "1"}}));
}

TEST_F(MainGamePanelTest, AnAnswerShowsThePlayersBubbleThenAfterTheTypingPauseTheReplyAndItsAnswers) {
    MainGamePanel* chat = OpenChat();
    TapAnswer(0);
    EXPECT_THAT(Bubbles(), ElementsAre("Hello?", "Hi!", "[typing]"));
    EXPECT_THAT(Answers(), IsEmpty()) << "the answers go in the frame of the tap";
    EXPECT_EQ(chat->m_StateText->text, "typing...");
    EXPECT_FALSE(chat->m_StartTipImg->activeSelf());
    ExpectChatLaidOut();
    // At 0.95 s the typing bubble is still there, and 0.1 s later, at 1.05 s, the reply has taken
    // its place; the pause therefore ends between the two.
    StepSeconds(0.95f);
    EXPECT_THAT(Bubbles(), ElementsAre("Hello?", "Hi!", "[typing]"));
    StepSeconds(0.1f);
    // One answer brings two messages, a text and a picture, and both arrive in the same go once
    // the typing bubble is gone.
    EXPECT_THAT(Bubbles(), ElementsAre("Hello?", "Hi!", "Look at this", "[picture]"));
    EXPECT_THAT(AnswerTexts(), ElementsAre("Lovely", "Boring"));
    EXPECT_EQ(chat->m_StateText->text, "Online");
    ExpectChatLaidOut();
    // Zero is the lower end of the scroll range, so the view has followed the newest message down.
    EXPECT_FLOAT_EQ(chat->m_ChatItemParentScrollRect->verticalNormalizedPosition(), 0);
}

// The ending of a won level in its order: the reports at once, and 3 s later "game_end" at the
// level won, then the level raised, then the map, then the pass count, then the chat closed.
TEST_F(MainGamePanelTest, AWonLevelEndsInOrderAfterThreeSeconds) {
    // The story set has to contain the level about to be played, so the story and the record are
    // changed together, before the chat opens.
    UseLevels(Story(5));
    Record().curLevel = 5;
    MainGamePanel* chat = OpenChat();
    Win();
    EXPECT_THAT(Bubbles(), ElementsAre("Hello?", "Hi!", "Look at this", "[picture]", "Lovely"))
        << "a winning answer shows no reply";
    ASSERT_EQ(analytics->Sent("gt_end_play").size(), 1u);
    const testing_support::SentEvent end = analytics->Sent("gt_end_play")[0];
    EXPECT_EQ(end.Param("ectype_name"), "5");
    EXPECT_EQ(end.Param("result"), "success");
    // Two waits of 1.05 s make 2.1 s of play, reported as 2 whole seconds.
    EXPECT_EQ(end.Value("duration"), 2);
    // The number in the name follows the level: level 5 gives 8, three more.
    EXPECT_EQ(analytics->Sent("w_key_behavior8").size(), 1u);
    EXPECT_TRUE(chat->m_MaskObj->activeSelf());
    EXPECT_TRUE(chat->WinFX->activeSelf());
    EXPECT_FALSE(chat->LoseFx->activeSelf());
    // Win has already used up the pause after the last answer, so this counts from the start of
    // the ending: nothing at 2.9 s, everything at 3.1 s.
    StepSeconds(2.9f);
    EXPECT_THAT(analytics->Sent("game_end"), IsEmpty());
    EXPECT_THAT(standIns, IsEmpty());
    StepSeconds(0.2f);
    ASSERT_EQ(analytics->Sent("game_end").size(), 1u);
    const testing_support::SentEvent gameEnd = analytics->Sent("game_end")[0];
    EXPECT_EQ(gameEnd.params, (Velorn::EventParams{{"start_type", "success"},
                                                   {"game_type", "mainGameLevel"},
                                                   {"game_id", "5"},
                                                   {"is_win", "true"},
                                                   {"end_type", "success"},
                                                   {"game_detail", "null"}}));
    EXPECT_EQ(gameEnd.levelThen, 5) << "sent before the level is raised";
    ASSERT_EQ(standIns.size(), 1u) << "the map opened";
    EXPECT_EQ(standIns[0].level, 6) << "after the level was raised";
    EXPECT_EQ(standIns[0].passes.count("5"), 0u) << "before the pass was counted";
    EXPECT_EQ(Record().GetLevelPassCount("5"), 1);
    EXPECT_EQ(Chat(), nullptr);
}

// The outcome is on disk as it is decided, not at the next timed save a minute later.
TEST_F(MainGamePanelTest, TheEndingOfAWonOrALostLevelWritesTheRecordAtOnce) {
    struct Case {
        const char* name;
        std::vector<size_t> answers;
        int level;
        nlohmann::json passes;
    };
    // A win takes the record to level 2 with one pass for "1"; a loss leaves level 1 and an empty
    // object. Entering is counted in both, as it happens at the opening.
    const Case cases[] = {{"won", {0, 0}, 2, {{"1", 1}}}, {"lost", {1}, 1, nlohmann::json::object()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one record, so the level and both counters are put back by hand before
        // each opening.
        Record().curLevel = 1;
        Record().levelPassDic.clear();
        Record().levelEnterDic.clear();
        OpenChat();
        for (size_t answer : c.answers) {
            TapAnswer(answer);
            StepSeconds(1.05f);
        }
        StepSeconds(2.9f);
        // Null stands for no saved record at all. This holds in the second case only because the
        // file of the first one is removed at the end of the loop.
        EXPECT_TRUE(testing_support::SavedPlayerRecord().is_null()) << "nothing is decided before the 3 s";
        StepSeconds(0.2f);
        nlohmann::json saved = testing_support::SavedPlayerRecord();
        EXPECT_EQ(saved["curLevel"], c.level);
        EXPECT_EQ(saved["levelPassDic"], c.passes);
        EXPECT_EQ(saved["levelEnterDic"], nlohmann::json({{"1", 1}}));
        // Closes the panel that either outcome may have opened, the failure panel or the map, so
        // the next case starts without it.
        Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::FaildPanel);
        Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::LevelPanelABTest);
        std::filesystem::remove(Halvane::Game::GameDataHandler::s_path());
        Step();
    }
}

TEST_F(MainGamePanelTest, ALevelAtTheTopOfIntEndsWithoutOverflowAndWraps) {
    // Asks ChatScript which story this level maps to, instead of writing the number here, so the
    // rows fit whatever level INT_MAX replays.
    UseLevels(Story(ChatScript::StoryOfLevel(INT_MAX)));
    Record().curLevel = INT_MAX;
    OpenChat();
    Win();
    // 2147483650 is INT_MAX + 3, more than an int can hold, so the sum must be made in a wider
    // type to come out right.
    EXPECT_EQ(analytics->Sent("w_key_behavior2147483650").size(), 1u);
    StepSeconds(3.1f);
    // One more than INT_MAX does not exist as an int; the level has to go back to 1 without that
    // sum ever being made in one.
    EXPECT_EQ(Record().curLevel, 1);
}

TEST_F(MainGamePanelTest, AnAnswerThatJumpsToNoRowOfItsStoryIsAnErrorLineNamingStoryRowAndId) {
    // Row 101 leads to the answer in row 102, and that one points to 777, an id that none of the
    // rows has.
    UseLevels({{"100", "1", "head_player", "", "Lost thread", "", "", ""},
               {"101", "1", "head_mara", "Mara", "", "Hello?", "", "102"},
               {"102", "1", "", "", "", "Hi!", "", "777"}});
    MainGamePanel* chat = OpenChat();
    TapAnswer(0);
    StepSeconds(1.05f);
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Story 1: the answer 102 jumps to \"777\", which is no row of the story"));
    // The typing bubble is gone although no reply came, and the player's own answer stays in the
    // chat.
    EXPECT_THAT(Bubbles(), ElementsAre("Hello?", "Hi!"));
    EXPECT_EQ(Chat(), chat) << "the chat stays, with its again button to go on";
}

TEST_F(MainGamePanelTest, ALostLevelOpensTheFailurePanelAndLeavesTheRecordAlone) {
    MainGamePanel* chat = OpenChat();
    TapAnswer(1);
    StepSeconds(1.05f);
    EXPECT_THAT(Bubbles(), ElementsAre("Hello?", "Go away"));
    EXPECT_EQ(analytics->Sent("gt_end_play")[0].Param("result"), "fail");
    EXPECT_TRUE(chat->LoseFx->activeSelf());
    StepSeconds(3);
    EXPECT_EQ(Chat(), nullptr);
    EXPECT_TRUE(IsOpen(UIID::FaildPanel));
    EXPECT_THAT(standIns, IsEmpty());
    EXPECT_EQ(Record().curLevel, 1);
    EXPECT_THAT(Record().levelPassDic, IsEmpty());
    for (const testing_support::SentEvent& e : analytics->Sent("game_end"))
        EXPECT_EQ(e.Param("is_win"), "false") << "only the failure panel reports the loss";
}

TEST_F(MainGamePanelTest, AWinAtTheLastLevelWrapsToLevelOneAndClearsThePassRecords) {
    // 128 is 65 + 63, so story 63 is the one to supply for this level.
    UseLevels(Story(63));
    Record().curLevel = 128;
    // An older pass that the wrap has to wipe out; without it the empty list at the map would
    // prove nothing.
    Record().UpdateLevelPassCount("7", 1);
    OpenChat();
    EXPECT_THAT(Bubbles(), ElementsAre("Hello?")) << "level 128 plays story 63";
    EXPECT_EQ(Record().GetLevelEnterCount("128"), 1);
    Win();
    StepSeconds(3.1f);
    EXPECT_EQ(Record().curLevel, 1);
    ASSERT_EQ(standIns.size(), 1u);
    EXPECT_EQ(standIns[0].level, 1);
    EXPECT_THAT(standIns[0].passes, IsEmpty());
    // The passes are cleared before the map opens and the win is counted after it, so the pass of
    // level 128 itself outlives the clearing.
    EXPECT_EQ(Record().levelPassDic, (std::map<std::string, int>{{"128", 1}}));
}

TEST_F(MainGamePanelTest, LevelsAboveSixtyFiveReplayTheStoryOfTheLevelModSixtyFive) {
    // 66 mod 65 is 1, so the story 1 from SetUp is enough. The entry count and the report still
    // use 66, the level really played.
    Record().curLevel = 66;
    OpenChat();
    EXPECT_THAT(Bubbles(), ElementsAre("Hello?"));
    EXPECT_EQ(Record().GetLevelEnterCount("66"), 1);
    EXPECT_EQ(analytics->Sent("gt_start_play")[0].Param("ectype_name"), "66");
}

// Without a ready interstitial an organic player gets neither toast nor ad; a non-organic one gets
// the ad request without a toast; the cheat flag skips it.
TEST_F(MainGamePanelTest, TheEndingsInterstitialFollowsThePlayersKindAndTheCheatFlag) {
    struct Case {
        bool nonOrganic;
        bool cheat;
        bool asked;
    };
    for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
        SCOPED_TRACE(std::to_string(c.nonOrganic) + std::to_string(c.cheat));
        // The win of the previous case raised the level to 2, and just story 1 is loaded, so it
        // goes back to 1.
        Record().curLevel = 1;
        NonOrganic(c.nonOrganic);
        Cheat(c.cheat);
        // Old log lines and requests would otherwise answer for this case: the second case does
        // ask for an ad, and the third must not.
        log().Clear();
        analytics->Clear();
        OpenChat();
        Win();
        EXPECT_FALSE(IsOpen(Velorn::EngineUI::FloatMessagePanel));
        // Right after the win no ad has been asked for; the request belongs to the end of the
        // three seconds.
        EXPECT_FALSE(InterstitialAsked("MainGameSuccess"));
        StepSeconds(3.1f);
        EXPECT_EQ(InterstitialAsked("MainGameSuccess"), c.asked);
        Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::LevelPanelABTest);
        Step();
    }
}

TEST_F(MainGamePanelTest, TheAgainButtonReportsTheQuitAndReplaysTheLevelInAFreshPanel) {
    // Level 2 is the lowest that will do here, because at level 1 the again button asks for no ad.
    UseLevels(Story(2));
    Record().curLevel = 2;
    NonOrganic(true);
    MainGamePanel* first = OpenChat();
    TapAnswer(0);
    StepSeconds(125);
    // The request and the quit report are checked before the next step, so both must be sent by
    // the press itself; the new panel is looked for a frame later.
    first->m_AgainBtn->Press();
    EXPECT_TRUE(InterstitialAsked("MainGamePanel_Again")) << "at once for a non-organic player";
    ASSERT_EQ(analytics->Sent("gt_end_play").size(), 1u);
    EXPECT_EQ(analytics->Sent("gt_end_play")[0].Param("result"), "uncompleted");
    EXPECT_EQ(analytics->Sent("gt_end_play")[0].Value("duration"), 5) << "2 min 5 s report their 5 s";
    Step();
    MainGamePanel* second = Chat();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_THAT(Bubbles(), ElementsAre("Hello?"));
    // A replay counts as another entry, so the level now has 2, while the level number stays as it
    // was.
    EXPECT_EQ(Record().GetLevelEnterCount("2"), 2);
    EXPECT_EQ(analytics->Sent("game_start").size(), 2u);
    EXPECT_EQ(analytics->Sent("gt_start_play").size(), 2u);
    EXPECT_EQ(Record().curLevel, 2);
}

TEST_F(MainGamePanelTest, TheAgainButtonAtLevelOneAsksForNoAd) {
    // A non-organic player would get the ad at a higher level, so its absence is due to the level
    // alone.
    NonOrganic(true);
    OpenChat()->m_AgainBtn->Press();
    Step();
    EXPECT_FALSE(InterstitialAsked("MainGamePanel_Again"));
    EXPECT_NE(Chat(), nullptr);
}

TEST_F(MainGamePanelTest, WithTheCheatFlagTheSettingsButtonWinsAndTheLevelShows) {
    Cheat(true);
    MainGamePanel* chat = OpenChat();
    EXPECT_TRUE(chat->m_LevelText->gameObject()->activeSelf());
    EXPECT_EQ(chat->m_LevelText->text, "1");
    chat->m_SettingBtn->Press();
    // No answer was tapped, so there is no typing pause to wait for: the press starts the ending,
    // and 3.1 s cover it.
    StepSeconds(3.1f);
    EXPECT_EQ(Record().curLevel, 2);
    EXPECT_EQ(standIns.size(), 1u);
}

TEST_F(MainGamePanelTest, WithoutTheCheatFlagTheSettingsButtonOpensTheSettings) {
    StandIn(testing_support::kSettingPanelPath);
    OpenChat()->m_SettingBtn->Press();
    // One entry, and it is the settings panel, so without the flag the button did not start an
    // ending that leads to the map.
    ASSERT_EQ(standIns.size(), 1u);
    EXPECT_EQ(standIns[0].path, testing_support::kSettingPanelPath);
}

// The title card covers the chat only while the level begins: it leaves by itself, also when the
// settings opened over the chat during its show keep the player from answering.
TEST_F(MainGamePanelTest, TheTitleCardLeavesByItselfThreeSecondsAfterTheOpenWithoutAnAnswer) {
    StandIn(testing_support::kSettingPanelPath);
    MainGamePanel* chat = OpenChat();
    chat->m_SettingBtn->Press();
    // The card's time goes on under the settings: 1 s here and 1.9 s after closing make 2.9 s, and
    // the last 0.2 s pass the three seconds.
    StepSeconds(1);
    Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::SettingPanel);
    StepSeconds(1.9f);
    EXPECT_TRUE(chat->m_StartTipImg->activeSelf()) << "still sliding out after 2.9 s";
    StepSeconds(0.2f);
    EXPECT_FALSE(chat->m_StartTipImg->activeSelf());
    EXPECT_THAT(AnswerTexts(), ElementsAre("Hi!", "Go away")) << "nothing else changed";
}

TEST_F(MainGamePanelTest, TheReviewPanelOpensAtLevelThreeOnEveryOpenUntilThePlayerWasAsked) {
    UseLevels(Story(3));
    Record().curLevel = 3;
    StandIn(testing_support::kReviewPanelPath);
    // Asks for Chat() on each call, since each replay puts a new panel in place of the one whose
    // button was pressed.
    auto again = [] {
        Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::ReviewPanel);
        Chat()->m_AgainBtn->Press();
        Step();
    };
    OpenChat();
    again();
    EXPECT_EQ(standIns.size(), 2u);
    engine::PlayerPrefs::SetInt("HasRate", 1);
    again();
    EXPECT_EQ(standIns.size(), 2u);
}

TEST_F(MainGamePanelTest, AnOpeningMessageThatWinsEndsTheLevelRightAfterItIsShown) {
    // The last field of the opening row holds "1", an outcome instead of a row to go on to, so the
    // message itself wins the level.
    UseLevels({{"100", "1", "head_player", "", "Short", "", "", ""},
               {"101", "1", "head_mara", "Mara", "", "You win!", "", "1"}});
    MainGamePanel* chat = OpenChat();
    EXPECT_THAT(Bubbles(), ElementsAre("You win!"));
    EXPECT_THAT(Answers(), IsEmpty());
    EXPECT_TRUE(chat->m_MaskObj->activeSelf());
    // Counted from the opening: the message is shown at once, without a typing pause, so the
    // ending begins with it.
    StepSeconds(3.1f);
    EXPECT_EQ(Record().curLevel, 2);
}

TEST_F(MainGamePanelTest, AMessageWithoutAnswersLeavesTheAgainButtonToGoOn) {
    UseLevels({{"100", "1", "head_player", "", "Stuck", "", "", ""},
               {"101", "1", "head_mara", "Mara", "", "Well?", "", ""}});
    MainGamePanel* chat = OpenChat();
    // The opening row has an empty last field, so there is nowhere to go on to; this is logged
    // once and no answers are made.
    EXPECT_EQ(log().Count("跳转ID为null:"), 1u);
    EXPECT_THAT(Answers(), IsEmpty());
    chat->m_AgainBtn->Press();
    Step();
    EXPECT_NE(Chat(), nullptr);
    EXPECT_NE(Chat(), chat);
}

TEST_F(MainGamePanelTest, ALevelWithoutAScriptShowsNothingAndStillOpensAndReplays) {
    struct Case {
        const char* what;
        Rows rows;
        bool titled;
    };
    // The levels table holds rows, but none (or only the title) of the level played.
    const Case cases[] = {
        {"no rows of its own", Story(2), false},
        {"only its title row", {{"100", "1", "head_player", "", "Alone", "", "", ""}}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        analytics->Clear();
        UseLevels(c.rows);
        MainGamePanel* chat = OpenChat();
        ASSERT_NE(chat, nullptr);
        EXPECT_THAT(Bubbles(), IsEmpty());
        EXPECT_THAT(Answers(), IsEmpty());
        // This report depends on the title row, so it is missing when the level has no rows at
        // all. The game_start below is sent either way.
        EXPECT_EQ(analytics->Sent("gt_start_play").size(), c.titled ? 1u : 0u);
        EXPECT_EQ(analytics->Sent("game_start").size(), 1u);
        // Without a single bubble the container still keeps a height of 30 and does not shrink to
        // nothing.
        EXPECT_FLOAT_EQ(ChatHeight(), 30);
        chat->m_AgainBtn->Press();
        Step();
        ASSERT_NE(Chat(), nullptr);
        // The replay left a panel open; closing it lets the next case open a new one with its own
        // rows.
        Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::MainGamePanel);
        Step();
    }
}

TEST_F(MainGamePanelTest,
       TheTapHintShowsFiveSecondsAfterTheOpenReturnsTwoSecondsAfterItHidesAndTheFirstTapEndsIt) {
    MainGamePanel* chat = OpenChat();
    // In seconds since the opening, the checks fall at 4.9, 5.1, 7.0, 7.2, 9.0 and 9.3: the hint
    // comes at 5, goes soon after 7 and is back soon after 9.
    StepSeconds(4.9f);
    EXPECT_FALSE(chat->m_GuideObj->activeSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(chat->m_GuideObj->activeSelf());
    // It rests for ShowTime (1 s), then moves down and hides itself 1 s later.
    StepSeconds(1.9f);
    EXPECT_TRUE(chat->m_GuideObj->activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(chat->m_GuideObj->activeSelf());
    StepSeconds(1.8f);
    EXPECT_FALSE(chat->m_GuideObj->activeSelf());
    StepSeconds(0.3f);
    EXPECT_TRUE(chat->m_GuideObj->activeSelf());
    TapAnswer(0);
    EXPECT_FALSE(chat->m_GuideObj->activeSelf());
    // Hiding the hint would not be enough, as its timer would bring it back two seconds later; the
    // tap has to disconnect that too.
    EXPECT_FALSE(chat->m_GuideTimer.Connected());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("m_IsShowGuideInFirstSceneKey", -1), 0);
    chat->m_AgainBtn->Press();
    Step();
    // Six seconds pass the five after which a new panel would show the hint, so it is the stored
    // value that holds it back.
    StepSeconds(6);
    EXPECT_FALSE(Chat()->m_GuideObj->activeSelf()) << "never again once the player answered";
}

TEST_F(MainGamePanelTest, AHintTimerOfAClosedPanelDoesNothing) {
    OpenChat();
    Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::MainGamePanel);
    // Runs past the moment the hint was due, with the panel gone; the timer must neither touch it
    // nor bring it back.
    StepSeconds(6);
    EXPECT_EQ(Chat(), nullptr);
}

TEST_F(MainGamePanelTest, APanelClosedIntoTheCacheBeforeItsHintIsDueNeverShowsIt) {
    // With the short cache the panel outlives its closing, so a timer left running would still
    // find an object to show the hint on.
    Velorn::UIMgr::S()->ShortCachePanel(UIID::MainGamePanel);
    // A Ref and not a plain pointer, because the test asks after the closing whether the object
    // still exists.
    engine::Ref<MainGamePanel> chat = OpenChat();
    StepSeconds(3);
    Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::MainGamePanel);
    StepSeconds(2.5f);  // past the hint's five seconds, before it would have hidden itself again
    ASSERT_TRUE(chat) << "the closed panel waits in the cache";
    EXPECT_FALSE(chat->m_GuideObj->activeSelf());
}

TEST_F(MainGamePanelTest, ClosingThePanelStopsItsReplyAndItsEnding) {
    OpenChat();
    TapAnswer(1);
    StepSeconds(1.05f);
    ASSERT_EQ(analytics->Sent("gt_end_play").size(), 1u) << "the ending has started";
    Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::MainGamePanel);
    // Longer than the three seconds of the ending, so a failure panel would be open by now if
    // closing had not stopped it.
    StepSeconds(3.5f);
    EXPECT_FALSE(IsOpen(UIID::FaildPanel));
    OpenChat();
    // The second half closes the chat within the typing pause, so here it is the reply that must
    // not arrive; 1.5 s reach past the time it was due.
    TapAnswer(0);
    Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::MainGamePanel);
    StepSeconds(1.5f);
    EXPECT_EQ(Chat(), nullptr);
}

TEST_F(MainGamePanelTest, QuittingWhileTheChatIsOpenReportsTheLevelUncompleted) {
    OpenChat();
    // Sends the event that announces the quit instead of ending the program, so the report can
    // still be read afterwards.
    Velorn::EventSystem::S()->Send(Velorn::EngineEventID::OnApplicationQuit);
    ASSERT_EQ(analytics->Sent("gt_end_play").size(), 1u);
    EXPECT_EQ(analytics->Sent("gt_end_play")[0].Param("result"), "uncompleted");
    EXPECT_EQ(analytics->Sent("gt_end_play")[0].Param("ectype_name"), "1");
}

TEST_F(MainGamePanelTest, TheChatBackgroundIsTheRecordsNumberedPictureOrNone) {
    const std::shared_ptr<BackgroundData> data = BackgroundData::Load();
    // The test picks picture number 2, so there have to be at least two.
    ASSERT_GE(data->m_BackGroundImgs.size(), 2u);
    EXPECT_FALSE(OpenChat()->m_BackgroundImg->gameObject()->activeSelf());
    Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::MainGamePanel);
    Step();
    Record().SetCurrentBackground(2);
    MainGamePanel* chat = OpenChat();
    EXPECT_TRUE(chat->m_BackgroundImg->gameObject()->activeSelf());
    // The record counts pictures from 1, so number 2 is the entry at index 1. A record with no
    // picture chosen keeps the background object inactive, as checked at the first opening.
    EXPECT_EQ(chat->m_BackgroundImg->sprite, data->m_BackGroundImgs[1]);
}

}  // namespace
