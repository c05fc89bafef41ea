// The small notices and confirmations: what each reports and stores, how each closes, and where
// closing leads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/io/application.h"
#include "engine/io/player_prefs.h"
#include "framework/core/events/event_system.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "framework/ui/ui_data_table.h"
#include "game/shell/ids/define.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/record/game_data_handler.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "game/shell/panels/cheat_play_video_panel.h"
#include "game/shell/panels/check_net_work_panel.h"
#include "game/shell/panels/effect_active_panel.h"
#include "game/shell/panels/health_game_tip_panel.h"
#include "game/shell/panels/inter_ad_fake_load_panel.h"
#include "game/shell/panels/log_out_confirm_panel.h"
#include "game/shell/dormant/panels/panel_root.h"
#include "game/shell/panels/privacy_agreement_panel.h"
#include "game/shell/ids/ui_id.h"
#include "support/shell_panel_fixture.h"
#include "support/test_panels.h"

using namespace Halvane::Game;
using Velorn::UIIDOf;

namespace {

// SetUp registers the effect notice under this number and its test opens and queries it by the
// same one.
constexpr int kEffectActivePanel = 150;

// Prepares a shell in which every panel these tests lead to can open, and counts the small-game
// updates sent as an offer closes.
class NoticePanelsTest : public testing_support::ShellPanelTest {
  protected:
    void SetUp() override {
        ShellPanelTest::SetUp();
        // The level map and the small-game panel are other panels' business: stand-ins at their paths.
        for (const char* path : {"UI/Panels/GamePanels/SmallGamePanel/SmallGamePanel",
                                 "UI/Panels/GamePanels/LevelPanel/LevelPanelB"}) {
            engine::Resources::RegisterTemplate(path, [](engine::GameObject* root) {
                Velorn::UITemplates::MakePanelRoot(root);
                root->AddComponent<testing_support::TestPanel>();
            });
        }
        // Nothing registers these two; an opener registers them as here.
        Velorn::UIDataTable::SetABMode(false);
        // The asset-bundle mode is switched off before these calls because a panel registered
        // while it is on resolves its path through the bundles instead of the templates.
        Velorn::UIDataTable::AddPanelData(UIID::InterAdFakeLoadPanel, nullptr,
                                          "GamePanels/InterAdFakeLoadPanel/InterAdFakeLoadPanel", true, 0);
        Velorn::UIDataTable::AddPanelData(kEffectActivePanel, nullptr,
                                          "GamePanels/EffectActivePanel/EffectActivePanel", true, 0);
        // Counting the events, rather than noting that one came, lets a test catch an update sent
        // twice.
        Velorn::EventSystem::S()->Register(
            EventID::OnUpdateSmallGameData,
            Velorn::OnEvent([this](int, const engine::ObjectArray&) { ++smallGameUpdates; }));
    }
    static GameplayMgr* Gameplay() { return GameplayMgr::S(); }
    // The parameters of the last event sent with parameters.
    Velorn::EventParams LastParams() const {
        // EXPECT does not stop the function, so the empty case is handled again below: back() on
        // an empty list would be undefined.
        EXPECT_FALSE(analytics->DicParams().empty());
        return analytics->DicParams().empty() ? Velorn::EventParams{} : analytics->DicParams().back();
    }
    int smallGameUpdates = 0;
};

TEST_F(NoticePanelsTest, TheThirdNoNetworkPanelOfAnInstallReportsThreeTimesAndKeepsTheFlagWhileOpen) {
    GameplayMgr* gameplay = Gameplay();
    // Each round opens a new panel, and the stored counter carries on from one to the next: after
    // the third it holds 3, which is also the "times" value of the last report.
    for (int showing = 1; showing <= 3; ++showing) {
        CheckNetWorkPanel* panel = OpenShown<CheckNetWorkPanel>(UIID::CheckNetWorkPanel);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(gameplay->isNetworkPanelShowing);
        EXPECT_TRUE(IsOpen(UIIDOf(Velorn::EngineUI::MaskPanel)));
        // The flag is checked straight after the close, before any frame has passed, so it has to
        // be cleared by the closing itself.
        Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::CheckNetWorkPanel);
        EXPECT_FALSE(gameplay->isNetworkPanelShowing);
        Step();
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt(CheckNetWorkPanel::TimesKey), 3);
    EXPECT_EQ(LastParams(), (Velorn::EventParams{{"times", "3"}}));
    EXPECT_EQ(analytics->Count("network_error_times"), 3u);
}

