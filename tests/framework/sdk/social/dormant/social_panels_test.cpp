// The social login's panels on their own templates: the login panel and its answer, the logout
// question, the profile card and its bounded asking, the ranking list and its throttle, the rank
// rows, the helper that opens the login panels, the test panel, and the texts of every template
// in both shipped languages.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/game_object.h"
#include "framework/resources/net/net_image_view.h"
#include "framework/sdk/social/dormant/fb_helper.h"
#include "framework/sdk/social/dormant/fb_login_panel.h"
#include "framework/sdk/social/dormant/fb_logout_panel.h"
#include "framework/sdk/social/dormant/fb_player_info_panel.h"
#include "framework/sdk/social/dormant/fb_rank_cell.h"
#include "framework/sdk/social/dormant/fb_rank_panel.h"
#include "framework/sdk/social/dormant/fb_test_panel.h"
#include "framework/sdk/social/dormant/social_panel_templates.h"
#include "framework/tables/auto_translation.h"
#include "framework/tables/td_language_table.h"
#include "framework/ui/list/i_u_list_view.h"
#include "framework/ui/ui_data_table.h"
#include "../../social_fixture.h"
#include "support/table_fixture.h"

using namespace Velorn;
using platform::SocialAnswer;
using platform::SocialScript;

namespace {

// Each test starts from the base set-up, with the social templates registered and the five panels
// entered in the UI table. The static helpers read the panel manager and the call record of
// SocialScript, so a test sees a panel's effect both on screen and in what was asked of the
// client.
class SocialPanelsTest : public testing_support::SocialTest {
  protected:
    void SetUp() override {
        SocialTest::SetUp();
        SocialPanelTemplates::RegisterSocialPanelTemplates();
        using namespace SocialPanelTemplates;
        // Ties the panel ids opened below to their templates, once RegisterSocialPanelTemplates
        // has run.
        UIDataTable::AddPanelData(SDKUI::FBTestPanel, nullptr, kFBTestPanel, true, 0);
        UIDataTable::AddPanelData(SDKUI::FBLoginPanel, nullptr, kFBLoginPanel, true, 0);
        UIDataTable::AddPanelData(SDKUI::FBLogoutPanel, nullptr, kFBLogoutPanel, true, 0);
        UIDataTable::AddPanelData(SDKUI::FBPlayerInfoPanel, nullptr, kFBPlayerInfoPanel, true, 0);
        UIDataTable::AddPanelData(SDKUI::FBRankPanel, nullptr, kFBRankPanel, true, 0);
    }

    // Opens on the Top layer and answers the panel once its open step has run (the next frame).
    template <class P>
    static P* OpenSocial(SDKUI id) {
        Mgr()->OpenTopPanel(id);
        Step();
        // Null means either that no panel was found under the id or that the panel found is not a
        // P.
        return dynamic_cast<P*>(Mgr()->FindPanel(id));
    }
    template <class P>
    static P* Find(SDKUI id) {
        return dynamic_cast<P*>(Mgr()->FindPanel(id));
    }
    // A null component counts as not shown, and so does one whose own object is active under an
    // inactive parent.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool IsOpen(SDKUI id) {
        std::vector<int> ids = ActiveIDs();
        return std::find(ids.begin(), ids.end(), static_cast<int>(id)) != ids.end();
    }
    // The mask's id belongs to EngineUI and not to SDKUI, so IsOpen cannot take it; both enums are
    // compared as plain ints in the same list of active ids.
    static bool MaskOpen() {
        std::vector<int> ids = ActiveIDs();
        return std::find(ids.begin(), ids.end(), static_cast<int>(EngineUI::MaskPanel)) != ids.end();
    }
    // Marks a copy of the answer, which then stays unanswered until SocialScript::ReleaseHeld.
    static SocialAnswer Held(SocialAnswer answer) {
        answer.held = true;
        return answer;
    }
    // For "42" this gives "/42?fields=first_name,last_name". Scripts are looked up and requests
    // are counted by this text, so it has to match the path the adapter asks for, character by
    // character.
    static std::string ProfilePath(const std::string& id) {
        return "/" + id + "?fields=first_name,last_name";
    }
    // Counts logins with read permissions; a publish login is recorded under another name and does
    // not show up here.
    static size_t Logins() { return SocialScript::CallsNamed("LogInWithReadPermissions").size(); }
    // Compares whole paths, query included, so the two picture sizes of one user are counted
    // apart.
    static size_t Requests(const std::string& path) {
        std::vector<std::string> paths = SocialScript::GraphPaths();
        return static_cast<size_t>(std::count(paths.begin(), paths.end(), path));
    }
};

}  // namespace

