/*
 * Checks where the success panel's Continue button leads, when it asks for an interstitial and
 * when the panel offers a background. The outcome depends on the current level and the number of
 * small games passed, so the tests set both before they open the panel. The fixture starts at
 * level 2 with a schedule that gives the level before it two games. Where a test runs several
 * rounds in one world, it closes the panels in between so that a check does not see what an
 * earlier round left open.
 */
#include "game/levels/success_panel.h"

#include "framework/sdk/install_referrer_mgr.h"
#include "game/levels/get_background_panel.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "level_road_fixture.h"

using namespace Halvane::Game;
using testing_support::LevelRoadTest;

namespace {

// Entry 1 holds two games.
const char* kSchedule = R"({"dataList": [], "SceneSmallGameDataList": [
    {"LoadLevelNumber": 1, "SmallGameDataList": [
        {"gameName": "SmallGameName_PullThePin", "SceneName": 14},
        {"gameName": "SmallGameName_LinkLine", "SceneName": 16}]}]})";

class SuccessPanelTest : public LevelRoadTest {
  protected:
    void SetUp() override {
        LevelRoadTest::SetUp();
        UseSchedule(kSchedule);
        // The current level is the one after the chat level just finished, so level 2 makes
        // schedule entry 1 the one that counts.
        SetLevel(2);
    }
    static void Continue() {
        Find<SuccessPanel>(UIID::SuccessPanel)->m_ContinueBtn->Press();
        Step();
    }
    // How many interstitial requests under the success panel's tag reached the ad manager.
    // Interstitial requests under the success panel's tag that reached the ad manager and passed
    // its spacing.
    size_t InterRequests() {
        return analytics->Count("s_ads_inter_cilck", "SuccessPanelInterAD");
    }
};

TEST_F(SuccessPanelTest, ContinueLeadsToTheNextSmallGameUntilAllArePassedThenToTheNextChatLevel) {
    // One of the two scheduled games is now passed, so Continue has to open the small-game panel
    // again.
    Record()->UpdateUserPassSmallGameCount();
    OpenTop(UIID::SuccessPanel);
    Continue();
    EXPECT_FALSE(IsOpen(UIID::SuccessPanel));
    EXPECT_TRUE(IsOpen(UIID::SmallGamePanel));
    EXPECT_FALSE(IsOpen(UIID::MainGamePanel));
    // The panel is closed by hand, so that the check at the end of the test tells whether the
    // second Continue opened it.
    Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::SmallGamePanel);

    // This is the second pass of two, which leaves no small game and sends the player on to the
    // main game panel.
    Record()->UpdateUserPassSmallGameCount();
    OpenTop(UIID::SuccessPanel);
    Continue();
    EXPECT_FALSE(IsOpen(UIID::SuccessPanel));
    EXPECT_TRUE(IsOpen(UIID::MainGamePanel));
    EXPECT_FALSE(IsOpen(UIID::SmallGamePanel));
}

TEST_F(SuccessPanelTest, OnlyANonOrganicPlayerAsksForAnInterstitialAtEveryContinue) {
    for (bool organic : {true, false}) {
        SCOPED_TRACE(organic ? "organic" : "non-organic");
        Velorn::InstallReferrerMgr::S()->SetOrganic(organic);
        // Both rounds share one log. Clearing it makes the expected counts of 0 and 1 hold for
        // each round alone.
        log().Clear();
        OpenTop(UIID::SuccessPanel);
        Continue();
        EXPECT_EQ(InterRequests(), organic ? 0u : 1u);
        Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::SmallGamePanel);
        Step();
    }
}

TEST_F(SuccessPanelTest, WithTheCheatFlagNoContinueAsksForAnInterstitial) {
    GameplayMgr::S()->IsCheating(true);
    // A non-organic player would get a request, as the test above shows, so the count of 0 below
    // is due to the cheat flag.
    Velorn::InstallReferrerMgr::S()->SetOrganic(false);
    OpenTop(UIID::SuccessPanel);
    Continue();
    EXPECT_EQ(InterRequests(), 0u);
    EXPECT_TRUE(IsOpen(UIID::SmallGamePanel));
}

}  // namespace

// The shipped offers: after chat level 4 with one small game passed, background 1.
TEST_F(SuccessPanelTest, TheBackgroundOfferOpensOnlyWhereTheShippedDataPlacesOne) {
    struct Case {
        int curLevel;
        int passed;
        int background;  // 0: no offer
    };
    // The last three rows each change one value of the first: no game passed, two passed, or one
    // level earlier. Each change alone is enough to lose the offer.
    for (Case c : {Case{5, 1, 1}, Case{10, 1, 2}, Case{5, 0, 0}, Case{5, 2, 0}, Case{4, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.curLevel << ", passed " << c.passed);
        SetLevel(c.curLevel);
        // Passes add up in the record. Without clearing it, the row with level 5 and no passes
        // would still find the one made in the first row.
        Record()->UserIsPassSmallGameList.clear();
        for (int i = 0; i < c.passed; ++i)
            Record()->UpdateUserPassSmallGameCount();
        OpenTop(UIID::SuccessPanel);
        // The log is not cleared between rows, so a row without an offer compares with the count
        // from just before the call.
        const size_t offers = analytics->Count("gt_background_adshow");
        bool taken = false;
        // The callback refers to a local of this row. Both panels are closed at the end of the
        // row, before that local goes out of scope.
        Find<SuccessPanel>(UIID::SuccessPanel)->OpenBackgroundPanel(Velorn::Run<>([&] { taken = true; }));
        Step();
        auto* offer = Find<GetBackgroundPanel>(UIID::GetBackgroundPanel);
        if (c.background == 0) {
            EXPECT_EQ(offer, nullptr);
            EXPECT_EQ(analytics->Count("gt_background_adshow"), offers);
        } else {
            ASSERT_NE(offer, nullptr);
            EXPECT_EQ(offer->m_BackgroundNum, c.background);
            // The logged value joins the finished level and the passes: level 5 with one pass
            // gives "4_1", level 10 with one pass gives "9_1".
            EXPECT_EQ(analytics->LastParams("gt_background_adshow"),
                      (Velorn::EventParams{{"gt_background_adshow", std::to_string(c.curLevel - 1) + "_" +
                                                                        std::to_string(c.passed)}}));
            // While the offer is open the callback has not run, so whatever waits for it is held
            // back.
            EXPECT_FALSE(taken);
        }
        Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::GetBackgroundPanel);
        Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::SuccessPanel);
        Step();
    }
}