TEST_F(NoticePanelsTest, TheNoNetworkButtonQuitsTheGame) {
    CheckNetWorkPanel* panel = OpenShown<CheckNetWorkPanel>(UIID::CheckNetWorkPanel);
    // Despite its name, this button ends the application and does not just close the notice.
    Tap(panel->m_BtnCloses.get());
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(NoticePanelsTest, DecliningTheSpecialVideoReportsItAndStillLeadsToTheSmallGames) {
    // The level map has to be open beforehand: the test shows that leaving the offer closes the
    // map as well and puts the small games in its place.
    Velorn::UIMgr::S()->OpenPanel(UIID::LevelPanelABTest);
    CheatPlayVideoPanel* offer = OpenShown<CheatPlayVideoPanel>(UIID::CheatPlayVideoPanel);
    ASSERT_NE(offer, nullptr);
    Tap(offer->m_BtnCloses.get());
    Step();
    // The report's values are texts, so the flag is compared with "false" and not with a boolean.
    EXPECT_EQ(LastParams(), (Velorn::EventParams{{"is_start", "false"}, {"game_id", "0"}}));
    EXPECT_FALSE(IsOpen(UIIDOf(UIID::LevelPanelABTest)));
    EXPECT_TRUE(IsOpen(UIIDOf(UIID::SmallGamePanel)));
    EXPECT_EQ(smallGameUpdates, 1);
}

TEST_F(NoticePanelsTest, PlayingAsksForOneRewardedVideoAndAFinishedVideoClosesTheOffer) {
    CheatPlayVideoPanel* offer = OpenShown<CheatPlayVideoPanel>(UIID::CheatPlayVideoPanel);
    // A second opening must not hook the buttons twice.
    OpenShown<CheatPlayVideoPanel>(UIID::CheatPlayVideoPanel);
    // With the buttons hooked twice, this one tap would report "game_special" twice and ask for
    // two videos; the counts of one below rule that out.
    Tap(offer->m_BtnPlay.get());
    EXPECT_EQ(LastParams(), (Velorn::EventParams{{"is_start", "true"}, {"game_id", "0"}}));
    EXPECT_EQ(analytics->Count("game_special"), 1u);
    EXPECT_EQ(log().Count("the video is not ready"), 1u) << "one request for the video";
    EXPECT_TRUE(IsOpen(UIIDOf(UIID::CheatPlayVideoPanel))) << "no video: it stays";
    // No video can play here, so the test delivers the success itself through the method that
    // handles it. The offer must stay open until then, because a failed request gives the player
    // nothing.
    offer->OnVideoSuccess(false);
    Step();
    EXPECT_FALSE(IsOpen(UIIDOf(UIID::CheatPlayVideoPanel)));
    EXPECT_TRUE(IsOpen(UIIDOf(UIID::SmallGamePanel)));
}

TEST_F(NoticePanelsTest, InTheCheatModeThePlayButtonClosesTheOfferWithoutAnAd) {
    // The mode is set before the offer opens. The tap is still reported as a start, but no video
    // is requested and the offer closes as if one had been watched.
    Gameplay()->m_IsCheating = true;
    CheatPlayVideoPanel* offer = OpenShown<CheatPlayVideoPanel>(UIID::CheatPlayVideoPanel);
    Tap(offer->m_BtnPlay.get());
    Step();
    EXPECT_EQ(LastParams(), (Velorn::EventParams{{"is_start", "true"}, {"game_id", "0"}}));
    EXPECT_EQ(log().Count("the video is not ready"), 0u);
    EXPECT_FALSE(IsOpen(UIIDOf(UIID::CheatPlayVideoPanel)));
    EXPECT_TRUE(IsOpen(UIIDOf(UIID::SmallGamePanel)));
}

TEST_F(NoticePanelsTest, ConfirmingTheLogOutLeavesOnlyItsMarkAndNoPlayerRecordForTheNextStart) {
    // These lines leave one trace of each kind a player can have: a number and a text in the
    // preferences, and the record file. Logging out has to remove all three.
    engine::PlayerPrefs::SetInt("HasRate", 1);
    engine::PlayerPrefs::SetString("lastsignstr--12354371", "2026-06-15");
    // An output stream does not create missing folders, so without this the record would never be
    // written and the later check that it is gone would prove nothing.
    std::filesystem::create_directories(std::filesystem::path(GameDataHandler::s_path()).parent_path());
    std::ofstream(GameDataHandler::s_path()) << "{}";
    LogOutConfirmPanel* confirm = OpenShown<LogOutConfirmPanel>(UIID::LogoutConfirmPanel);
    Tap(confirm->m_ConfirmBtn.get());
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_FALSE(std::filesystem::exists(GameDataHandler::s_path()));
    // The preferences are read after a restart, so the checks see what the next start would find.
    // The log-out mark is the one entry that has to survive, so it must be written after the wipe
    // or spared by it.
    Restart();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Define::LogoutKey), 1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("HasRate"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("lastsignstr--12354371"));
}

