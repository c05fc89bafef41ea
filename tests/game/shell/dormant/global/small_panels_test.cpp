// The toast, the claim panel and the five-star rate panel of the global namespace.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "engine/io/player_prefs.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "framework/ui/ui_data_table.h"
#include "game/shell/ui/game_ui_nodes.h"
#include "game/shell/dormant/global/claim_panel.h"
#include "game/shell/global/rate_panel.h"
#include "game/shell/dormant/global/toast_panel.h"
#include "game/shell/panels/panel_templates.h"
#include "game/shell/ids/ui_id.h"
#include "support/shell_panel_fixture.h"

using Halvane::Game::UIID;
using Velorn::EngineUI;
using Velorn::UIIDOf;

namespace {

class SmallPanelsTest : public testing_support::ShellPanelTest {
  protected:
    void SetUp() override {
        ShellPanelTest::SetUp();
        // Neither is registered by the game; a test registers them as an opener would.
        Velorn::UIDataTable::SetABMode(false);
        Velorn::UIDataTable::AddPanelData(UIID::ToastPanel, nullptr, "Test/ToastPanel", true, 0);
        // The opener finds the template through the row's path with "UI/Panels/" in front, so both
        // strings must agree. The same holds for the claim panel below.
        engine::Resources::RegisterTemplate("UI/Panels/Test/ToastPanel", [](engine::GameObject* root) {
            Velorn::UITemplates::MakePanelRoot(root);
            // The label begins as "old", so a toast that failed to set its text on opening would
            // be noticed.
            root->AddComponent<ToastPanel>()->m_Content =
                Halvane::Game::GameUI::Label("Content", root, "old", 30, {400, 80}, {0, 0}, {1, 1, 1});
        });
        Velorn::UIDataTable::AddPanelData(UIID::ClaimPanel, nullptr, "Test/ClaimPanel", true, 0);
        engine::Resources::RegisterTemplate("UI/Panels/Test/ClaimPanel", [](engine::GameObject* root) {
            Velorn::UITemplates::MakePanelRoot(root);
            root->AddComponent<ClaimPanel>()->m_ClaimBtn =
                Halvane::Game::GameUI::CaptionButton("Claim", root, "Claim", {200, 80}, {0, 0});
        });
        // The rate panel's registration carrying the global panel instead of the game's.
        engine::Resources::RegisterTemplate("UI/Panels/Common/RatePanel", Halvane::Game::BuildStarRatePanel);
    }
    ::RatePanel* OpenRate() {
        ::RatePanel* panel = OpenTop<::RatePanel>(EngineUI::RatePanel);
        // Lets 0.4 s pass after the opening, so the tests do not tap the panel in its first
        // frames.
        StepSeconds(0.4f);
        return panel;
    }
};

TEST_F(SmallPanelsTest, TheToastShowsItsTextForJustOverASecondOfGameTime) {
    ToastPanel* toast = OpenTop<ToastPanel>(UIID::ToastPanel, {std::string("Saved")});
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->m_Content->text, "Saved");
    // At half speed 1.9 s of stepping is 0.95 s of game time, and 0.2 s more makes 1.05 s. A toast
    // that counted unscaled time would already be gone at the first check.
    engine::Time::timeScale(0.5f);
    StepSeconds(1.9f);
    EXPECT_TRUE(IsOpen(UIIDOf(UIID::ToastPanel))) << "0.95 s of game time";
    StepSeconds(0.2f);
    EXPECT_FALSE(IsOpen(UIIDOf(UIID::ToastPanel)));
}

TEST_F(SmallPanelsTest, AToastOpenedWithoutATextShowsNothingAndAReopenStartsItsSecondAgain) {
    // The argument is a number, not a string, so the toast must ignore it rather than print 42 or
    // keep the old text.
    ToastPanel* toast = OpenTop<ToastPanel>(UIID::ToastPanel, {42});
    EXPECT_EQ(toast->m_Content->text, "");
    StepSeconds(0.7f);
    OpenTop<ToastPanel>(UIID::ToastPanel, {std::string("Again")});
    // 1.4 s have passed since the first opening but 0.7 s since the second, so the toast is open
    // only if the reopening restarted its time. The 0.4 s below bring that to 1.1 s.
    StepSeconds(0.7f);
    EXPECT_TRUE(IsOpen(UIIDOf(UIID::ToastPanel)));
    // The pointer from the first opening is still used here: opening the toast again reuses the
    // same panel object.
    EXPECT_EQ(toast->m_Content->text, "Again");
    StepSeconds(0.4f);
    EXPECT_FALSE(IsOpen(UIIDOf(UIID::ToastPanel)));
}

