// The social services facade: the store pages and their records, shares and their counts and
// events, the playing time across focus changes and the rate prompt's pacing, the random language
// entries of the social adapter table, and the platform adapters (Android, iOS game service,
// default).
#include <gtest/gtest.h>

#include <set>

#include "engine/core/exceptions.h"
#include "engine/io/application.h"
#include "engine/io/player_prefs.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/sdk/android_social_adapter.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/sdk/dormant/defaule_social_adapter.h"
#include "framework/sdk/dormant/ios_social_adapter.h"
#include "framework/sdk/social_mgr.h"
#include "framework/tables/i18_mgr.h"
#include "framework/tables/sdk_config.h"
#include "framework/tables/table_read_thread_work.h"
#include "framework/tables/td_social_adapter_table.h"
#include "platform/android/java_bridge_fake.h"
#include "platform/android/java_stand_ins.h"
#include "platform/social/game_service.h"
#include "support/recording_analytics.h"
#include "support/table_fixture.h"

using namespace Velorn;
using platform::JavaBridgeFake;
using Texts = std::vector<std::string>;

namespace {

// Both recording adapters are registered with the analytics manager, so a test can check which
// back end hears a label and which does not. The event listeners store the payloads in shareEvents
// and imageEvents, which lets a test tell "no event" from "an event without arguments".
class SocialMgrTest : public testing_support::TableTest {
  protected:
    // The table world is set up first, then the Java classes are installed, so that the Android
    // calls made through the manager land in JavaBridgeFake and can be read back as text. Init is
    // left to each test, because what the manager does before its start is tested too.
    void SetUp() override {
        TableTest::SetUp();
        platform::InstallStandInJavaClasses();
        DataAnalysisMgr::S()->AddAdapter(analytics);
        DataAnalysisMgr::S()->AddAdapter(attribution);
        EventSystem::S()->Register(
            EngineEventID::OnShare2Social,
            OnEvent([this](int, const engine::ObjectArray& a) { shareEvents.push_back(a); }));
        EventSystem::S()->Register(
            SDKEventID::OnShareImageFinish,
            OnEvent([this](int, const engine::ObjectArray& a) { imageEvents.push_back(a); }));
    }
    static SocialMgr* Mgr() { return SocialMgr::S(); }
    // Drives the manager through the event it listens to instead of calling it. Losing the focus
    // stores the playing time so far, and getting it back resumes the count.
    static void Focus(bool focus) {
        EventSystem::S()->Send(EngineEventID::OnApplicationFocusChange, {focus});
    }
    // Seconds of the wall clock, in steps of a second.
    static void Play(float seconds) { StepSeconds(seconds, 1.0f); }
    // Builds a table of three heading lines followed by `rows`, writes it as social_adapter and
    // parses it at once. Each row holds three cells in the order Id, Param1, Param2, so {"hint_0",
    // "common", ""} puts "common" into Param1 and leaves Param2 empty.
    static void LoadSocialTable(const std::vector<std::vector<std::string>>& rows) {
        std::vector<std::vector<std::string>> lines{
            {"ID", "First", "Second"}, {"string", "string", "string"}, {"Id", "Param1", "Param2"}};
        lines.insert(lines.end(), rows.begin(), rows.end());
        WriteTable("social_adapter", Table(lines));
        TableReadThreadWork::ReadSync(TDSocialAdapterTable::metaData().onParse(), "social_adapter");
    }

    std::shared_ptr<testing_support::RecordingAdapter> analytics =
        std::make_shared<testing_support::RecordingAdapter>("thinkingdata");
    std::shared_ptr<testing_support::RecordingAdapter> attribution =
        std::make_shared<testing_support::RecordingAdapter>("appsflyer");
    std::vector<engine::ObjectArray> shareEvents, imageEvents;
};

}  // namespace

// 5000 s is far beyond the 1200 s after which a prompt is due, so the final false can only come
// from the record that opening the rate page leaves, not from too little playing time. The page is
// opened twice to show that a repeated visit still opens the store and is labeled again.
TEST_F(SocialMgrTest, TheRatePageOpensTheStoreAndEndsTheRatePromptsForGood) {
    Mgr()->Init();
    EXPECT_TRUE(log().Contains("Init[SocialMgr]"));
    EXPECT_TRUE(Mgr()->supportShare2Social());
    Mgr()->OpenMarketRatePage();
    Mgr()->OpenMarketRatePage();
    const std::string page = "market://details?id=" + engine::Application::identifier();
    EXPECT_EQ(Mgr()->GetMarketDetailPageURL(), page);
    EXPECT_EQ(engine::Application::openedURLs(), (std::vector<std::string>{page, page}));
    EXPECT_EQ(analytics->Labeled(), (std::vector<std::string>{"OpenMarketRatePage", "OpenMarketRatePage"}));
    EXPECT_TRUE(attribution->Labeled().empty()) << "the attribution back end does not hear it";
    Play(5000);
    EXPECT_FALSE(Mgr()->NeedShowRatePanel());
}

