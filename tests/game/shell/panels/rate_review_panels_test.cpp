// The review panel's confirmed count and the game's rate panel's delayed close: what each reports,
// when the store page opens, and that the player counts as asked.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/io/player_prefs.h"
#include "game/shell/panels/rate_panel.h"
#include "game/shell/panels/review_panel.h"
#include "game/shell/ids/ui_id.h"
#include "support/shell_panel_fixture.h"

using Halvane::Game::RatePanel;
using Halvane::Game::ReviewPanel;
using Halvane::Game::UIID;
using Velorn::EngineUI;
using Velorn::UIIDOf;

namespace {

// Opens either panel and reads its results from the recorded analytics and the stored mark. Visits
// to the store page are counted by the event sent for them.
class RateReviewTest : public testing_support::ShellPanelTest {
  protected:
    ReviewPanel* OpenReview() { return OpenTop<ReviewPanel>(UIID::ReviewPanel); }
    RatePanel* OpenRate() { return OpenTop<RatePanel>(EngineUI::RatePanel); }
    size_t StorePages() const { return analytics->Count("OpenMarketRatePage"); }
    // A mark that was never stored reads as 0, the same as a player who has not been asked.
    static int HasRate() { return engine::PlayerPrefs::GetInt(ReviewPanel::HasRateKey, 0); }
};

TEST_F(RateReviewTest, TheReviewOpensOverTheMaskAndReportsItsOpening) {
    ReviewPanel* review = OpenReview();
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(IsOpen(UIIDOf(EngineUI::MaskPanel)));
    EXPECT_EQ(analytics->Labeled(), (std::vector<std::string>{"OpenRatePanel"}));
    // Both panels have five stars, and all of them start unlit.
    EXPECT_EQ(Lit(review->m_StarToggles), (std::vector<bool>(5, false)));
}

TEST_F(RateReviewTest, TurningAStarOffTurnsOffThoseAfterItAndTheConfirmCountsTheLeadingStars) {
    ReviewPanel* review = OpenReview();
    // Toggles count from 0. Tapping index 3 lights the first four stars; tapping the lit index 1
    // then puts out that star and those after it. One star is left, and the confirmation reports
    // 1.
    Tap(review->m_StarToggles[3].get());
    EXPECT_EQ(Lit(review->m_StarToggles), (std::vector<bool>{true, true, true, true, false}));
    Tap(review->m_StarToggles[1].get());
    EXPECT_EQ(Lit(review->m_StarToggles), (std::vector<bool>{true, false, false, false, false}));
    Tap(review->m_BtnSure.get());
    EXPECT_EQ(analytics->Labeled(),
              (std::vector<std::string>{"OpenRatePanel", "RateStar 1", "RateStarFail 1"}));
    EXPECT_TRUE(log().Contains("TQJ:评价了星星：1"));
    EXPECT_FALSE(IsOpen(UIIDOf(UIID::ReviewPanel)));
}

TEST_F(RateReviewTest, ThreeConfirmedStarsWinAndOpenTheStoreTwoDoNot) {
    struct Case {
        // The index of the tapped toggle, one less than the number of stars reported: index 2 is
        // reported as "RateStar 3".
        int star;
        std::vector<std::string> reported;
        size_t storePages;
    };
    const Case cases[] = {{2, {"RateStar 3", "RateStarWin 3", "OpenMarketRatePage"}, 1},
                          {1, {"RateStar 2", "RateStarFail 2"}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.star);
        analytics->Clear();
        ReviewPanel* review = OpenReview();
        // Cleared again because opening the panel sends an event of its own, and the comparison
        // below is to hold only what the confirmation sends.
        analytics->Clear();
        Tap(review->m_StarToggles[static_cast<size_t>(c.star)].get());
        Tap(review->m_BtnSure.get());
        EXPECT_EQ(analytics->Labeled(), c.reported);
        EXPECT_EQ(StorePages(), c.storePages);
        EXPECT_EQ(HasRate(), 1);
        Step();
    }
}

TEST_F(RateReviewTest, ClosingTheReviewWithoutConfirmingStillCountsAsAsked) {
    ReviewPanel* review = OpenReview();
    // Opening alone does not store the mark; closing does, even with no star reported.
    EXPECT_EQ(HasRate(), 0);
    Tap(review->m_BtnClose.get());
    EXPECT_FALSE(IsOpen(UIIDOf(UIID::ReviewPanel)));
    EXPECT_EQ(HasRate(), 1);
    EXPECT_EQ(analytics->Count("RateStar"), 0u);
}

TEST_F(RateReviewTest, TheRatePanelShowsItsTextsAndStartsWithEveryStarOff) {
    RatePanel* rate = OpenRate();
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->m_TitleText->text, "Rate Wendrix");
    EXPECT_EQ(rate->m_DescribeLabel->text, "How do you like the stories so far?");
    EXPECT_EQ(Lit(rate->m_StarToggles), (std::vector<bool>(5, false)));
    EXPECT_TRUE(IsOpen(UIIDOf(EngineUI::MaskPanel)));
}

