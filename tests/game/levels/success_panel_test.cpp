#include "game/levels/success_panel.h"

#include "framework/sdk/install_referrer_mgr.h"
#include "game/shell/gameplay_mgr.h"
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
        SetLevel(2);
    }
    static void Continue() {
        Find<SuccessPanel>(UIID::SuccessPanel)->m_ContinueBtn->Press();
        Step();
    }
    // How many interstitial requests under the success panel's tag reached the ad manager.
    // Interstitial requests that reached the ad manager and passed its spacing.
    size_t InterRequests() { return static_cast<size_t>(EventCount("s_ads_inter_cilck")); }
};

TEST_F(SuccessPanelTest, ContinueLeadsToTheNextSmallGameUntilAllArePassedThenToTheNextChatLevel) {
    Record()->UpdateUserPassSmallGameCount();
    OpenTop(UIID::SuccessPanel);
    Continue();
    EXPECT_FALSE(IsOpen(UIID::SuccessPanel));
    EXPECT_TRUE(IsOpen(UIID::SmallGamePanel));
    EXPECT_FALSE(IsOpen(UIID::MainGamePanel));
    Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::SmallGamePanel);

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
    Velorn::InstallReferrerMgr::S()->SetOrganic(false);
    OpenTop(UIID::SuccessPanel);
    Continue();
    EXPECT_EQ(InterRequests(), 0u);
    EXPECT_TRUE(IsOpen(UIID::SmallGamePanel));
}

}  // namespace