TEST_F(SocialMgrTest, BeforeTheStartNoPageOpensNothingIsSharedAndTheRateChoiceStillCounts) {
    Mgr()->OpenMarketRatePage();
    // -1 is the record that ends the rate prompts. It is written even though no page could be
    // opened.
    EXPECT_EQ(engine::PlayerPrefs::GetFloat(SocialMgr::RATE_RECORD_KEY), -1.0f);
    Mgr()->OpenMarketDownloadPage("org.example.other");
    Mgr()->ShareTextWithURL("T", "M", "U");
    Mgr()->ShareImage("T", "/tmp/p.png");
    Mgr()->RecommandApp("org.example.other");
    EXPECT_TRUE(engine::Application::openedURLs().empty());
    EXPECT_TRUE(JavaBridgeFake::Calls().empty());
    EXPECT_EQ(Mgr()->GetShareTime(), 0);
    EXPECT_TRUE(shareEvents.empty());
    EXPECT_EQ(Mgr()->GetMarketDetailPageURL(), "");
    EXPECT_FALSE(Mgr()->supportShare2Social());
    // Opening a page is labeled although the manager has not started, whereas the two shares and
    // the recommendation leave no label. The order of the list is the order of the calls above.
    EXPECT_EQ(analytics->Labeled(),
              (std::vector<std::string>{"OpenMarketRatePage", "CrossExt org.example.other"}));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning,
                               "ShareTextWithURL: the social services are not started yet"));
}

// The prompt compares the total playing time with the rate record, which starts at 1. After 1202 s
// the difference is 1201 and a prompt is due. RecordOpenRatePanel moves the record to the current
// time, so 1199 s later the answer is still no, and at 1201 s it is yes again.
TEST_F(SocialMgrTest, ANewPlayerIsAskedToRateAfterTwentyMinutesOfPlayAndAgainTwentyMinutesAfterAPrompt) {
    Mgr()->Init();
    Play(1200);
    EXPECT_FALSE(Mgr()->NeedShowRatePanel()) << "1200 s is 1199 s after the start record of 1";
    Play(2);
    EXPECT_TRUE(Mgr()->NeedShowRatePanel());
    Mgr()->RecordOpenRatePanel();
    EXPECT_FALSE(Mgr()->NeedShowRatePanel());
    Play(1199);
    EXPECT_FALSE(Mgr()->NeedShowRatePanel());
    Play(2);
    EXPECT_TRUE(Mgr()->NeedShowRatePanel());
}

// The 300 s before the focus is lost are stored at that moment. The 3600 s that pass without focus
// are dropped, and the 100 s after its return are added: 300 + 100 = 400. Counting the time away
// would give 4000.
TEST_F(SocialMgrTest, TimeAwayFromTheGameIsNoPlayingTime) {
    Mgr()->Init();
    Play(300);
    Focus(false);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(SocialMgr::APP_RUNTIME_RECORD_KEY), 300);
    Play(3600);
    Focus(true);
    Play(100);
    EXPECT_FLOAT_EQ(Mgr()->GetGameTotalPlayingTime(), 400);
}

// A separate instance is used instead of the singleton so that it can be destroyed within the
// test. Its focus listener has to go with it, since a listener left behind would run on a
// destroyed object. Mgr() is not called here, so a stored runtime would point to the instance that
// is gone.
TEST_F(SocialMgrTest, AManagerThatIsGoneNoLongerFollowsTheFocus) {
    auto gone = std::make_unique<SocialMgr>();
    gone->Init();
    gone.reset();
    Play(300);
    Focus(false);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(SocialMgr::APP_RUNTIME_RECORD_KEY));
}

