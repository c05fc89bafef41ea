/*
 * Plays the wooden-block mode and checks what its main panel shows and does: the hourglass and its
 * markers, the chest countdown, the lessons, and the back and store buttons. Most tests start the
 * mode, change the score, the record or the controller's state, step the virtual clock, and then
 * read the panel's widgets and the open panels. A saved score is put into the record before
 * StartMode, since the panel sets itself up from it. Checks on delays stand shortly before and
 * after the expected moment, so the frame lengths and sums of the steps matter.
 */
#include "game/woodblock/wood_main_panel.h"

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "framework/core/events/event_system.h"
#include "framework/tables/td_language_table.h"
#include "game/shell/ids/event_id.h"
#include "game/woodblock/treasure_chest_data_mgr.h"
#include "game/woodblock/wood_game_scene.h"
#include "wood_hud_fixture.h"

using namespace woodblock_testing;
using Halvane::Game::EventID;
using Halvane::Game::UIID;

namespace {

// A third of the hourglass's cycle: the expected step numbers are the score modulo 3000, divided
// by 1000.
constexpr int kStep = 1000;

TEST(WoodHourglass, StepsAndFiringFollowTheScore) {
    struct Case {
        int last, score;
        bool fires;
        int steps;
    };
    // 3050 leaves 50 after a full cycle, so the step is 0 although a boundary was crossed; 4990
    // leaves 1990, which is step 1. The expected firing follows the thousands of the two scores:
    // 1500 to 3600 goes from 1 to 3 and fires, 4200 to 4990 stays at 4 and does not.
    const Case cases[] = {
        {999, 1000, true, 1},  {0, 999, false, 0},    {1000, 1999, false, 1}, {2950, 3050, true, 0},
        {1500, 3600, true, 0}, {2999, 3000, true, 0}, {0, 0, false, 0},       {4200, 4990, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.last) + " -> " + std::to_string(c.score));
        EXPECT_EQ(WoodMainPanel::HourglassFires(c.last, c.score, kStep), c.fires);
        EXPECT_EQ(WoodMainPanel::HourglassSteps(c.score, kStep), c.steps);
    }
}

class WoodMainPanelTest : public WoodHudTest {
  protected:
    // Two texts in a row belong to each step, so index 0 is the first step's marker and index 4
    // the third's.
    std::vector<std::string> Markers() {
        std::vector<std::string> texts;
        for (const auto& text : hud().m_SandTxt)
            texts.push_back(text->text);
        return texts;
    }
    std::vector<bool> Sand() {
        std::vector<bool> on;
        for (const auto& toggle : hud().m_SandToggles)
            on.push_back(toggle->isOn());
        return on;
    }
    // Joins the two time texts with a colon; while both are blank the result is ":".
    std::string ChestTime() {
        return hud().m_MainChestBtn->m_TimeText[0]->text + ":" + hud().m_MainChestBtn->m_TimeText[1]->text;
    }
};

TEST_F(WoodMainPanelTest, TheMarkersShowTheThreeStepsOfTheScoresCycle) {
    StartMode();
    struct Case {
        int score;
        std::string first, second, third;
    };
    // The scores lie on both sides of a cycle's end: 2999 still shows 1000 to 3000, while 3000
    // already shows the next three steps. 4200 is 1200 into the second cycle, so its markers start
    // at 4000.
    for (const Case& c : {Case{4200, "4000", "5000", "6000"}, Case{0, "1000", "2000", "3000"},
                          Case{2999, "1000", "2000", "3000"}, Case{3000, "4000", "5000", "6000"}}) {
        SCOPED_TRACE(c.score);
        hud().ResetSandTxt(c.score);
        EXPECT_EQ(Markers(),
                  (std::vector<std::string>{c.first, c.first, c.second, c.second, c.third, c.third}));
    }
}