TEST_F(SmallPanelsTest, TheClaimButtonHandsTheTapToTheOpenerAndCloseThisClosesThePanel) {
    ClaimPanel* claim = OpenTop<ClaimPanel>(UIID::ClaimPanel);
    ASSERT_NE(claim, nullptr);
    // This tap comes before a callback is set and must do nothing. The count of 1 below belongs to
    // the second tap alone.
    Tap(claim->m_ClaimBtn.get());
    int claimed = 0;
    claim->OnClaimBtnCallBack = [&] { ++claimed; };
    Tap(claim->m_ClaimBtn.get());
    EXPECT_EQ(claimed, 1);
    claim->CloseThis();
    EXPECT_FALSE(IsOpen(UIIDOf(UIID::ClaimPanel)));
}

TEST_F(SmallPanelsTest, TheRatePanelShowsItsTextsOverTheMask) {
    ::RatePanel* rate = OpenRate();
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->m_DescribText->text, "Enjoying Wendrix? Tell us with a few stars!");
    EXPECT_EQ(rate->m_RateTipText->text, "Four stars or more take you to the store page.");
    // Opening the rate panel also brings up the mask panel, which the test does not open itself.
    EXPECT_TRUE(IsOpen(UIIDOf(EngineUI::MaskPanel)));
}

TEST_F(SmallPanelsTest, TheThirdStarLightsThreeReportsOnceAndClosesAfterItsHideWithoutTheStore) {
    ::RatePanel* rate = OpenRate();
    // The toggles are indexed from zero, so index 2 is the third star, and the report carries that
    // index, "2", rather than the number of stars.
    Tap(rate->m_StarToggles[2].get());
    EXPECT_EQ(Lit(rate->m_StarToggles), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(analytics->Count("RateStar", "2"), 1u);
    // Lighting the third star also switches on the two before it. Without a guard, those changes
    // would each send a report of their own.
    EXPECT_EQ(analytics->Count("RateStar"), 1u) << "the lower stars light without reporting";
    // The fallback of 0 differs from the expected -1, so the check passes only if the rating was
    // really written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("rate", 0), -1);
    // The panel hides for a while before it closes: still open after 0.2 s, gone after 0.5 s in
    // total.
    StepSeconds(0.2f);
    EXPECT_TRUE(IsOpen(UIIDOf(EngineUI::RatePanel))) << "hiding";
    StepSeconds(0.3f);
    EXPECT_FALSE(IsOpen(UIIDOf(EngineUI::RatePanel)));
    EXPECT_EQ(analytics->Count("OpenMarketRatePage"), 0u);
}

TEST_F(SmallPanelsTest, TheFourthStarOpensTheStorePageOnce) {
    ::RatePanel* rate = OpenRate();
    // Index 3 is the fourth star, the lowest rating that leads to the store page. The third star
    // in the test above does not.
    Tap(rate->m_StarToggles[3].get());
    StepSeconds(0.6f);
    EXPECT_EQ(analytics->Count("OpenMarketRatePage"), 1u);
    // The fallback is 1, so -1 can come only from a stored value.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("record_rate_1202", 1), -1.0f);
    EXPECT_FALSE(IsOpen(UIIDOf(EngineUI::RatePanel)));
}

TEST_F(SmallPanelsTest, TheBackKeyAndTheCloseButtonHideThePanelWithoutARating) {
    // Both ways out run in one test, so the second pass also shows that the panel opens again
    // after it was hidden by the back key.
    for (bool back : {true, false}) {
        SCOPED_TRACE(back ? "back key" : "close button");
        ::RatePanel* rate = OpenRate();
        if (back) {
            EXPECT_TRUE(PressBack());
        } else {
            Tap(rate->m_CloseBtn.get());
        }
        StepSeconds(0.5f);
        EXPECT_FALSE(IsOpen(UIIDOf(EngineUI::RatePanel)));
    }
    EXPECT_EQ(analytics->Count("RateStar"), 0u);
    // HasKey is asked instead of reading the value, because a read would give its fallback and
    // hide whether something was written.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("rate"));
}

}  // namespace