TEST_F(SocialMgrTest, ATextShareUsesTheShareSheetCountsAndTellsEveryone) {
    Mgr()->Init();
    // Drops the calls recorded during Init, so that the indexes below count from the first share.
    JavaBridgeFake::ClearCalls();
    Mgr()->ShareTextWithURL("T", "M", "U");
    Mgr()->ShareTextWithURLByPackage("T", "M", "U", SocialMgr::ANDROID_TWITTER_PACKAGE);
    Texts calls = JavaBridgeFake::CallTexts();
    // The Java side's createChooser makes the chooser intent (calls[6]).
    ASSERT_EQ(calls.size(), 9u);
    EXPECT_EQ(calls[0].rfind("new android.content.Intent() -> #", 0), 0u) << calls[0];
    // Object ids are handed out while the test runs, so the id of the new intent is cut out of the
    // recorded text and used to build the expected calls. Each setter returns the same intent,
    // hence the same id on both sides of the arrow.
    const std::string intent = calls[0].substr(calls[0].find("#"));
    // The end of the range is exclusive, so this compares calls[1] to calls[4]. The message and
    // the address are joined by a line break into one TEXT extra.
    EXPECT_EQ(Texts(calls.begin() + 1, calls.begin() + 5),
              (Texts{intent + ".setAction(\"android.intent.action.SEND\") -> " + intent,
                     intent + ".setType(\"text/plain\") -> " + intent,
                     intent + ".putExtra(\"android.intent.extra.SUBJECT\", \"T\") -> " + intent,
                     intent + ".putExtra(\"android.intent.extra.TEXT\", \"M\\nU\") -> " + intent}));
    EXPECT_EQ(calls[5].rfind("android.content.Intent.createChooser(" + intent + ", \"T\") -> #", 0), 0u)
        << calls[5];
    // The recorded text holds two ids, the intent passed in and the chooser returned. The search
    // from the end finds the returned one.
    const std::string chooser = calls[5].substr(calls[5].rfind("#"));
    const std::string activity = "#" + std::to_string(platform::JavaBridge::CurrentActivity().id());
    // The first share ends with startActivity on the chooser. The second names a package, so it
    // skips the intent and goes straight to the helper class in calls[8].
    EXPECT_EQ(calls[7], activity + ".startActivity(" + chooser + ")");
    EXPECT_EQ(calls[8], "com.quenby.share.AndroidShare.shareText(" + activity +
                            ", \"T\", \"M\\nU\", \"com.twitter.android\")");
    EXPECT_EQ(Mgr()->GetShareTime(), 2);
    ASSERT_EQ(shareEvents.size(), 2u);
    EXPECT_TRUE(shareEvents[0].empty());
    EXPECT_EQ(attribution->Labeled(), (std::vector<std::string>{"Share2Social", "Share2Social"}));
    EXPECT_EQ(analytics->Labeled(), attribution->Labeled());
}

// The exception leaves ShareTextWithURLByPackage before the share is counted or the event is sent.
// Callers therefore have to handle platform::JavaException themselves, and a refused share must
// not raise the count.
TEST_F(SocialMgrTest, AShareTheJavaSideRefusesReachesTheCallerAndIsNotCounted) {
    Mgr()->Init();
    JavaBridgeFake::ScriptThrow("com.quenby.share.AndroidShare", "shareText",
                                "android.content.ActivityNotFoundException", "no app for the package");
    EXPECT_THROW(Mgr()->ShareTextWithURLByPackage("T", "M", "U", SocialMgr::ANDROID_FACEBOOK_PACKAGE),
                 platform::JavaException);
    EXPECT_EQ(Mgr()->GetShareTime(), 0);
    EXPECT_TRUE(shareEvents.empty());
}

// Nothing reports the end of an image share here, so the finish event comes from a delay. At 4.9 s
// it is not out yet, and at 4.9 + 0.2 = 5.1 s it has been sent exactly once with no arguments. The
// share is labeled, but it neither raises the share count nor sends OnShare2Social.
TEST_F(SocialMgrTest, AnImageShareIsNotCountedAndFinishesFiveSecondsLater) {
    Mgr()->Init();
    JavaBridgeFake::ClearCalls();
    Mgr()->ShareImage("T", "/data/shot.png");
    const std::string activity = "#" + std::to_string(platform::JavaBridge::CurrentActivity().id());
    EXPECT_EQ(JavaBridgeFake::CallTexts().at(0),
              "com.quenby.share.AndroidShare.sharePicture(" + activity + ", \"T\", \"/data/shot.png\")");
    EXPECT_EQ(attribution->Labeled(), std::vector<std::string>{"Share2Social"});
    EXPECT_EQ(Mgr()->GetShareTime(), 0);
    EXPECT_TRUE(shareEvents.empty());
    StepSeconds(4.9f);
    EXPECT_TRUE(imageEvents.empty());
    StepSeconds(0.2f);
    ASSERT_EQ(imageEvents.size(), 1u);
    EXPECT_TRUE(imageEvents[0].empty());
}