TEST_F(NoticePanelsTest, CancellingTheLogOutClosesItAndKeepsEverything) {
    engine::PlayerPrefs::SetInt("HasRate", 1);
    LogOutConfirmPanel* confirm = OpenShown<LogOutConfirmPanel>(UIID::LogoutConfirmPanel);
    // Cancelling has to leave the stored mark in place and the application running, the opposite
    // of confirming on both counts.
    Tap(confirm->m_CancelBtn.get());
    EXPECT_FALSE(IsOpen(UIIDOf(UIID::LogoutConfirmPanel)));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HasRate"), 1);
    EXPECT_FALSE(engine::Application::quitRequested());
}

// Adds one before each of three frame waits and one more after the last, so only a run to the very
// end reaches 4. The counter belongs to the caller and must live until the routine has finished.
engine::Routine CountFrames(int* steps) {
    for (int i = 0; i < 3; ++i) {
        ++*steps;
        co_await engine::WaitForFrame{};
    }
    ++*steps;
}

TEST_F(NoticePanelsTest, AgreeingRecordsItClosesThePanelAndTheHandedRoutineRunsToItsEnd) {
    int steps = 0;
    // What the panel receives is a function that makes the routine, so no step is counted until
    // the panel calls it on agreement.
    PrivacyAgreementPanel::AgreedRoutine routine = [&steps] { return CountFrames(&steps); };
    PrivacyAgreementPanel* privacy = OpenShown<PrivacyAgreementPanel>(UIID::PrivacyAgreementPanel, {routine});
    ASSERT_NE(privacy, nullptr);
    Tap(privacy->m_AgreeBtn.get());
    // The panel is already closed here while the routine still has frames to wait for. Reaching 4
    // therefore means the routine does not run on the panel, where it would end with it.
    EXPECT_FALSE(IsOpen(UIIDOf(UIID::PrivacyAgreementPanel)));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrivacyAgreementPanel::ShowedKey), 1);
    // Five frames are more than the three waits need.
    StepFrames(5);
    EXPECT_EQ(steps, 4) << "the routine outlives the panel";

    // Opened without the parameter: the missing routine must not keep the button from closing the
    // panel.
    privacy = OpenShown<PrivacyAgreementPanel>(UIID::PrivacyAgreementPanel);
    Tap(privacy->m_AgreeBtn.get());
    EXPECT_FALSE(IsOpen(UIIDOf(UIID::PrivacyAgreementPanel)))
        << "without a routine it only records and closes";
}

TEST_F(NoticePanelsTest, ThePrivacyPanelsPagesOpenOverHttpsAndDisagreeingQuits) {
    PrivacyAgreementPanel* privacy = OpenShown<PrivacyAgreementPanel>(UIID::PrivacyAgreementPanel);
    // The opened pages are compared as a list, so the order of these two taps is part of the
    // expectation.
    Tap(privacy->m_PrivacyPolicyBtn.get());
    Tap(privacy->m_UserPolicyBtn.get());
    EXPECT_EQ(
        engine::Application::openedURLs(),
        (std::vector<std::string>{"https://policies.halvane.example/om.Wendrix.game/privacy_policy.html",
                                  "https://policies.halvane.example/om.Wendrix.game/user_agreement.html"}));
    Tap(privacy->m_DisAgreeBtn.get());
    EXPECT_TRUE(engine::Application::quitRequested());
    // Refusing must not leave the mark that agreeing stores, or the refusal would be remembered as
    // an agreement.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PrivacyAgreementPanel::ShowedKey));
}

TEST_F(NoticePanelsTest, TheHealthTipClosesItselfAfterThreeSecondsOfRealTime) {
    OpenTop<HealthGameTipPanel>(UIID::HealthGameTipPanel);
    // With the game's time stopped, only a timer on real time can run out. The tip is still open
    // at 2.9 seconds and gone at 3.1.
    engine::Time::timeScale(0);
    StepSeconds(2.9f);
    EXPECT_TRUE(IsOpen(UIIDOf(UIID::HealthGameTipPanel)));
    StepSeconds(0.2f);
    EXPECT_FALSE(IsOpen(UIIDOf(UIID::HealthGameTipPanel)));
}

