/*
 * Drives the sandglass panel through its buttons and checks the cut it sends with
 * OnReduceTimeCountDown, the texts and buttons it shows, and what it reports to analytics.
 * OpenWith sets the countdown, picks the random draw and opens the panel with the board in Wait. A
 * press then goes out as an event payload, which the fixture records for Payloads, and the panel's
 * closing takes a few frames. Cuts and countdowns are in seconds, while the button texts are in
 * minutes. The mode must be started before a panel is opened, which SetUp does.
 */
#include "game/woodblock/sandglass_panel.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/shell/ids/event_id.h"
#include "game/woodblock/treasure_chest_data_mgr.h"
#include "wood_panel_fixture.h"

using Halvane::Game::EventID;
using Halvane::Game::SandglassPanel;
using Halvane::Game::TreasureChestDataMgr;
using Halvane::Game::UIID;

namespace {

enum class Offer { Video, Free };

class SandglassPanelTest : public woodblock_testing::WoodPanelTest {
  protected:
    void SetUp() override {
        WoodPanelTest::SetUp();
        // Step 8 lies outside the steps 5 to 7 that a later test sets for the tutorial offer, so
        // the other tests get the drawn offer.
        StartMode(/*guidNum=*/8);
        // Listening begins after the mode has started, so the recorded payloads hold just what a
        // test itself causes.
        Listen(EventID::OnReduceTimeCountDown);
        Listen(EventID::OnGuidPuss);
    }
    // Seeds the engine's generator so that the panel's draw makes that offer, and opens the panel
    // as the display does, with the board waiting.
    SandglassPanel* OpenWith(Offer offer, int countdown = 3000, int sandStep = 0) {
        // Set before the panel opens, because the cuts are limited by the countdown at that time.
        TreasureChestDataMgr::S()->m_LeftCountDown = countdown;
        for (int seed = 1;; ++seed) {
            engine::Random::InitState(seed);
            const int draw = engine::Random::Range(0, 100);
            // A draw of 21 or more means the video offer and 20 or less the free one, so a draw of
            // exactly 20 counts as Free.
            if ((draw > 20) == (offer == Offer::Video)) {
                // The trial draw has moved the generator on, so the same seed is set again and the
                // panel's draw repeats the value just tested. Another draw made between here and
                // the panel's own would change the offer.
                engine::Random::InitState(seed);
                break;
            }
        }
        ctrl().ChangeFsmState(WoodenCtrlFsmState::Wait, nullptr);
        return Open<SandglassPanel>(UIID::SandglassPanel, engine::ObjectArray{sandStep});
    }
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button->gameObject()->activeSelf();
    }
    // Gives the parameters of the latest report, or an empty list if none was sent. Tests that
    // index the result rely on a press having come first.
    Velorn::EventParams Trig() {
        std::vector<Velorn::EventParams> sent = analytics->ParamsOf("w_hourglass_trig");
        return sent.empty() ? Velorn::EventParams{} : sent.back();
    }
};