TEST_F(RateReviewTest, TheThirdStarClosesThePanelAfterThreeTenthsOfRealTimeWithoutTheStore) {
    RatePanel* rate = OpenRate();
    // The delay has to run on real time, as the game's time stands still. The panel is open at
    // 0.25 seconds and closed at 0.35, while the mark is already stored at the tap.
    engine::Time::timeScale(0);
    Tap(rate->m_StarToggles[2].get());
    EXPECT_EQ(Lit(rate->m_StarToggles), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(HasRate(), 1);
    StepSeconds(0.25f);
    EXPECT_TRUE(IsOpen(UIIDOf(EngineUI::RatePanel)));
    StepSeconds(0.1f);
    EXPECT_FALSE(IsOpen(UIIDOf(EngineUI::RatePanel)));
    EXPECT_EQ(StorePages(), 0u);
}

TEST_F(RateReviewTest, TheFifthStarOpensTheStorePageOnceAndOnlyTheLastQuickChoiceCounts) {
    RatePanel* rate = OpenRate();
    // One tap lights all five toggles. If each change counted as a choice, several timers would
    // start and the store page would open more than once.
    Tap(rate->m_StarToggles[4].get());
    EXPECT_EQ(Lit(rate->m_StarToggles), (std::vector<bool>(5, true)));
    StepSeconds(0.5f);
    EXPECT_EQ(StorePages(), 1u) << "one choice, one timer";
    EXPECT_FALSE(IsOpen(UIIDOf(EngineUI::RatePanel)));

    rate = OpenRate();
    Tap(rate->m_StarToggles[4].get());
    StepSeconds(0.1f);
    // The first tap puts out the second star and the second lights it again, which leaves two
    // stars. The choice of five was still waiting at 0.1 seconds and must be replaced, so the
    // total stays at the one visit from the first half.
    Tap(rate->m_StarToggles[1].get());
    Tap(rate->m_StarToggles[1].get());
    StepSeconds(0.5f);
    EXPECT_EQ(StorePages(), 1u) << "the player came down to two stars before the close";
    EXPECT_FALSE(IsOpen(UIIDOf(EngineUI::RatePanel)));
}

TEST_F(RateReviewTest, APendingCloseNeverReachesAPanelThatHasClosed) {
    RatePanel* rate = OpenRate();
    Tap(rate->m_StarToggles[4].get());
    // Closed before the 0.3 seconds are over; the five-star choice still pending must then neither
    // open the store nor act on the closed panel.
    Velorn::UIMgr::S()->ClosePanelAsUIID(EngineUI::RatePanel);
    StepSeconds(0.5f);
    EXPECT_EQ(StorePages(), 0u);
    EXPECT_FALSE(IsOpen(UIIDOf(EngineUI::RatePanel)));
}

TEST_F(RateReviewTest, SubmittingOpensTheStoreOnlyForFourOrFiveStars) {
    RatePanel* rate = OpenRate();
    rate->OnSubmitButtonClick();
    EXPECT_EQ(StorePages(), 0u) << "nothing chosen yet";
    // These are indices from 0, so they stand for three, four and five stars. Only the last two
    // open the store, which gives the total of 2.
    for (int star : {2, 3, 4}) {
        rate->m_StarIndex = star;
        rate->OnSubmitButtonClick();
    }
    EXPECT_EQ(StorePages(), 2u);
    EXPECT_EQ(analytics->Calls("LevelFailed "), (std::vector<std::string>{"LevelFailed Rate 5", "LevelFailed Rate 5"}));
}

}  // namespace
