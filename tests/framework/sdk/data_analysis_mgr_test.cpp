/*
 * Tests the hub that hands analytics calls to its back ends: the order of the fan-out, events kept
 * until a registration, once-only events marked in the player preferences, and the creation of
 * back ends from a configuration. Some tests append recorders and read their calls; others start
 * the real back ends and read what these wrote to the SDK call log. Once-only marks depend on a
 * back end having taken the event, so it matters whether a test raises events before or after the
 * registration.
 */
#include "analytics_fixture.h"
#include "engine/core/exceptions.h"
#include "engine/io/player_prefs.h"
#include "framework/ads/ad_revenue_data.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/core/singletons/singleton.h"
#include "framework/core/modules/type_registry.h"
#include "framework/sdk/data_analysis_adapters.h"
#include "framework/tables/sdk_config.h"
#include "platform/analytics/sdk_call_log.h"

using namespace Velorn;
using analytics_testing::AnalyticsTest;
using analytics_testing::RecordingAdapter;

namespace {

using Calls = std::vector<std::string>;

// The back end is recognized by its platform name "appsflyer". CustomEvent and
// CustomEventDicWithoutAppsflyer pass it by, the other two operations include it. The shared log
// is compared because a recorder's own list cannot show the order between back ends.
TEST_F(AnalyticsTest, EachOperationReachesEveryBackEndInOrderAndThePlainPathSkipsTheAttributionOne) {
    AddRecorder("first");
    AddRecorder("appsflyer");
    AddRecorder("last");
    DataAnalysisMgr::CustomEvent("plain", std::string("l"));
    DataAnalysisMgr::CustomEventWithAppsflyer("all", {});
    DataAnalysisMgr::CustomEventDicWithoutAppsflyer("dicPlain", {{"k", "v"}});
    DataAnalysisMgr::CustomEventDic("dic", EventObjectParams{{"n", 3}});
    EXPECT_EQ(sharedLog, (Calls{"first: CustomEvent plain l", "last: CustomEvent plain l",
                                "first: CustomEvent all", "appsflyer: CustomEvent all",
                                "last: CustomEvent all", "first: CustomEventDic dicPlain {k=v}",
                                "last: CustomEventDic dicPlain {k=v}", "first: CustomEventDic dic {n=3}",
                                "appsflyer: CustomEventDic dic {n=3}", "last: CustomEventDic dic {n=3}"}));
}

TEST_F(AnalyticsTest, EveryFanOutOperationCallsTheSameOperationOfTheBackEnd) {
    auto recorder = AddRecorder();
    DataAnalysisMgr::LevelBegin("7");
    DataAnalysisMgr::LevelComplate("7");
    DataAnalysisMgr::LevelFailed("7", "time");
    DataAnalysisMgr::CustomValueEvent("v", 0.5f, "l", EventParams{{"a", "b"}});
    // An empty label is still written, which is why the expected text has two spaces after the 2.
    DataAnalysisMgr::CustomValueEvent("v", 2.0f, "", EventObjectParams{{"a", 1.5}});
    DataAnalysisMgr::CustomEventDurationStart("d");
    DataAnalysisMgr::CustomEventDuration("d", 42);
    DataAnalysisMgr::CustomEventMapValue("k", "v");
    DataAnalysisMgr::CustomEventMapSend("m");
    DataAnalysisMgr::Pay(1.99, 100);
    DataAnalysisMgr::SetUserData({{"lv", 3}});
    DataAnalysisMgr::SetUserLevel(4);
    DataAnalysisMgr::CheckRemoteConfig();
    hub().OnApplicationFocus();
    // A recorder's own list carries no platform prefix, unlike the shared log.
    EXPECT_EQ(
        recorder->calls,
        (Calls{"LevelBegin 7", "LevelComplate 7", "LevelFailed 7 time", "CustomValueEvent v 0.5 l {a=b}",
               "CustomValueEvent v 2  {a=1.5}", "CustomEventDurationStart d", "CustomEventDuration d 42",
               "CustomEventMapValue k v", "CustomEventMapSend m", "Pay 1.99 100", "SetUserData {lv=3}",
               "SetUserLevel 4", "CheckRemoteConfig", "OnApplicationFocus"}));
}

TEST_F(AnalyticsTest, EventsRaisedBeforeTheRegistrationAreKeptAndDeliveredInOrderWhenItRegisters) {
    DataAnalysisMgr::CustomEvent("early", std::string("1"));
    EXPECT_TRUE(hub().CustomEventDicLifeCircleSingle("new_device", {{"#device_id", "d1"}}));
    // Accepted as well, because no mark exists yet. On delivery the first event writes the mark,
    // and the second, with d2, is then dropped.
    EXPECT_TRUE(hub().CustomEventDicLifeCircleSingle("new_device", {{"#device_id", "d2"}}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("new_device"), 0) << "marked before any back end took it";
    // Appending the first back end is enough to deliver the kept events; no start of the hub is
    // needed.
    auto recorder = AddRecorder();
    EXPECT_EQ(recorder->calls, (Calls{"CustomEvent early 1", "CustomEventDic new_device {#device_id=d1}"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("new_device"), 1);
    // The mark now stands, so this event goes nowhere.
    hub().CustomEventDicLifeCircleSingle("new_device", {});
    EXPECT_EQ(recorder->calls.size(), 2u);
}

TEST_F(AnalyticsTest, TheDeviceEventOfTheStartUpReachesTheRealBackEndsOnceTheyAreRegistered) {
    // Raised before StartHub, so it has to survive until the configured back ends exist.
    hub().CustomEventDicLifeCircleSingle("new_device", {{"#device_id", "android_x"}});
    StartHub();
    auto tracked = platform::SdkCallLog::Calls("thinkingdata");
    int fromStartUp = 0;
    for (const auto& call : tracked) {
        // The device id parameter singles out the event raised above from other tracked calls.
        if (call.call == "track" && call.event == "new_device" && call.params.contains("#device_id")) {
            ++fromStartUp;
            EXPECT_EQ(call.params["#device_id"], "android_x");
            // No source for the open udid was set, so the placeholder goes out.
            EXPECT_EQ(call.params["open_udid"], "not_set");
        }
    }
    EXPECT_EQ(fromStartUp, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("new_device"), 1);
}

TEST_F(AnalyticsTest, AfterARegistrationWithNoBackEndNothingIsKeptAndNoOnceOnlyMarkIsWritten) {
    // With the whole section switched off, the pass ends without a back end but still counts as
    // done.
    SDKConfig::S()->dataAnalysisConfig.isEnable = false;
    hub().CustomEventLifeCircleSingle("waiting", "");
    StartHub();
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "DataAnalysis System Is Not Enable."));
    EXPECT_TRUE(hub().isAdapterInited());
    // After the pass an event without a taker is refused rather than kept, and no mark is written,
    // so it can still be sent later.
    EXPECT_FALSE(hub().CustomEventLifeCircleSingle("life", ""));
    EXPECT_FALSE(hub().CustomEventSingleton("single", "x"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("waiting"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("life"), 0);
    // The event "waiting" was discarded by the empty pass, so a back end that comes later does not
    // receive it.
    auto recorder = AddRecorder();
    EXPECT_TRUE(recorder->calls.empty()) << "an event of before the pass came after it";
    // Accepted now precisely because the refusal above left no mark.
    EXPECT_TRUE(hub().CustomEventLifeCircleSingle("life", ""));
    EXPECT_TRUE(hub().CustomEventSingleton("single", "x"));
    // The same name and value a second time is not sent, so the list below holds it once.
    hub().CustomEventSingleton("single", "x");
    EXPECT_EQ(recorder->calls, (Calls{"CustomEvent life", "CustomEvent single x"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("life"), 1);
}

TEST_F(AnalyticsTest, AnOnceOnlyEventThatOnlyTheAttributionBackEndCouldSkipIsStillMarkedWhenTaken) {
    AddRecorder("appsflyer");
    EXPECT_TRUE(hub().CustomEventSingleton("w_retention", "7"));
    // A repeat still answers true although nothing is sent; the result does not tell a new event
    // from one already marked.
    EXPECT_TRUE(hub().CustomEventSingleton("w_retention", "7"));
    // The plain path skips the only back end there is, so this leaves no line in the log.
    DataAnalysisMgr::CustomEvent("plain", {});
    EXPECT_EQ(sharedLog, (Calls{"appsflyer: CustomEvent w_retention 7"}));
}

TEST_F(AnalyticsTest, TheEventsKeptForTheRegistrationAreBounded) {
    // Three events more than fit: the oldest are kept, the last three are dropped, and the log
    // line appears once rather than three times.
    for (size_t i = 0; i < DataAnalysisMgr::kMaxKeptEvents + 3; ++i)
        DataAnalysisMgr::CustomEvent("e" + std::to_string(i), {});
    EXPECT_EQ(log().Count("events wait for the back ends already"), 1u);
    auto recorder = AddRecorder();
    ASSERT_EQ(recorder->calls.size(), DataAnalysisMgr::kMaxKeptEvents);
    EXPECT_EQ(recorder->calls.front(), "CustomEvent e0");
    EXPECT_EQ(recorder->calls.back(), "CustomEvent e" + std::to_string(DataAnalysisMgr::kMaxKeptEvents - 1));
}

// A class that can be created but does not implement the adapter interface.
struct NotAnAdapter {};

TEST_F(AnalyticsTest, RegistrationSaysWhatBecameOfEachSectionAndListsTheBackEndsInItsFixedOrder) {
    RegisterDataAnalysisAdapters();
    // The name is known to the registry, so the section ends in the creation error and not in the
    // warning about an unsupported class.
    TypeRegistry::Register<NotAnAdapter>("Velorn.TalkingDataAdapter");
    SDKConfig config;
    DataAnalysisConfig& d = config.dataAnalysisConfig;
    d.thinkingDataConfig.appId = "td";
    // An empty token makes the adapter fail its own start, which is a warning, while a wrong class
    // is an error.
    d.adjustConfig.appToken = "";
    d.appsflyerConfig.appKey = "af";
    // A section that is switched off is passed over without a log line.
    d.rangersConfig.isEnable = false;
    d.plexasdkConfig.isEnable = true;
    hub().InitSupportedAdapter(&config);
    EXPECT_TRUE(log().Contains(engine::LogType::Log,
                               "Success Register DataAnalysisAdapter:Velorn.ThinkingDataAdapter"));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning,
                               "Failed Register DataAnalysisAdapter:Velorn.AdjustDataAdapter"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "DataAnalysis Adapter Create Failed:Velorn.TalkingDataAdapter"));
    EXPECT_FALSE(log().Contains("Velorn.RangersAdapter"));
    EXPECT_TRUE(
        log().Contains(engine::LogType::Log, "Success Register DataAnalysisAdapter:Velorn.PlexaSDKAdapter"));
    EXPECT_EQ(hub().dicCommonData().size(), 1u);
    EXPECT_EQ(hub().dicCommonData()[0].first, "open_udid");

    // Drops what the back ends wrote while they were registered, so the list holds the two events
    // below alone.
    platform::SdkCallLog::Clear();
    DataAnalysisMgr::LevelFailed("3", "x");
    DataAnalysisMgr::Pay(1, 2);
    std::vector<std::string> order;
    for (const auto& call : platform::SdkCallLog::Calls())
        order.push_back(call.backEnd + " " + call.call);
    // LevelFailed arrives at facebook before appsflyer, and Pay at facebook alone. The order is
    // the hub's own, not the order in which the sections were filled in above.
    EXPECT_EQ(order, (Calls{"facebook logAppEvent", "appsflyer sendEvent", "facebook logPurchase"}));
}

TEST_F(AnalyticsTest, AClassTheRegistryDoesNotKnowIsNotSupported) {
    // The adapter classes are deliberately not registered here, so the lookup by name finds
    // nothing.
    SDKConfig config;
    config.dataAnalysisConfig.thinkingDataConfig.appId = "td";
    hub().InitSupportedAdapter(&config);
    EXPECT_TRUE(
        log().Contains(engine::LogType::Warning, "Not Support DataAnalysis:Velorn.ThinkingDataAdapter"));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Not Support DataAnalysis:Velorn.PlexaSDKAdapter"));
}

TEST_F(AnalyticsTest, OneRevenueRecordPassesAlongAndOnlyTheBackEndsAfterAdjustSeeItsRewrite) {
    SDKConfig::S()->dataAnalysisConfig.adjustConfig.isEnable = true;
    StartHub();
    // Appended after the configured back ends, so it sees the record after Adjust has handled it.
    auto after = AddRecorder();
    auto record = std::make_shared<AdRevenueData>();
    record->revenue = 0.0042;
    record->platformName = "applovin_max";
    record->networkName = "pangle";
    // The back ends share this one record. Thinkingdata still reads "applovin_max"; Adjust
    // rewrites the platform name to "applovin_max_sdk", and the recorder behind it sees the new
    // name. Changing the order of back ends would change what they report.
    DataAnalysisMgr::AdRevenue(record);
    auto td = platform::SdkCallLog::Calls("thinkingdata").back();
    EXPECT_EQ(td.event, "appLovin_sdk_ad_revenue");
    // Thinkingdata receives the revenue as text, Adjust as a number.
    EXPECT_EQ(td.params["revenue"], "0.0042");
    auto adjust = platform::SdkCallLog::Calls("adjust").back();
    EXPECT_EQ(adjust.call, "trackAdRevenue");
    EXPECT_EQ(adjust.params["source"], "applovin_max_sdk");
    EXPECT_EQ(adjust.params["revenue"], 0.0042);
    EXPECT_EQ(adjust.params["currency"], "USD");
    EXPECT_EQ(after->lastRevenuePlatform, "applovin_max_sdk");
    EXPECT_TRUE(log().Contains("[tamrel] Adjust trackAdRevenue"));
}

TEST_F(AnalyticsTest, AnUnknownRevenueReachesNoBackEnd) {
    auto recorder = AddRecorder();
    auto record = std::make_shared<AdRevenueData>();
    record->revenue = AdRevenueData::UnknownRevenue;
    record->platformName = "tradplus";
    DataAnalysisMgr::AdRevenue(record);
    // Zero is a known revenue and goes out; the special unknown value alone is held back.
    record->revenue = 0;
    DataAnalysisMgr::AdRevenue(record);
    EXPECT_EQ(recorder->calls, (Calls{"AdRevenue 0 tradplus"}));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "is unknown, no back end hears it"));
}

TEST_F(AnalyticsTest, RegainedFocusIsAHotStartAndQuitReachesTheBackEndsOnlyWhenTheHubHearsItFirst) {
    hub().Init();
    auto recorder = AddRecorder();
    // Losing the focus sends nothing; regaining it sends the hot start first and the focus call
    // second.
    EventSystem::S()->Send(EngineEventID::OnApplicationFocusChange, engine::ObjectArray{false});
    EventSystem::S()->Send(EngineEventID::OnApplicationFocusChange, engine::ObjectArray{true});
    EXPECT_EQ(recorder->calls, (Calls{"CustomEvent AppStart hotLa", "OnApplicationFocus"}));
    // Once the singletons are marked as quitting, the hub no longer reaches its back ends, so the
    // count stays at 2. With the mark cleared the same call goes through.
    MonoSingleton::isApplicationQuit(true);
    hub().OnApplicationQuit();
    EXPECT_EQ(recorder->calls.size(), 2u);
    MonoSingleton::isApplicationQuit(false);
    hub().OnApplicationQuit();
    EXPECT_EQ(recorder->calls.back(), "OnApplicationQuit");
}

TEST_F(AnalyticsTest, TheHubServesAsABackEndWithoutPlatformPriorityOrConfiguration) {
    auto recorder = AddRecorder();
    IDataAnalysisAdapter& asAdapter = hub().asAdapter();
    EXPECT_EQ(asAdapter.Platform(), "");
    // Used through the adapter interface, the hub fans out as its static operations do.
    asAdapter.CustomEvent("through", {});
    EXPECT_EQ(recorder->calls, (Calls{"CustomEvent through"}));
    // The hub has neither a priority nor a configuration of its own, so both calls throw instead
    // of answering a default.
    EXPECT_THROW(hub().asSDKAdapter().GetPriorityScore(), engine::NotImplementedException);
    EXPECT_THROW(hub().asSDKAdapter().InitWithConfig(nullptr, nullptr), engine::NotImplementedException);
}

TEST_F(AnalyticsTest, CommonDataGetTheOpenUdidOfItsSourceAndGoOutAsUserData) {
    auto recorder = AddRecorder();
    // No source is set yet, so "not_set" is added to the data.
    hub().SetCommonData({{"lv", 2}});
    DataAnalysisMgr::SetOpenUdidSource([] { return std::string("udid-1"); });
    hub().SetCommonData({{"lv", 3}});
    // A value given by the caller wins over the source.
    hub().SetCommonData({{"open_udid", std::string("mine")}});
    EXPECT_EQ(recorder->calls,
              (Calls{"SetUserData {lv=2,open_udid=not_set}", "SetUserData {lv=3,open_udid=udid-1}",
                     "SetUserData {open_udid=mine}"}));
}

TEST_F(AnalyticsTest, TheSupplementRunsTheTickUntilQuitAndChecksTheRetentionFiveSecondsLater) {
    // No back end is needed: the check rests on the ticks alone.
    SDKConfig::S()->dataAnalysisConfig.isEnable = false;
    hub().InitSupplement();
    StepSeconds(4.9f);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("game_first_install_timestamp_2021"));
    // Brings the total to 5.1 seconds, just past the five-second delay.
    StepSeconds(0.2f);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("game_first_install_timestamp_2021"));
}

TEST_F(AnalyticsTest, TheAttributionBackEndRefusesChangesToItsLists) {
    RegisterDataAnalysisAdapters();
    hub().InitSupportedAdapter(SDKConfig::S());
    // The adapter is addressed by its full class name, so it must have been registered before
    // either call.
    EXPECT_THROW(DataAnalysisMgr::AddWhiteListEvent("Velorn.AppsflyerDataAdapter", {"x"}),
                 engine::NotImplementedException);
    EXPECT_THROW(DataAnalysisMgr::AddIgnoreEvent("Velorn.AppsflyerDataAdapter", {"x"}),
                 engine::NotImplementedException);
}

}  // namespace