TEST_F(WoodMainPanelTest, ASavedScoreSetsTheHourglassUpWithoutOpeningItsPanel) {
    record().curScore = 2950;
    StartMode();
    EXPECT_FLOAT_EQ(hud().m_HourglassSlider->value(), 2950.0f / 3000.0f);
    // 2950 has passed 1000 and 2000 but not 3000, so two of the three toggles are on.
    EXPECT_EQ(Sand(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Markers()[4], "3000");
    EXPECT_EQ(hud().m_ScoreTxt[0]->text, "2950");
    // A second is longer than the delay after which the hourglass panel opens following a drop, so
    // a late opening would be caught too.
    StepSeconds(1);
    EXPECT_FALSE(IsOpen(UIID::SandglassPanel));
    EXPECT_EQ(State(), "Game");
}

TEST_F(WoodMainPanelTest, ADropThatReachesTheNextStepHoldsTheBoardAndOpensTheHourglassPanel) {
    record().curScore = 2950;
    StartMode();
    std::vector<std::string> board = kEmptyBoard;
    // The last text row is y = 0 and its only gap is at x = 9, so the single block dropped on {9,
    // 0} completes the row.
    board[9] = "#########.";
    Deal(board, {kOne, kBar3, {}});
    DragToCell(0, {9, 0});  // 10 + 100 for the row: 3060
    EXPECT_EQ(hud().m_ScoreTxt[0]->text, "3060");
    // 3060 leaves 60 in the new cycle, less than one step, so all three toggles go off and the
    // first marker moves on to 4000.
    EXPECT_EQ(Sand(), (std::vector<bool>{false, false, false})) << "the new cycle's first step";
    EXPECT_EQ(Markers()[0], "4000");
    Step();
    EXPECT_EQ(State(), "Wait");
    // 0.5 s ends before the 0.7 s delay and the next 0.3 s goes past it, so the two checks enclose
    // the moment of opening.
    StepSeconds(0.5f);
    EXPECT_FALSE(IsOpen(UIID::SandglassPanel)) << "a drop that cleared lines opens it after 0.7 s";
    StepSeconds(0.3f);
    ASSERT_TRUE(IsOpen(UIID::SandglassPanel));
    EXPECT_EQ(testing_support::ArgText(StandIn(UIID::SandglassPanel)->lastArgs), "0");
}

TEST_F(WoodMainPanelTest, AGameOverEmptiesTheHourglassAndOpensNothing) {
    record().curScore = 2500;
    StartMode();
    // The event is sent by hand with three zeros, which takes the panel from 2500 to an empty
    // hourglass without playing a board to its loss.
    Velorn::EventSystem::S()->Send(EventID::OnEliminateBlocks, engine::ObjectArray{0, 0, 0});
    StepSeconds(1);
    EXPECT_FLOAT_EQ(hud().m_HourglassSlider->value(), 0);
    EXPECT_EQ(Sand(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Markers()[0], "1000");
    EXPECT_FALSE(IsOpen(UIID::SandglassPanel));
}

TEST_F(WoodMainPanelTest, TheCountdownCutStepsDownAndEndsAtTheTargetNeverBelowZero) {
    StartMode();
    // The board waits, so that a countdown at 0 opens no chest here.
    ctrl().ChangeFsmState(WoodenCtrlFsmState::Wait, nullptr);
    Step();
    auto* chest = Halvane::Game::TreasureChestDataMgr::S();
    struct Case {
        int countdown, cut;
        // When the cut ends, what the chest button shows just before, and the countdown after it.
        float endsAt;
        std::string shownBeforeEnd;
        int after;
    };
    // In the first case the shown time goes 100, 67, 34, 1, hence "00:01" just before the end. The
    // cut of 300 is larger than what is left, so the length of the countdown, 100, sets the
    // duration.
    const Case cases[] = {
        // 100 s: three steps of 33 s from 1.3 s, the end at 1.3 + 100 * 0.01 / 23 s.
        {100, 300, 1.3f + 1.0f / 23, "00:01", 0},
        // Under 33 s: no steps, the value jumps at the end.
        {1000, 20, 1.3f + 0.2f / 23, ":", 980},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut);
        chest->m_LeftCountDown = c.countdown;
        // The chest's own clock stands still, so that only the cut moves the countdown.
        chest->IsOver(true);
        // Blank texts make any write by the cut visible: as long as ChestTime() is ":", nothing
        // has been shown.
        hud().m_MainChestBtn->m_TimeText[0]->text = "";
        hud().m_MainChestBtn->m_TimeText[1]->text = "";
        Velorn::EventSystem::S()->Send(EventID::OnReduceTimeCountDown, engine::ObjectArray{c.cut});
        EXPECT_TRUE(hud().isAnimaTime);
        EXPECT_TRUE(hud().m_Fxs[0]->activeSelf()) << "the effect of the current step";
        // Frames of 1 ms are needed because the second cut ends only about 9 ms after 1.3 s (0.2 /
        // 23).
        StepSeconds(1.2f, 0.001f);
        EXPECT_EQ(ChestTime(), ":") << "nothing before 1.3 s";
        // Stops 4 ms before the end; the 8 ms stepped further down then carry the clock 4 ms past
        // it.
        StepSeconds(c.endsAt - 1.2f - 0.004f, 0.001f);
        EXPECT_EQ(ChestTime(), c.shownBeforeEnd);
        // The steps change only the shown text; the real countdown keeps its old value until the
        // cut ends.
        EXPECT_EQ(chest->m_LeftCountDown, c.countdown);
        EXPECT_TRUE(hud().isAnimaTime);
        StepSeconds(0.008f, 0.001f);
        // 100 - 300 stops at 0, and 1000 - 20 gives 980.
        EXPECT_EQ(chest->m_LeftCountDown, c.after);
        EXPECT_FALSE(hud().isAnimaTime);
    }
}

TEST_F(WoodMainPanelTest, TheChestAndHourglassLessonEndsAfterTwoTapsWithNineOfEachProp) {
    StartMode(4, 0);
    const std::string chestHint = Velorn::TDLanguageTable::Get("Guid_TreasureChests");
    ASSERT_NE(chestHint, "Guid_TreasureChests") << "the key is in the shipped language";
    EXPECT_EQ(hud().m_GuidText->text, chestHint);
    EXPECT_TRUE(hud().m_GuidMask->gameObject()->activeSelf());
    EXPECT_EQ(hud().m_MainChestBtn->transform()->parent(), hud().m_GuidMask.get()) << "lifted above the mask";
    EXPECT_TRUE(hud().m_GuidObject[1]->activeSelf());
    // Kept before the first tap, as both the chest button and the hourglass slider must be back
    // under this parent when their part of the lesson is over.
    engine::Transform* chestHome = hud().m_GuidObject[1]->transform();

    // The first tap moves only the sub-step from 0 to 1; the second ends the lesson, raising
    // guidNum to 5 and setting the sub-step back to 0.
    TapScreen();
    EXPECT_EQ(record().sonGuidNum, 1);
    EXPECT_EQ(hud().m_GuidText->text, Velorn::TDLanguageTable::Get("Guid_ReduceTime"));
    EXPECT_EQ(hud().m_MainChestBtn->transform()->parent(), chestHome) << "back under its own parent";
    EXPECT_EQ(hud().m_HourglassSlider->transform()->parent(), hud().m_GuidMask.get());

    TapScreen();
    EXPECT_EQ(record().guidNum, 5);
    EXPECT_EQ(record().sonGuidNum, 0);
    EXPECT_EQ(record().bomCount, 9);
    EXPECT_EQ(record().rotateCount, 9);
    EXPECT_EQ(record().clearerCount, 9);
    EXPECT_EQ(hud().m_MainBombBtn->m_PopCount->text, "9");
    EXPECT_FALSE(hud().m_GuidMask->gameObject()->activeSelf());
    EXPECT_FALSE(hud().m_GuidImage->gameObject()->activeSelf());
    EXPECT_EQ(hud().m_HourglassSlider->transform()->parent(), chestHome);
    Step();
    EXPECT_EQ(State(), "Game");
    // One more tap after the end shows that the lesson has stopped listening: a tap that still
    // counted could move guidNum past 5.
    TapScreen();
    EXPECT_EQ(record().guidNum, 5) << "taps no longer count";

    // Restart forgets what is in memory, so both values below come from the data folder.
    Restart();
    EXPECT_EQ(record().guidNum, 5) << "the end of the tutorial is saved";
    EXPECT_EQ(record().clearerCount, 9);
}

TEST_F(WoodMainPanelTest, TheFirstStepsShowTheirWordsAndTheHandAndKeepThePropsHidden) {
    struct Case {
        int g, s;
        const char* key;
        bool hand;
        bool props;
    };
    // 0/0 and 0/1 share their words and differ only in the hand; of these four, only 3/1 shows the
    // props.
    const Case cases[] = {
        {0, 0, "Guid_DragAndPlace", true, false},
        {0, 1, "Guid_DragAndPlace", false, false},
        {1, 0, "Guid_MoreSquaresEliminated", true, false},
        {3, 1, "Guid_Spin", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.g) + "/" + std::to_string(c.s));
        StartMode(c.g, 0);
        // The sub-step is written straight into the record and the panel told to read it again,
        // which reaches 0/1 and 3/1 without playing the moves before them.
        record().sonGuidNum = c.s;
        hud().ResetByGuid();
        EXPECT_EQ(hud().m_GuidText->text, Velorn::TDLanguageTable::Get(c.key));
        EXPECT_EQ(hud().m_GuidHand->gameObject()->activeSelf(), c.hand);
        EXPECT_EQ(hud().m_GuidObject[0]->activeSelf(), c.props);
        EXPECT_FALSE(hud().m_GuidObject[1]->activeSelf());
        // Each case needs a scene of its own, since the next round calls StartMode again.
        Restart();
    }
}