TEST_F(SocialMgrTest, AnotherAppsStorePageAndItsRecommendationGoToTheStore) {
    Mgr()->Init();
    Mgr()->OpenMarketDownloadPage("org.example.other");
    EXPECT_EQ(engine::Application::openedURLs(),
              std::vector<std::string>{"market://details?id=org.example.other"});
    EXPECT_EQ(attribution->Labeled(), std::vector<std::string>{"CrossExt org.example.other"});
    EXPECT_EQ(analytics->Labeled(), attribution->Labeled());
    // The default of 1 stands in when no record is stored, so the check fails only if visiting
    // another app's page wrote the -1 that ends the rate prompts.
    EXPECT_NE(engine::PlayerPrefs::GetFloat(SocialMgr::RATE_RECORD_KEY, 1), -1.0f) << "no rating was shown";
    // The recommendation is checked apart from the page above because it takes another way: it
    // goes through the Java market helper and not through an opened address.
    JavaBridgeFake::ClearCalls();
    Mgr()->RecommandApp("org.example.third");
    const std::string activity = "#" + std::to_string(platform::JavaBridge::CurrentActivity().id());
    EXPECT_EQ(JavaBridgeFake::CallTexts(),
              Texts{"com.quenby.share.MarketHelper.openMarket(" + activity + ", \"org.example.third\")"});
}

// Both members belong to the adapter interface, but the facade has no score or config section to
// offer. It throws instead of returning a value that could be mistaken for a real one.
TEST_F(SocialMgrTest, TheFacadeTakesNoAdapterSectionOfItsOwn) {
    EXPECT_THROW(Mgr()->GetPriorityScore(), engine::NotImplementedException);
    EXPECT_THROW(Mgr()->InitWithConfig(nullptr, nullptr), engine::NotImplementedException);
}

// A name leads to a "_Count" row, and an index below that count picks the row to return. The name
// "tip_" finds its entries under the prefix of the current language, while "hint" has no such rows
// and falls back to hint_Count and hint_0.
TEST_F(SocialMgrTest, ARandomLanguageEntryComesFromTheLanguagesRowsOrTheCommonOnes) {
    I18Mgr::S()->Init();
    const std::string en = I18Mgr::S()->langugePrefix();
    LoadSocialTable({{"tip_" + en + "_Count", "2", ""},
                     {"tip_" + en + "_0", "first", ""},
                     {"tip_" + en + "_1", "second", ""},
                     {"hint_Count", "1", ""},
                     {"hint_0", "common", ""},
                     {"gap_Count", "3", ""},
                     {"gap_0", "only", ""},
                     {"bad_Count", "lots", ""}});
    std::set<std::string> seen;
    // The pick is random, so 40 draws are collected into a set. If both entries are equally
    // likely, one of them stays unseen with a chance of 2 in 2^40.
    for (int i = 0; i < 40; ++i)
        seen.insert(Mgr()->GetRandomLanguageConfig("tip_").value_or("?"));
    EXPECT_EQ(seen, (std::set<std::string>{"first", "second"}));
    EXPECT_EQ(Mgr()->GetRandomLanguageConfig("hint"), "common");
    EXPECT_EQ(Mgr()->GetRandomLanguageConfig("bad"), std::nullopt) << "no count: 0, and no row bad_0";
    EXPECT_EQ(Mgr()->GetRandomLanguageConfig("none"), std::nullopt);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Not Find RandomLanguageConfig:none"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Invalid Count Config For RandomLanguageConfig:bad"));
    bool missed = false;
    // gap_Count promises 3 entries but only gap_0 exists, so a pick of 1 or 2 finds no row and
    // returns nothing. The loop stops at the first miss.
    for (int i = 0; i < 40 && !missed; ++i)
        missed = !Mgr()->GetRandomLanguageConfig("gap");
    EXPECT_TRUE(missed) << "a count above the rows that exist";
}

// The adapter is used directly, without the facade, and accepts null for both arguments of
// InitWithConfig. Callers get an empty page address from it and no support for sharing. Nothing
// reaches the Java side or the store.
TEST_F(SocialMgrTest, TheDefaultAdapterOnlyRecordsTheRatePrompt) {
    DefauleSocialAdapter adapter;
    EXPECT_TRUE(adapter.InitWithConfig(nullptr, nullptr));
    EXPECT_FALSE(adapter.supportShare2Social());
    EXPECT_EQ(adapter.GetMarketDetailPageURL(), "");
    adapter.ShareTextWithURL("T", "M", "U");
    adapter.OpenMarketDownloadPage("org.example.other");
    EXPECT_EQ(engine::PlayerPrefs::GetFloat(SocialMgr::RATE_RECORD_KEY), -1.0f);
    EXPECT_TRUE(engine::Application::openedURLs().empty());
    EXPECT_TRUE(JavaBridgeFake::Calls().empty());
    EXPECT_EQ(analytics->Labeled(), std::vector<std::string>{"OpenMarketRatePage"});
}