// The text is the whole minutes plus one, so 1799 s gives 29 + 1 = 30 and 1800 s gives 30 + 1 =
// 31. Even 0 s reads as one minute.
TEST_F(SandglassPanelTest, CutTextsCountWholeMinutesUp) {
    const std::pair<int, const char*> cases[] = {
        {1800, "-31m"}, {1799, "-30m"}, {0, "-1m"}, {59, "-1m"}, {60, "-2m"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(SandglassPanel::CutText(seconds), text) << seconds;
}

TEST_F(SandglassPanelTest, TheVideoOfferShowsTheVideoButtonAndTheQuitButtonOnlyThreeSecondsLater) {
    SandglassPanel* panel = OpenWith(Offer::Video);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown(panel->m_ChangePuzzleButton[1]));
    EXPECT_FALSE(Shown(panel->m_ChangePuzzleButton[0]));
    EXPECT_FALSE(Shown(panel->m_QuitButton));
    // The video cut of 600 s reads 600 / 60 + 1 = 11 minutes and the quit cut of 180 s reads 4.
    EXPECT_EQ(panel->reduceTime_AD, 600);
    EXPECT_EQ(panel->reduceTime_ADQuit, 180);
    EXPECT_EQ(panel->m_RewoardTimeText->text, "-11m");
    EXPECT_EQ(panel->m_QuitTimeText->text, "-4m");
    // The two steps bracket the three-second delay: 2.8 s is just short of it and 3.1 s in total
    // is just past it.
    StepSeconds(2.8f);
    EXPECT_FALSE(Shown(panel->m_QuitButton)) << "not at 2.8 s";
    StepSeconds(0.3f);
    EXPECT_TRUE(Shown(panel->m_QuitButton)) << "at 3.1 s";

    // Quitting still takes the smaller cut of 180 s, reported as type 3 with both cuts alongside.
    panel->m_QuitButton->Press();
    EXPECT_EQ(Payloads(EventID::OnReduceTimeCountDown), (std::vector<std::string>{"[180]"}));
    EXPECT_EQ(Trig(), (Velorn::EventParams{{"item", "1"},
                                           {"type", "3"},
                                           {"rank", "0"},
                                           {"time1", "600"},
                                           {"time2", "180"},
                                           {"total", "1"}}));
    // The close is not immediate; by the second frame the panel is gone and the board has left
    // Wait for Game.
    StepFrames(2);
    EXPECT_FALSE(IsOpen(UIID::SandglassPanel));
    EXPECT_EQ(State(), "Game");
}

TEST_F(SandglassPanelTest, WithoutAVideoTheVideoButtonCutsNothingAndThePanelStays) {
    SandglassPanel* panel = OpenWith(Offer::Video);
    panel->m_ChangePuzzleButton[1]->Press();
    StepFrames(2);
    EXPECT_TRUE(IsOpen(UIID::SandglassPanel));
    EXPECT_TRUE(Payloads(EventID::OnReduceTimeCountDown).empty());
    // Index 1 is the "type" parameter: 1 for the free button, 2 for the video button and 3 for the
    // quit button.
    EXPECT_EQ(Trig()[1].second, "2") << "the press is reported anyway";
    // Calling the reward callback directly takes the place of a finished video; the 600 s cut is
    // sent from here and not from the press.
    panel->OnRewardAdSuccess(false);
    EXPECT_EQ(Payloads(EventID::OnReduceTimeCountDown), (std::vector<std::string>{"[600]"}));
    StepFrames(2);
    EXPECT_FALSE(IsOpen(UIID::SandglassPanel));
}

TEST_F(SandglassPanelTest, TheFreeButtonOffersTheVideoFirstAndTakesTheFreeCutOnTheNextPress) {
    SandglassPanel* panel = OpenWith(Offer::Free);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown(panel->m_ChangePuzzleButton[0]));
    EXPECT_FALSE(Shown(panel->m_ChangePuzzleButton[1]));
    // Waits past the three seconds after which the video offer would show its quit button.
    StepSeconds(3.5f);
    EXPECT_FALSE(Shown(panel->m_QuitButton)) << "the free offer has no quit button";
    // The first press just opens the inner video offer, whose text shows the 600 s video cut, and
    // sends no cut.
    panel->m_ChangePuzzleButton[0]->Press();
    EXPECT_TRUE(panel->isOpenedTips);
    EXPECT_TRUE(panel->m_Adpanel_A->activeSelf());
    EXPECT_EQ(panel->m_Text_A->text, "-11m");
    EXPECT_TRUE(Payloads(EventID::OnReduceTimeCountDown).empty());
    // Closing the inner offer does not reset isOpenedTips, so the next press takes the free 180 s
    // at once.
    panel->m_QuitBtn_A->Press();
    EXPECT_FALSE(panel->m_Adpanel_A->activeSelf());
    panel->m_ChangePuzzleButton[0]->Press();
    EXPECT_EQ(Payloads(EventID::OnReduceTimeCountDown), (std::vector<std::string>{"[180]"}));
    EXPECT_EQ(Trig()[1].second, "1");
    StepFrames(2);
    EXPECT_FALSE(IsOpen(UIID::SandglassPanel));
}