TEST_F(WoodMainPanelTest, TheBackButtonLeavesOnlyFromPlay) {
    StartMode();
    ctrl().ChangeFsmState(WoodenCtrlFsmState::Wait, nullptr);
    StepFrames(2);
    EXPECT_FALSE(hud().m_BackBtn->interactable());
    // Switched on by force, because a disabled button ignores the click and the test would never
    // reach the panel's own check of the state.
    hud().m_BackBtn->interactable(true);
    Tap(hud().m_BackBtn.get());
    Step();
    EXPECT_TRUE(engine::SceneManager::GetSceneByName(Halvane::Game::WoodGameSceneName())) << "inert in Wait";

    ctrl().ChangeFsmState(WoodenCtrlFsmState::Game, nullptr);
    StepFrames(2);
    EXPECT_TRUE(hud().m_BackBtn->interactable());
    // Set before the tap, since the exit event carries the coin count at the moment of leaving.
    Coins() = 42;
    Tap(hud().m_BackBtn.get());
    StepFrames(3);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName(Halvane::Game::WoodGameSceneName()));
    EXPECT_TRUE(IsOpen(UIID::LevelPanelABTest));
    EXPECT_EQ(analytics->LastParams("c_exit_woodgame"), (Velorn::EventParams{{"item_treasure", "42"}}));
}

TEST_F(WoodMainPanelTest, TheStoreButtonHoldsTheBoardAndOpensTheStore) {
    StartMode();
    Tap(hud().m_StoreBtn.get());
    Step();
    EXPECT_TRUE(IsOpen(UIID::PopStorePanel));
    // The state is read after one frame, with the store already open, so the board is held while
    // the store is up.
    EXPECT_EQ(State(), "Wait");
    EXPECT_FALSE(hud().m_GuidHand->gameObject()->activeSelf());
}

}  // namespace