// Signing in is asynchronous. InitWithConfig returns true once the request is out, and
// isAuthenticated turns true only when the answer arrives in a later frame.
TEST_F(SocialMgrTest, TheIosAdapterNeedsALocalPlayerWhoHasSignedIn) {
    IOSSocialAdapter none;
    EXPECT_FALSE(none.InitWithConfig(nullptr, nullptr)) << "no local player";

    // Provides a local player who is not signed in yet. Without one, InitWithConfig returns false,
    // as the first adapter shows.
    platform::GameServiceScript::SetLocalUser(false);
    IOSSocialAdapter adapter;
    EXPECT_TRUE(adapter.InitWithConfig(nullptr, nullptr));
    EXPECT_FALSE(adapter.isAuthenticated());
    // The three calls made before the answer are logged and dropped, not queued, so the service
    // has still seen nothing but "Authenticate". They have to be repeated after the sign-in.
    adapter.ShowLeaderboardUI();
    adapter.ShowAchievmentsUI();
    adapter.ReportAchievementsUI("ach", 0.5);
    EXPECT_TRUE(log().Contains("GameCenter Not Auth Now."));
    EXPECT_EQ(platform::GameServiceScript::calls(), std::vector<std::string>{"Authenticate"});
    Step();
    EXPECT_TRUE(adapter.isAuthenticated());
    EXPECT_TRUE(log().Contains("[GameCenter]OnAuthenticatedEvent:True Auth:True"));
    adapter.ShowLeaderboardUI();
    adapter.ShowAchievmentsUI();
    EXPECT_EQ(platform::GameServiceScript::calls(),
              (std::vector<std::string>{"Authenticate", "ShowLeaderboardUI", "ShowAchievementsUI"}));
    EXPECT_TRUE(adapter.supportShare2Social());
    // Neither call uses the Android ways of the other tests: the Java bridge stays unused and no
    // address is opened.
    adapter.ShareTextWithURL("T", "M", "U");
    adapter.OpenMarketRatePage();
    EXPECT_TRUE(JavaBridgeFake::Calls().empty());
    EXPECT_TRUE(engine::Application::openedURLs().empty());
}

// The board name passed in is a row id of the social table, and Param1 of that row is the id sent
// to the service: "best" becomes "board.best". An empty name, a name without a row and a row with
// an empty Param1 are each logged with a message of their own.
TEST_F(SocialMgrTest, TheIosAdapterReportsScoresToTheBoardsOfTheSocialTable) {
    LoadSocialTable({{"best", "board.best", ""}, {"empty", "", ""}});
    platform::GameServiceScript::SetLocalUser(true);
    IOSSocialAdapter adapter;
    ASSERT_TRUE(adapter.InitWithConfig(nullptr, nullptr));
    ASSERT_TRUE(adapter.isAuthenticated()) << "already signed in";
    adapter.ReportScore("", 5);
    adapter.ReportScore("missing", 5);
    adapter.ReportScore("empty", 5);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Invalid Leaderboard."));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Not Find Leaderboard Data:missing"));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Invalid GameCenter leaderboard Config"));
    platform::GameServiceScript::AnswerReports(false);
    // The score is larger than a 32-bit integer can hold (2147483647), so it shows that the value
    // travels to the service as 64 bits without being cut.
    adapter.ReportScore("best", 1234567890123);
    adapter.ReportAchievementsUI("ach", 0.5);
    EXPECT_EQ(platform::GameServiceScript::calls().at(1), "ReportScore board.best 1234567890123");
    // The answers to both reports arrive with the next frame. AnswerReports(false) above makes
    // both of them failures, which are only logged.
    Step();
    EXPECT_TRUE(log().Contains("[GameCenter]OnReportScoreEvent:False"));
    EXPECT_TRUE(log().Contains("[GameCenter]OnReportAchievementsEvent:False"));
}

// The address is built from the configured id alone, so it is available without InitWithConfig.
TEST_F(SocialMgrTest, TheIosStorePageIsTheAppPageOfTheConfiguredId) {
    SDKConfig::S()->iosAppID = "123456";
    IOSSocialAdapter adapter;
    EXPECT_EQ(adapter.GetMarketDetailPageURL(), "itms-apps://apps.apple.com/app/id123456");
}