TEST_F(SocialPanelsTest, TheLoginPanelWaitsForTheAnswerOfALoginAlreadyAskedFor) {
    Start();
    SocialScript::Answer("Login", Held(SocialAnswer::LoggedInAs("42")));
    // The login goes out before the panel opens, so the one login counted below is this one and
    // the panel has added none.
    Adapter()->PromptForLogin();
    auto* panel = OpenSocial<FBLoginPanel>(SDKUI::FBLoginPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(MaskOpen());
    EXPECT_EQ(Logins(), 1u) << "no second login while the first is unanswered";
    EXPECT_FALSE(Shown(panel->m_OKButton.get()));
    EXPECT_FALSE(Shown(panel->m_RetryButton.get()));
    EXPECT_FALSE(Shown(panel->m_CloseButton.get()));
    // AnswerAll treats a held answer as settled, so without the release it would return with the
    // login still open and the OK button hidden.
    SocialScript::ReleaseHeld();
    ASSERT_TRUE(AnswerAll());
    EXPECT_TRUE(Shown(panel->m_OKButton.get()));
    EXPECT_FALSE(Shown(panel->m_RetryButton.get()));
    // The back key closes the panel as well, once the login has been answered; the step lets the
    // closing take effect before the open panels are read.
    EXPECT_TRUE(PressBack());
    Step();
    EXPECT_FALSE(IsOpen(SDKUI::FBLoginPanel));
    EXPECT_FALSE(MaskOpen()) << "the mask closes with its master";
}

TEST_F(SocialPanelsTest, AFailedLoginOffersRetryAndCloseAndRetryAsksAgain) {
    Start();
    // Two answers are queued under one name: the panel's own login takes the failure, the retry
    // takes the success.
    SocialScript::Answer("Login", SocialAnswer::Failure("(#190) expired"));
    SocialScript::Answer("Login", SocialAnswer::LoggedInAs("42"));
    auto* panel = OpenSocial<FBLoginPanel>(SDKUI::FBLoginPanel);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(AnswerAll());
    EXPECT_TRUE(Shown(panel->m_RetryButton.get()));
    EXPECT_TRUE(Shown(panel->m_CloseButton.get()));
    EXPECT_FALSE(Shown(panel->m_OKButton.get()));
    // No frame is stepped after the press: the buttons have to hide and the second login has to go
    // out within the press itself.
    panel->m_RetryButton->Press();
    EXPECT_FALSE(Shown(panel->m_RetryButton.get()));
    EXPECT_FALSE(Shown(panel->m_CloseButton.get()));
    EXPECT_EQ(Logins(), 2u);
    ASSERT_TRUE(AnswerAll());
    EXPECT_TRUE(Shown(panel->m_OKButton.get()));
    panel->m_OKButton->Press();
    Step();
    EXPECT_FALSE(IsOpen(SDKUI::FBLoginPanel));
    EXPECT_EQ(Adapter()->socialState(), SocialState::Logined);
}

TEST_F(SocialPanelsTest, TheLoginPanelOfALoggedInPlayerOnlyOffersOK) {
    // The session is stored before the client starts, so the player is logged in without a login
    // call and the count below stays at zero.
    StartLoggedIn("42");
    auto* panel = OpenSocial<FBLoginPanel>(SDKUI::FBLoginPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown(panel->m_OKButton.get()));
    EXPECT_EQ(Logins(), 0u);
}

// With or without publish permission.
class SocialLogoutPanelTest : public SocialPanelsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SocialLogoutPanelTest, TheLogoutQuestionLogsOutOnlyWithPublishPermissionAndClosesEitherWay) {
    const bool publish = GetParam();
    StartLoggedIn("42");
    if (publish) {
        // Read and publish logins both take their answer from the "Login" script.
        SocialScript::Answer("Login", SocialAnswer::LoggedInAs("42"));
        Adapter()->PromptForPublishLogin();
        ASSERT_TRUE(AnswerAll());
        ASSERT_EQ(Adapter()->socialState(), SocialState::PublishPermission);
    }
    auto* panel = OpenSocial<FBLogoutPanel>(SDKUI::FBLogoutPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(MaskOpen());
    // With read permission only, OK still closes the panel but sends no LogOut and raises no
    // logout event. With publish permission there is exactly one of each.
    panel->m_OKButton->Press();
    Step();
    EXPECT_FALSE(IsOpen(SDKUI::FBLogoutPanel));
    EXPECT_EQ(SocialScript::CallsNamed("LogOut").size(), publish ? 1u : 0u);
    EXPECT_EQ(events.Count(SDKEventID::OnFBLogoutEvent), publish ? 1u : 0u);
}

// Bool() supplies false and true, so the test runs once for each kind of permission.
INSTANTIATE_TEST_SUITE_P(PublishOrRead, SocialLogoutPanelTest, ::testing::Bool());

TEST_F(SocialPanelsTest, TheProfileCardShowsTheOwnRecordOnceTheProfileAnswerCame) {
    StartLoggedIn("42");
    SocialScript::Answer(ProfilePath("42"), SocialAnswer::Ok(R"({"first_name":"Anna","last_name":"Lee"})"));
    // The two icons ask for different sizes, 200 and 50, and each path needs a script of its own,
    // because an unscripted path is answered with an error.
    SocialScript::Answer("/42/picture?width=200&height=200", SocialAnswer::Picture(PngBytes(8, 8)));
    SocialScript::Answer("/42/picture?width=50&height=50", SocialAnswer::Picture(PngBytes(2, 2)));
    auto* panel = OpenSocial<FBPlayerInfoPanel>(SDKUI::FBPlayerInfoPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(MaskOpen());
    EXPECT_EQ(Requests(ProfilePath("42")), 1u);
    ASSERT_TRUE(AnswerAll());
    EXPECT_EQ(panel->m_NameLabel->text, "AnnaLee");
    // This test scripts no ranking, and the card then reads score -1 and rank 0.
    EXPECT_EQ(panel->m_ScoreLabel->text, "-1");
    EXPECT_EQ(panel->m_RankLabel->text, "0");
    // Both icons must point at the adapter's own record of the player, not at an equal copy.
    EXPECT_EQ(panel->m_HighQualityIcon->userBase(), Adapter()->selfUserInfo());
    EXPECT_EQ(panel->m_LowQualityIcon->userBase(), Adapter()->selfUserInfo());
    // Gives a repeated request the chance to appear before the counts are taken.
    ASSERT_TRUE(AnswerAll());
    EXPECT_EQ(Requests(ProfilePath("42")), 1u) << "a card with its record asks no more";
    EXPECT_EQ(Requests("/42/picture?width=200&height=200"), 1u);
    EXPECT_EQ(Requests("/42/picture?width=50&height=50"), 1u);
}

TEST_F(SocialPanelsTest, AFailingProfileIsAskedForABoundedNumberOfTimesPerOpen) {
    StartLoggedIn("42");
    // The last scripted answer repeats, so this single failure answers every request until another
    // answer is queued below.
    SocialScript::Answer(ProfilePath("42"), SocialAnswer::Failure("(#2) down"));
    auto* panel = OpenSocial<FBPlayerInfoPanel>(SDKUI::FBPlayerInfoPanel);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(AnswerAll());
    // A second passes and the answers are awaited once more, so a request put off to a later frame
    // would still be counted.
    StepSeconds(1);
    ASSERT_TRUE(AnswerAll());
    // Read from the panel, so the test follows a changed limit. Exactly this many requests are
    // expected, with one refresh event for each failure.
    const size_t bound = FBPlayerInfoPanel::kMaxProfileRequests;
    EXPECT_EQ(Requests(ProfilePath("42")), bound) << "it asks again after each failure, then stops";
    EXPECT_EQ(events.Count(SDKEventID::OnFBRefreshPlayerInfoEvent), bound);
    Mgr()->ClosePanel(panel);
    Step();
    // Queued behind the failure that has already been used, so the next request takes this one. It
    // has no last name, and the label then shows the first name alone.
    SocialScript::Answer(ProfilePath("42"), SocialAnswer::Ok(R"({"first_name":"Anna"})"));
    panel = OpenSocial<FBPlayerInfoPanel>(SDKUI::FBPlayerInfoPanel);
    ASSERT_TRUE(AnswerAll());
    // The call record runs on over both opens: the bound from the first, plus the one request of
    // the second, which succeeds and needs no repeat.
    EXPECT_EQ(Requests(ProfilePath("42")), bound + 1) << "a new open asks again";
    EXPECT_EQ(panel->m_NameLabel->text, "Anna");
}

TEST_F(SocialPanelsTest, TheRankingIsAskedForAtMostEveryThreeHundredSecondsAndShownFromMemoryInBetween) {
    StartLoggedIn("1");
    // Ada with 70 is listed before Bo with 90, so finding Bo at index 0 further down shows that
    // the ranking is sorted by score and not kept in the order of the answer.
    SocialScript::Answer(
        RankPath(30),
        SocialAnswer::Ok(ScoresJson({{"1", "Ada", 70}, {"2", "Bo", 90}, {"3", "Cy", 40}, {"4", "Di", 10}})));
    auto* panel = OpenSocial<FBRankPanel>(SDKUI::FBRankPanel);
    ASSERT_NE(panel, nullptr);
    int readyCalls = 0;
    // Registered while the answer is still on its way, so the listener hears the change from not
    // ready to ready.
    panel->RegisterReadyShowListener(Velorn::Run<>([&] { ++readyCalls; }));
    EXPECT_FALSE(panel->isReady2Show());
    EXPECT_FALSE(Shown(panel->m_ListView.get()));
    EXPECT_TRUE(Shown(panel->m_LoginButton.get())) << "no publish permission yet";
    ASSERT_TRUE(AnswerAll());
    EXPECT_TRUE(panel->isReady2Show());
    EXPECT_EQ(readyCalls, 1);
    ASSERT_TRUE(Shown(panel->m_ListView.get()));
    ASSERT_EQ(panel->dataArray().size(), 4u);
    EXPECT_EQ(panel->dataArray()[0]->userName, "Bo");

    // The panel is ready already, so this update changes nothing and must not call the listener
    // again.
    panel->UpdateRankListview();
    EXPECT_EQ(readyCalls, 1) << "the listener hears changes only";
    Mgr()->ClosePanel(panel);
    Step();
    // 200 seconds after the first request is inside the 300, so the reopened panel has its four
    // rows at once, without waiting for an answer.
    StepSeconds(200);
    panel = OpenSocial<FBRankPanel>(SDKUI::FBRankPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Requests(RankPath(30)), 1u) << "within 300 s the ranking in memory is shown";
    EXPECT_TRUE(panel->isReady2Show());
    EXPECT_EQ(panel->dataArray().size(), 4u);
    Mgr()->ClosePanel(panel);
    Step();
    // 200 and 101 make 301 seconds since the first request, just past the limit, so this open asks
    // again.
    StepSeconds(101);
    OpenSocial<FBRankPanel>(SDKUI::FBRankPanel);
    EXPECT_EQ(Requests(RankPath(30)), 2u);
    ASSERT_TRUE(AnswerAll());
}

TEST_F(SocialPanelsTest, AFailedRankingAnswerAsksNoMoreWhileThePanelIsOpen) {
    StartLoggedIn("1");
    SocialScript::Answer(RankPath(30), SocialAnswer::Failure("(#4) limit"));
    auto* panel = OpenSocial<FBRankPanel>(SDKUI::FBRankPanel);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(AnswerAll());
    // The scripted failure would repeat, so a second request in these two seconds would raise the
    // count. Unlike the profile card, the ranking is not asked for again after a failure while the
    // panel stays open.
    StepSeconds(2);
    EXPECT_EQ(Requests(RankPath(30)), 1u);
    EXPECT_FALSE(panel->isReady2Show());
    EXPECT_FALSE(Shown(panel->m_ListView.get()));
}

TEST_F(SocialPanelsTest, RankRowsShowPlaceNameScoreAndTheCrownsOfTheFirstThree) {
    StartLoggedIn("1", {"public_profile", "publish_actions"});
    SocialScript::Answer("Login", SocialAnswer::LoggedInAs("1"));
    // The session already lists publish_actions, but the publish login is still run, as in the
    // logout test, where it brings the adapter to PublishPermission. The panel then hides its
    // login button from the start.
    Adapter()->PromptForPublishLogin();
    ASSERT_TRUE(AnswerAll());
    SocialScript::Answer(
        RankPath(30),
        SocialAnswer::Ok(ScoresJson({{"1", "Ada", 70}, {"2", "Bo", 90}, {"3", "Cy", 40}, {"4", "Di", 10}})));
    auto* panel = OpenSocial<FBRankPanel>(SDKUI::FBRankPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Shown(panel->m_LoginButton.get())) << "publishing is already allowed";
    ASSERT_TRUE(AnswerAll());
    IUListView* list = panel->m_ListView.get();
    std::set<const engine::Sprite*> crowns;
    // The expected rows by falling score, 90, 70, 40 and 10, which differs from the order in the
    // answer.
    const char* names[] = {"Bo", "Ada", "Cy", "Di"};
    const char* scores[] = {"90", "70", "40", "10"};
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        engine::RectTransform* root = list->GetCellRootByIndex(index);
        ASSERT_NE(root, nullptr);
        auto* cell = root->GetComponent<FBRankCell>();
        ASSERT_NE(cell, nullptr);
        // Places count from one: index 0 reads "No.1" and index 3 reads "No.4".
        EXPECT_EQ(cell->m_RankNum->text, "No." + std::to_string(index + 1));
        EXPECT_EQ(cell->m_NameLabel->text, names[index]);
        EXPECT_EQ(cell->m_MaxScore->text, scores[index]);
        // The background alternates: rows 0 and 2 take m_FirstColor, rows 1 and 3 take
        // m_ScenedColor.
        EXPECT_EQ(cell->m_SelfBackGround->color, index % 2 == 0 ? cell->m_FirstColor : cell->m_ScenedColor);
        EXPECT_EQ(cell->m_Icon->userBase(), panel->dataArray()[static_cast<size_t>(index)]);
        // Indexes 0 to 2 show a crown in place of the name, and index 3 shows the name. The name's
        // text is set on every row, even where its label is hidden, which is why the text check
        // above holds for all four.
        bool crowned = index < 3;
        EXPECT_EQ(Shown(cell->m_RankIcon.get()), crowned);
        EXPECT_EQ(Shown(cell->m_NameLabel.get()), !crowned);
        if (crowned) {
            EXPECT_EQ(cell->m_RankIcon->sprite, cell->m_CrownImage[static_cast<size_t>(index)]->sprite);
            // Collects the sprites by address, so a crown used for two places would leave fewer
            // than three in the set.
            crowns.insert(cell->m_RankIcon->sprite.get());
        }
    }
    EXPECT_EQ(crowns.size(), 3u) << "a crown of its own for each of the first three";
}

TEST_F(SocialPanelsTest, TheHelperOpensTheLoginPanelUntilPublishingIsAllowedAndTheLogoutPanelOnlyThen) {
    StartLoggedIn("1");
    // The player has read permission only, so the helper opens no logout panel.
    FBHelper::S()->Logout();
    Step();
    EXPECT_FALSE(IsOpen(SDKUI::FBLogoutPanel));
    FBHelper::S()->Login();
    Step();
    EXPECT_TRUE(IsOpen(SDKUI::FBLoginPanel));
    // Closed here so that the check after the second Login call speaks of that call and not of a
    // panel left open.
    Mgr()->ClosePanelAsUIID(SDKUI::FBLoginPanel);
    Step();
    SocialScript::Answer("Login", SocialAnswer::LoggedInAs("1"));
    Adapter()->PromptForPublishLogin();
    ASSERT_TRUE(AnswerAll());
    // Publishing is allowed by now, so the same call that opened the login panel before opens
    // nothing.
    FBHelper::S()->Login();
    Step();
    EXPECT_FALSE(IsOpen(SDKUI::FBLoginPanel));
    FBHelper::S()->Logout();
    Step();
    EXPECT_TRUE(IsOpen(SDKUI::FBLogoutPanel));
}

TEST_F(SocialPanelsTest, TheTestPanelLogsTheShareButtonAndShowsThePlayersIconOnLogin) {
    StartLoggedIn("42");
    auto* panel = OpenSocial<FBTestPanel>(SDKUI::FBTestPanel);
    ASSERT_NE(panel, nullptr);
    panel->m_OpenSharePanelButton->Press();
    EXPECT_TRUE(log().Contains("This is the share Button Click"));
    panel->m_LoginButton->Press();
    panel->m_OpenInvitePanelButton->Press();
    // The session was stored before the start, so a read login in the record could come only from
    // one of these buttons.
    EXPECT_TRUE(SocialScript::CallsNamed("LogInWithReadPermissions").empty())
        << "the other buttons do nothing";
    auto* icon = panel->gameObject()->FindChild("UserIcon")->GetComponent<NetImageView>();
    // A failed login must leave the icon without an address.
    panel->OnLogin(false);
    EXPECT_EQ(icon->imageUrl(), "");
    // The icon takes the user id as its address, with the prefix "FBPhoto:" kept apart from it.
    // The request that follows is "/42/picture", without the size query the profile card uses.
    panel->OnLogin(true);
    EXPECT_TRUE(log().Contains("init Icon"));
    EXPECT_EQ(icon->prefixKey(), "FBPhoto:");
    EXPECT_EQ(icon->imageUrl(), "42");
    EXPECT_EQ(SocialScript::GraphPaths().back(), "/42/picture");
    ASSERT_TRUE(AnswerAll());
}

TEST_F(SocialPanelsTest, EveryTextOfTheSocialTemplatesIsInBothShippedLanguages) {
    StartLoggedIn("1");
    const SDKUI panels[] = {SDKUI::FBTestPanel, SDKUI::FBLoginPanel, SDKUI::FBLogoutPanel,
                            SDKUI::FBPlayerInfoPanel, SDKUI::FBRankPanel};
    for (auto language : {engine::SystemLanguage::English, engine::SystemLanguage::French}) {
        SCOPED_TRACE(engine::SystemLanguageName(language));
        // The table is read before the panels open, and each panel is opened anew for each
        // language, so no text is carried over from the language before.
        testing_support::ReadShippedLanguageTable(language);
        for (SDKUI id : panels) {
            // Opened as the base type, so one loop can serve five different panel classes.
            AbstractPanel* panel = OpenSocial<AbstractPanel>(id);
            ASSERT_NE(panel, nullptr);
            std::vector<AutoTranslation*> texts =
                panel->gameObject()->GetComponentsInChildren<AutoTranslation>(true);
            EXPECT_FALSE(texts.empty());
            for (AutoTranslation* text : texts) {
                std::string value;
                // An entry that exists but is empty counts as missing; the failure message names
                // the key.
                EXPECT_TRUE(TDLanguageTable::TryGet(text->sKey(), value) && !value.empty()) << text->sKey();
            }
            Mgr()->ClosePanel(panel);
            Step();
        }
    }
    // French was read last in the loop and is still in force, so the title is expected in French,
    // while the button reads "OK".
    auto* login = OpenSocial<FBLoginPanel>(SDKUI::FBLoginPanel);
    EXPECT_EQ(login->m_OKButton->gameObject()->FindChild("Text")->GetComponent<engine::Text>()->text, "OK");
    EXPECT_EQ(login->gameObject()->FindChild("Dialog/Title")->GetComponent<engine::Text>()->text,
              "Connexion au réseau social");
}