// The first tip is closed at 2 seconds and the second opened in its place. At 3.5 seconds a timer
// left over from the first would already have fired and closed the second, which has been open for
// only 1.5. After another 1.6 its own three seconds are over.
TEST_F(NoticePanelsTest, AHealthTipClosedEarlyLeavesNoTimerForTheNextOne) {
    OpenTop<HealthGameTipPanel>(UIID::HealthGameTipPanel);
    StepSeconds(2);
    Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::HealthGameTipPanel);
    Step();
    OpenTop<HealthGameTipPanel>(UIID::HealthGameTipPanel);
    StepSeconds(1.5f);
    EXPECT_TRUE(IsOpen(UIIDOf(UIID::HealthGameTipPanel))) << "the first panel's three seconds have passed";
    StepSeconds(1.6f);
    EXPECT_FALSE(IsOpen(UIIDOf(UIID::HealthGameTipPanel)));
}

// Time adds up across the steps. At 0.35 seconds the second dot has appeared, at 0.9 the callback
// has not run, and at 1.1 it has run once and the panel is closed. The last whole second shows
// that no timer is left to call it again.
TEST_F(NoticePanelsTest, TheFakeLoadingAddsADotEveryThreeTenthsAndAfterASecondCallsBackOnceAndCloses) {
    int called = 0;
    InterAdFakeLoadPanel* loading =
        OpenTop<InterAdFakeLoadPanel>(UIID::InterAdFakeLoadPanel, {Velorn::Run<>([&] { ++called; })});
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->m_TxtLoading->text, "loading.");
    StepSeconds(0.35f);
    EXPECT_EQ(loading->m_TxtLoading->text, "loading..");
    StepSeconds(0.55f);
    EXPECT_EQ(called, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(IsOpen(UIIDOf(UIID::InterAdFakeLoadPanel)));
    StepSeconds(1);
    EXPECT_EQ(called, 1);
}

// Runs the notice twice, once left to its own timer and once confirmed by a tap. Both ways have to
// end in the same state, with the close callback run exactly once.
TEST_F(NoticePanelsTest, TheEffectNoticeShowsItsDataAndRunsItsCloseCallbackOnceAsItHides) {
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirmed" : "timed");
        int confirmed = 0;
        int closed = 0;
        auto data = std::make_shared<EffectActivePanelData>();
        data->titleText = "Double stars";
        data->descriptionText = "For ten minutes";
        data->confirmCallback = [&] { ++confirmed; };
        data->closeCallback = [&] { ++closed; };
        // The parameters go by position: the data first, then the scale for the icon.
        auto* notice = OpenTop<EffectActivePanel>(kEffectActivePanel, {data, engine::Vector3{2, 2, 1}});
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(EffectActivePanel::s_IsOpening);
        EXPECT_EQ(notice->m_TitleText->text, "Double stars");
        EXPECT_EQ(notice->m_DetailText->text, "For ten minutes");
        EXPECT_EQ(notice->m_DetailText->fontSize, EffectActivePanel::kEnglishDetailFontSize);
        EXPECT_EQ(notice->m_IconScale, (engine::Vector3{2, 2, 1}));
        // When confirmed, both callbacks have run as soon as the tap returns, before the panel is
        // gone. When timed, nothing has been called at 1.4 seconds and the close callback has run
        // by 2.0.
        if (confirm) {
            StepSeconds(1.3f);
            Tap(notice->m_ConfirmBtn.get());
            EXPECT_EQ(confirmed, 1);
            EXPECT_EQ(closed, 1) << "as the hiding begins";
        } else {
            StepSeconds(1.4f);
            EXPECT_EQ(closed, 0);
        }
        StepSeconds(0.6f);
        // For the confirmed notice this shows that the end of the hiding does not run the callback
        // a second time.
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(IsOpen(kEffectActivePanel));
        // The flag is static and outlives the panel, so it has to be false again before the next
        // round opens another notice.
        EXPECT_FALSE(EffectActivePanel::s_IsOpening);
        Step();
    }
}

TEST_F(NoticePanelsTest, APanelRootHidesItsMaskBackgroundWhenCreated) {
    engine::GameObject* mask = engine::GameObject::Create("MaskBg");
    // The mask is assigned inside the builder, so the component already has it when its creation
    // code hides it.
    engine::GameObject* root = engine::GameObject::Instantiate(
        "PanelRoot", [mask](engine::GameObject* go) { go->AddComponent<PanelRoot>()->m_ObjMaskBg = mask; });
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(mask->activeSelf());
}

}  // namespace