TEST_F(SandglassPanelTest, InTheTutorialTheVideoButtonGivesTheWholeCountdownForFreeAndAdvancesTheTutorial) {
    // The tutorial overrides the draw: the seed asks for the free offer, yet the video button is
    // shown, without its video image, and cuts the full 2500 s (41 + 1 = 42 minutes).
    for (int guidNum : {5, 6, 7}) {
        SCOPED_TRACE(guidNum);
        record().guidNum = guidNum;
        SandglassPanel* panel = OpenWith(Offer::Free, 2500);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(Shown(panel->m_ChangePuzzleButton[1]));
        EXPECT_FALSE(panel->m_GuidADImg->activeSelf());
        EXPECT_EQ(panel->reduceTime_AD, 2500);
        EXPECT_EQ(panel->m_RewoardTimeText->text, "-42m");
        panel->m_ChangePuzzleButton[1]->Press();
        // At 8 the display ends the tutorial at once.
        EXPECT_EQ(record().guidNum, guidNum == 7 ? 9 : guidNum + 1);
        // The recorded payloads build up over the three rounds, so the latest one is checked.
        EXPECT_EQ(Payloads(EventID::OnReduceTimeCountDown).back(), "[2500]");
        StepFrames(3);
        EXPECT_FALSE(IsOpen(UIID::SandglassPanel));
    }
    EXPECT_EQ(Payloads(EventID::OnGuidPuss).size(), 4u) << "three from the panel, one from the display";
}

// Both cuts are capped by the countdown: with 90 s left, 600 and 180 each become 90, which reads
// 90 / 60 + 1 = 2 minutes.
TEST_F(SandglassPanelTest, ACountdownBelowTheDrawnCutsGivesBothCutsTheCountdown) {
    SandglassPanel* panel = OpenWith(Offer::Video, 90);
    EXPECT_EQ(panel->reduceTime_AD, 90);
    EXPECT_EQ(panel->reduceTime_ADQuit, 90);
    EXPECT_EQ(panel->m_RewoardTimeText->text, "-2m");
}

TEST_F(SandglassPanelTest, HourglassesAreCountedPerGameAndTheCountdownFollowsEveryFrame) {
    SandglassPanel* panel = OpenWith(Offer::Video);
    EXPECT_EQ(panel->countInOneGame, 1);
    // 3000 s is 50 minutes and 0 seconds; the two texts hold minutes and seconds, each padded to
    // two digits.
    EXPECT_EQ(panel->m_TimeText[0]->text, "50");
    EXPECT_EQ(panel->m_TimeText[1]->text, "00");
    TreasureChestDataMgr::S()->m_LeftCountDown = 65;
    Step();
    EXPECT_EQ(panel->m_TimeText[0]->text, "01");
    EXPECT_EQ(panel->m_TimeText[1]->text, "05");
    Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::SandglassPanel);
    StepFrames(2);
    EXPECT_EQ(OpenWith(Offer::Video)->countInOneGame, 2);
    Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::SandglassPanel);
    StepFrames(2);
    // Clearing the stored count restarts countInOneGame at 1, while totalSandtime goes on and
    // reaches 3 after the three openings.
    record().SetSandCount(0);
    EXPECT_EQ(OpenWith(Offer::Video)->countInOneGame, 1) << "a game over starts the count again";
    EXPECT_EQ(record().totalSandtime, 3);
}

TEST_F(SandglassPanelTest, ACutTheTableLacksIsNotOfferedAndShowsNoText) {
    // The table has to be replaced before the panel opens. Its FreeTime row of 3 to 3 minutes
    // fixes the free cut at 180 s, and there is no VideoTime row.
    UseWoodgame({{"1", "Box", "20", "50"}, {"2", "FreeTime", "3", "3"}});
    SandglassPanel* panel = OpenWith(Offer::Video);
    EXPECT_FALSE(Shown(panel->m_ChangePuzzleButton[1]));
    EXPECT_TRUE(Shown(panel->m_ChangePuzzleButton[0])) << "the free cut takes its place";
    EXPECT_EQ(panel->m_RewoardTimeText->text, "");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "VideoTime"));
    // With no video cut there is no inner offer, so a single press already sends the free cut.
    panel->m_ChangePuzzleButton[0]->Press();
    EXPECT_EQ(Payloads(EventID::OnReduceTimeCountDown), (std::vector<std::string>{"[180]"}))
        << "no video offer to show first";
    Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::SandglassPanel);
    StepFrames(2);

    // With both time rows gone neither cut button is shown, and the quit button appears without
    // the three-second wait.
    UseWoodgame({{"1", "Box", "20", "50"}});
    panel = OpenWith(Offer::Free);
    EXPECT_FALSE(Shown(panel->m_ChangePuzzleButton[0]));
    EXPECT_FALSE(Shown(panel->m_ChangePuzzleButton[1]));
    EXPECT_TRUE(Shown(panel->m_QuitButton)) << "the player can still leave";
    EXPECT_EQ(panel->m_QuitTimeText->text, "");
}

}  // namespace
