/*
 * Drives the analytics adapters and checks what they hand to their services by reading the shared
 * SdkCallLog. A test fills a section of the configuration, initialises an adapter with it, sends
 * events and compares the recorded names and parameters. Tests about events mostly start adapters
 * through Started, which empties the log first; tests about the start sequence call InitWithConfig
 * themselves so that its calls stay visible. One test goes through the hub and the shared
 * configuration instead, and the last needs no fixture at all.
 */
#include "analytics_fixture.h"
#include "engine/core/game_object.h"
#include "framework/ads/ad_revenue_data.h"
#include "framework/core/events/event_system.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/sdk/abstract_sdk_adapter.h"
#include "framework/sdk/adjust_data_adapter.h"
#include "framework/sdk/appsflyer_data_adapter.h"
#include "framework/sdk/facebook_data_adapter.h"
#include "framework/sdk/rangers_adapter.h"
#include "framework/sdk/talking_data_adapter.h"
#include "framework/sdk/thinking_data_adapter.h"
#include "framework/tables/sdk_config.h"
#include "platform/analytics/adjust_client.h"
#include "platform/analytics/appsflyer_client.h"
#include "platform/analytics/sdk_call_log.h"
#include "platform/analytics/talking_data_client.h"
#include "platform/analytics/thinking_data_client.h"
#include "platform/android/java_bridge_fake.h"
#include "platform/android/java_stand_ins.h"

using namespace Velorn;
using analytics_testing::AnalyticsTest;
using platform::SdkCall;
using platform::SdkCallLog;
using platform::SdkParams;

namespace {

using Calls = std::vector<std::string>;

// Yields the newest call of one back end, or a default-constructed call when there is none, so a
// missing event shows up as a failed comparison rather than a read from an empty list.
SdkCall Last(const std::string& backEnd) {
    auto calls = SdkCallLog::Calls(backEnd);
    return calls.empty() ? SdkCall{} : calls.back();
}

// Holds the configuration as a member because an adapter goes on using the section it was given;
// the adapters made inside a test body are gone before the fixture is.
class AdaptersTest : public AnalyticsTest {
  protected:
    SDKConfig config;
    // Initialises an adapter of type A and then clears the log of every back end, not just its
    // own. Start all adapters a test needs before sending events, or a later start wipes the
    // earlier calls. The expectation is not fatal, so the adapter is returned even if it refused
    // its section.
    template <class A>
    std::shared_ptr<A> Started(SDKAdapterConfig& section) {
        auto adapter = std::make_shared<A>();
        EXPECT_TRUE(adapter->InitWithConfig(&config, &section));
        SdkCallLog::Clear();
        return adapter;
    }
};

TEST_F(AdaptersTest, EachBackEndShowsALabelLessEventItsOwnWay) {
    DataAnalysisConfig& d = config.dataAnalysisConfig;
    d.thinkingDataConfig.appId = "td";
    d.adjustConfig.appToken = "aj";
    d.appsflyerConfig.appKey = "af";
    d.talkingDataConfig.appId = "tk";
    auto td = Started<ThinkingDataAdapter>(d.thinkingDataConfig);
    auto adjust = Started<AdjustDataAdapter>(d.adjustConfig);
    // Adjust drops events that were not listed, so the name is added by hand; the AppsFlyer
    // adapter below passes the same event with its default list.
    adjust->AddAfWhiteListEvent({"day1_retention"});
    auto af = Started<AppsflyerDataAdapter>(d.appsflyerConfig);
    auto fb = Started<FacebookDataAdapter>(d.facebookConfig);
    // The Facebook adapter holds back custom events until a step has run after its start; without
    // this its expectations below would find no call.
    Step();
    auto tk = Started<TalkingDataAdapter>(d.talkingDataConfig);
    for (IDataAnalysisAdapter* a :
         std::initializer_list<IDataAnalysisAdapter*>{td.get(), adjust.get(), af.get(), fb.get(), tk.get()})
        a->CustomEvent("day1_retention", {});
    // With no label, two services get the text "empty", two get an empty object, and Facebook gets
    // a sum of 1 with empty parameters.
    EXPECT_EQ(Last("thinkingdata").params, (SdkParams{{"label", "empty"}}));
    EXPECT_EQ(Last("adjust").params, (SdkParams{{"label", "empty"}}));
    EXPECT_EQ(Last("appsflyer").params, SdkParams::object());
    EXPECT_EQ(Last("facebook").params, (SdkParams{{"valueToSum", 1.0}, {"parameters", SdkParams::object()}}));
    EXPECT_EQ(Last("talkingData").params, SdkParams::object());
    // The same event with a number: ThinkingData and Facebook keep it numeric, the other three
    // receive the text "2.5". The value is exact in binary, so float and double compare equal.
    for (IDataAnalysisAdapter* a :
         std::initializer_list<IDataAnalysisAdapter*>{td.get(), adjust.get(), af.get(), fb.get(), tk.get()})
        a->CustomEvent("day1_retention", 2.5f);
    EXPECT_EQ(Last("thinkingdata").params, (SdkParams{{"label", 2.5}}));
    EXPECT_EQ(Last("adjust").params, (SdkParams{{"label", "2.5"}}));
    EXPECT_EQ(Last("appsflyer").params, (SdkParams{{"description", "2.5"}}));
    EXPECT_EQ(Last("facebook").params["parameters"], (SdkParams{{"fb_description", 2.5}}));
    EXPECT_EQ(Last("talkingData").params, (SdkParams{{"label", "2.5"}}));
}

TEST_F(AdaptersTest, ThinkingDataStartsTheServiceTracksTheDeviceAndHandsItsIdsToTheAttributionPackage) {
    config.dataAnalysisConfig.thinkingDataConfig.appId = "td-app";
    config.dataAnalysisConfig.thinkingDataConfig.serverUrl = "https://collect.invalid";
    ThinkingDataAdapter adapter;
    ASSERT_TRUE(adapter.InitWithConfig(&config, &config.dataAnalysisConfig.thinkingDataConfig));
    // Reads the log without a back-end filter, because the AppsFlyer call has to be seen in its
    // place among the ThinkingData ones.
    std::vector<std::string> order;
    for (const SdkCall& c : SdkCallLog::Calls())
        order.push_back(c.backEnd + " " + c.call + (c.event.empty() ? "" : " " + c.event));
    EXPECT_EQ(order,
              (Calls{"thinkingdata start", "thinkingdata enableAutoTrack", "thinkingdata track new_device",
                     "appsflyer setAdditionalData", "thinkingdata userSetOnce", "thinkingdata userSet"}));
    // The indexes follow the order checked above: 1 is the auto-track call, 2 the device event, 3
    // the ids passed to AppsFlyer, 4 and 5 the two user property calls.
    auto calls = SdkCallLog::Calls();
    EXPECT_EQ(calls[1].params["events"], 51);
    EXPECT_EQ(calls[2].params, (SdkParams{{"#first_check_id", platform::ThinkingDataClient::GetDeviceId()}}));
    // The account id handed over is the device id, not a separate login.
    EXPECT_EQ(calls[3].params, (SdkParams{{"ta_distinct_id", platform::ThinkingDataClient::GetDistinctId()},
                                          {"ta_account_id", platform::ThinkingDataClient::GetDeviceId()}}));
    // The local date-time in the invariant text form.
    EXPECT_EQ(calls[4].params, (SdkParams{{"first_game_start_time", "06/15/2026 10:00:00"}}));
    EXPECT_EQ(calls[5].params, (SdkParams{{"last_game_start_time", "06/15/2026 10:00:00"}}));
    EXPECT_EQ(platform::ThinkingDataClient::startedAppId(), "td-app");
    EXPECT_NE(engine::GameObject::Find("ThinkingAnalytics"), nullptr);
}

TEST_F(AdaptersTest, ThinkingDataPutsTheCommonDataFirstAndTheEventsEntriesOverThem) {
    hub().SetCommonData({{"open_udid", std::string("u1")}, {"lv", 1}});
    config.dataAnalysisConfig.thinkingDataConfig.appId = "td";
    auto td = Started<ThinkingDataAdapter>(config.dataAnalysisConfig.thinkingDataConfig);
    td->CustomEventDic("e", EventParams{{"lv", "9"}, {"k", "v"}});
    // Comparing the dumped text also fixes the key order: lv keeps its second place from the
    // common data while its value changes from the number 1 to the text "9", and k is appended.
    EXPECT_EQ(Last("thinkingdata").params.dump(), R"({"open_udid":"u1","lv":"9","k":"v"})");
    td->CustomEventDurationStart("timed");
    StepSeconds(2.0f);
    // The 999 passed here does not appear as the duration; the expected value is the 2 seconds
    // stepped since CustomEventDurationStart.
    td->CustomEventDuration("timed", 999);
    SdkParams timed = Last("thinkingdata").params;
    EXPECT_NEAR(timed["#duration"].get<double>(), 2.0, 0.05);
    // Timed events go out without the common data, unlike the dictionary event above.
    EXPECT_FALSE(timed.contains("open_udid"));
}

TEST_F(AdaptersTest, RevenueEventsAreNamedAfterTheMediationPlatform) {
    config.dataAnalysisConfig.thinkingDataConfig.appId = "td";
    config.dataAnalysisConfig.adjustConfig.appToken = "aj";
    auto td = Started<ThinkingDataAdapter>(config.dataAnalysisConfig.thinkingDataConfig);
    auto adjust = Started<AdjustDataAdapter>(config.dataAnalysisConfig.adjustConfig);
    // One row per mediation platform: the name put in, the event ThinkingData should track, and
    // the source Adjust should report, where a null pointer stands for a JSON null.
    struct Case {
        const char* platform;
        const char* event;
        const char* source;
    };
    for (Case c :
         {Case{"applovin_max", "appLovin_sdk_ad_revenue", "applovin_max_sdk"},
          Case{"tradplus", "tradplus_sdk_ad_revenue", "publisher_sdk"},
          Case{"", "unknow_sdk_ad_revenue", nullptr}, Case{"other", "unknow_sdk_ad_revenue", "other"}}) {
        SCOPED_TRACE(c.platform);
        // Built anew for each row because the calls below change it: platformName goes in as
        // "applovin_max" and comes out as "applovin_max_sdk".
        AdRevenueData data;
        // One third shows the rounding of the text form, which keeps 15 significant digits:
        // "0.333333333333333".
        data.revenue = 1.0 / 3;
        data.countryCode = "DE";
        data.networkName = "admob";
        data.adUnitId = "unit";
        data.adFormat = "REWARDED";
        data.placement = "hint";
        data.platformName = c.platform;
        td->AdRevenue(&data);
        adjust->AdRevenue(&data);
        SdkCall tracked = Last("thinkingdata");
        EXPECT_EQ(tracked.event, c.event);
        EXPECT_EQ(
            tracked.params.dump(),
            R"({"revenue":"0.333333333333333","countryCode":"DE","networkName":"admob","adUnitId":"unit","adFormat":"REWARDED","placement":"hint"})");
        SdkParams revenue = Last("adjust").params;
        // An empty platform name must arrive as null, not as an empty string, while an unknown one
        // such as "other" passes through as it is.
        EXPECT_EQ(revenue["source"], c.source ? SdkParams(c.source) : SdkParams());
        EXPECT_EQ(revenue["network"], "admob");
        EXPECT_EQ(revenue["placement"], "hint");
        // The record is rewritten in place to the reported source; for the empty name it stays
        // empty.
        EXPECT_EQ(data.platformName, c.source ? c.source : "");
    }
}

TEST_F(AdaptersTest, AdjustForwardsOnlyItsWhiteListAndAnnouncesItsStart) {
    int announced = 0;
    // Registered before InitWithConfig, since the event is raised during that call and a later
    // listener would count 0.
    EventSystem::S()->Register(SDKEventID::OnSDKConfSuccFetched,
                               OnEvent([&](int, const engine::ObjectArray&) { ++announced; }));
    config.dataAnalysisConfig.adjustConfig.appToken = "aj";
    config.dataAnalysisConfig.adjustConfig.isSandbox = true;
    AdjustDataAdapter adjust;
    ASSERT_TRUE(adjust.InitWithConfig(&config, &config.dataAnalysisConfig.adjustConfig));
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Last("adjust").params["environment"], "sandbox");
    EXPECT_EQ(platform::AdjustClient::startedAppToken(), "aj");
    SdkCallLog::Clear();
    // Neither form of the event gets through before the name is listed, and nothing is kept for
    // later: the checks after AddAfWhiteListEvent rest on a new call.
    adjust.CustomEvent("x", std::string("l"));
    adjust.CustomEventDic("x", EventParams{{"a", "b"}});
    EXPECT_TRUE(SdkCallLog::Calls("adjust").empty());
    adjust.AddAfWhiteListEvent({"x"});
    // Adjust takes text values, so the boolean true becomes "True" with a capital and 0.1 becomes
    // "0.1".
    adjust.CustomEventDic("x", EventObjectParams{{"a", true}, {"n", 0.1}});
    EXPECT_EQ(Last("adjust").event, "x");
    EXPECT_EQ(Last("adjust").params, (SdkParams{{"a", "True"}, {"n", "0.1"}}));
}

TEST_F(AdaptersTest, TheAttributionPackageIsSetUpAndStartedWithItsReceiver) {
    config.dataAnalysisConfig.appsflyerConfig.appKey = "af-key";
    config.dataAnalysisConfig.appsflyerConfig.isDebugMode = true;
    AppsflyerDataAdapter af;
    ASSERT_TRUE(af.InitWithConfig(&config, &config.dataAnalysisConfig.appsflyerConfig));
    // The whole sequence is compared, so the settings must come before initSDK and startSDK must
    // come last.
    EXPECT_EQ(Sent("appsflyer"),
              (Calls{"setIsDebug", "setCollectIMEI", "setCollectOaid", "setCollectAndroidID",
                     "setMinTimeBetweenSessions", "initSDK", "getConversionData", "startSDK"}));
    // In this order index 4 is the session gap, 5 is initSDK and 6 is getConversionData, which
    // names the object that is to receive the answer.
    auto calls = SdkCallLog::Calls("appsflyer");
    EXPECT_EQ(calls[4].params["seconds"], 2);
    EXPECT_EQ(calls[5].params["receiver"], true);
    EXPECT_EQ(calls[6].params["objectName"], "AppsFlyerInstance");
    EXPECT_EQ(platform::AppsFlyerClient::startedDevKey(), "af-key");
    EXPECT_EQ(af.GetPriorityScore(), 0);
}

TEST_F(AdaptersTest, TheAttributionBackEndHearsOnlyItsWhiteListButEveryPurchase) {
    config.dataAnalysisConfig.appsflyerConfig.appKey = "af";
    auto af = Started<AppsflyerDataAdapter>(config.dataAnalysisConfig.appsflyerConfig);
    EXPECT_EQ(AppsflyerDataAdapter::DefaultWhiteList().size(), 18u);
    // Tries names outside the default list through five forms of event call, since a form that
    // skipped the list check would leave a call in the log.
    for (const char* outside : {"w_guide", "AppStart", "c_appflyer_return_time"}) {
        af->CustomEvent(outside, std::string("l"));
        af->CustomEventDic(outside, EventParams{{"a", "b"}});
        af->CustomEventDic(outside, EventObjectParams{{"a", 1}});
        af->CustomValueEvent(outside, 1, "l", EventParams{});
        af->CustomValueEvent(outside, 1, "l", EventObjectParams{});
    }
    EXPECT_TRUE(SdkCallLog::Calls("appsflyer").empty());
    // Pay goes out with no list entry added for it: 1.99 and 300 become text, the second as the
    // content id, and the currency is USD.
    af->Pay(1.99, 300);
    EXPECT_EQ(Last("appsflyer").event, "af_purchase");
    EXPECT_EQ(Last("appsflyer").params,
              (SdkParams{{"af_revenue", "1.99"}, {"af_content_id", "300"}, {"af_currency", "USD"}}));
}

TEST_F(AdaptersTest, TheAdImpressionCarriesItsValueUnderTheRevenueKeyOfTheAttributionService) {
    config.dataAnalysisConfig.appsflyerConfig.appKey = "af";
    auto af = Started<AppsflyerDataAdapter>(config.dataAnalysisConfig.appsflyerConfig);
    // With text parameters the caller's entries come first, then the value as af_revenue and the
    // label as description.
    af->CustomValueEvent("w_ad_imp", 0.1f, "inter", EventParams{{"a", "b"}});
    EXPECT_EQ(Last("appsflyer").params.dump(), R"({"a":"b","af_revenue":"0.1","description":"inter"})");
    // For this event neither the value 2 nor the empty label is added, and the caller's own
    // revenue entry arrives unchanged.
    af->CustomValueEvent("af_purchase", 2.0f, "", EventParams{{"revenue", "kept"}});
    EXPECT_EQ(Last("appsflyer").params.dump(), R"({"revenue":"kept"})");
    // With object parameters the order is reversed: value and label are written first and the
    // caller's entries go over them, so description ends as "5" instead of "d" but keeps its
    // place. The float third prints with 7 significant digits.
    af->CustomValueEvent("w_ad_imp", 1.0f / 3, "d", EventObjectParams{{"description", 5}, {"x", 0.25}});
    EXPECT_EQ(Last("appsflyer").params.dump(), R"({"af_revenue":"0.3333333","description":"5","x":"0.25"})");
}

TEST_F(AdaptersTest, FacebookLevelEventsGoOutBeforeThePackageIsReadyAndCustomEventsOnlyAfter) {
    FacebookDataAdapter fb;
    // The Facebook adapter accepts a null section, as it needs no key to start.
    ASSERT_TRUE(fb.InitWithConfig(&config, nullptr));
    SdkCallLog::Clear();
    // Dropped rather than queued: the list below has no "early" entry even though the adapter
    // becomes ready later in the test.
    fb.CustomEvent("early", std::string("l"));
    fb.LevelBegin("3");
    fb.LevelFailed("3", "time");
    fb.Pay(0.99, 5);
    // From here on custom events are sent; the level and purchase calls above did not have to wait
    // for it.
    Step();
    fb.CustomEvent("later", std::string("l"));
    fb.CustomValueEvent("value", 2.5f, "d", EventParams{{"k", "v"}});
    fb.LevelComplate("3");
    EXPECT_EQ(Sent("facebook"),
              (Calls{"logAppEvent Event_StartLevel", "logAppEvent Event_Dying", "logPurchase",
                     "logAppEvent later", "logAppEvent value", "logAppEvent Event_OverLevel"}));
    auto calls = SdkCallLog::Calls("facebook");
    EXPECT_EQ(calls[1].params["parameters"], (SdkParams{{"fb_level", "3"}, {"fb_description", "time"}}));
    // The amount passes through a float, so the expected value is 0.99f widened to double; the
    // plain double 0.99 would not compare equal.
    EXPECT_EQ(calls[2].params, (SdkParams{{"amount", static_cast<double>(0.99f)},
                                          {"currency", "USD"},
                                          {"parameters", {{"fb_description", "5"}}}}));
    // Index 4 is the "value" event: the label becomes fb_description and joins the caller's
    // entries, while the number goes to valueToSum.
    EXPECT_EQ(calls[4].params,
              (SdkParams{{"valueToSum", 2.5}, {"parameters", {{"fb_description", "d"}, {"k", "v"}}}}));
}

TEST_F(AdaptersTest, TalkingDataLabelsItsMapEventsLabel) {
    config.dataAnalysisConfig.talkingDataConfig.appId = "tk";
    // Initialised directly, since Started would clear the two start calls checked next.
    TalkingDataAdapter tk;
    ASSERT_TRUE(tk.InitWithConfig(&config, &config.dataAnalysisConfig.talkingDataConfig));
    EXPECT_EQ(Sent("talkingData"), (Calls{"sessionStarted", "setExceptionReportEnabled"}));
    EXPECT_EQ(Last("talkingData").params["value"], true);
    EXPECT_EQ(SdkCallLog::Calls("talkingData")[0].params["channelId"], "GP");
    tk.CustomEventDic("m", EventObjectParams{{"n", 3}});
    // The map is nested under "parameters" with its number kept as a number, and the label is the
    // fixed text "label".
    EXPECT_EQ(Last("talkingData").params, (SdkParams{{"label", "label"}, {"parameters", {{"n", 3}}}}));
}

TEST_F(AdaptersTest, AnEmptyKeyIsRefusedWithAnErrorLineThatNamesItsSetting) {
    // Pairs an adapter with its section, whose key is left at the empty default, and with the
    // setting name that the error line must carry.
    struct Case {
        std::shared_ptr<ISDKAdapter> adapter;
        SDKAdapterConfig* section;
        const char* setting;
    };
    DataAnalysisConfig& d = config.dataAnalysisConfig;
    const Case cases[] = {
        {std::make_shared<ThinkingDataAdapter>(), &d.thinkingDataConfig, "thinkingDataAppId"},
        {std::make_shared<AdjustDataAdapter>(), &d.adjustConfig, "adjustAppToken"},
        {std::make_shared<AppsflyerDataAdapter>(), &d.appsflyerConfig, "appsflyerAppKey"},
        {std::make_shared<TalkingDataAdapter>(), &d.talkingDataConfig, "talkingDataAppId"},
        {std::make_shared<RangersAdapter>(), &d.rangersConfig, "rangersAppId"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        // Cleared for each adapter so that the count of one error line applies to it alone. The
        // call log is not cleared, which lets the check after the loop cover all five refusals
        // together.
        log().Clear();
        EXPECT_FALSE(c.adapter->InitWithConfig(&config, c.section));
        EXPECT_EQ(log().Messages(engine::LogType::Error).size(), 1u);
        EXPECT_TRUE(log().Contains(engine::LogType::Error, std::string("deployment setting ") + c.setting));
    }
    EXPECT_TRUE(SdkCallLog::Calls().empty()) << "a refused back end started its service";
}

TEST_F(AdaptersTest, KeysReachTheirServicesButNoLogLineAndNoCallOfTheSharedLog) {
    // Fills the shared configuration rather than the fixture's own copy, because the adapters here
    // are started by the hub. All five keys begin with the same prefix, so a single search finds a
    // leak of any of them.
    DataAnalysisConfig& d = SDKConfig::S()->dataAnalysisConfig;
    d.thinkingDataConfig.appId = "secret-td-4711";
    // Adjust, TalkingData and Rangers are switched on by hand; the other two are expected to start
    // without that.
    d.adjustConfig.isEnable = true;
    d.adjustConfig.appToken = "secret-adjust-4711";
    d.appsflyerConfig.appKey = "secret-af-4711";
    d.talkingDataConfig.isEnable = true;
    d.talkingDataConfig.appId = "secret-tk-4711";
    d.rangersConfig.isEnable = true;
    d.rangersConfig.appId = "secret-rangers-4711";
    platform::InstallStandInJavaClasses();
    StartHub();
    // Sends an event after the start, so that the search below covers ordinary traffic as well as
    // the start calls.
    DataAnalysisMgr::CustomEventWithAppsflyer("day1_retention", std::string("7"));
    // Shows that four of the keys really reached their clients; otherwise the absence of the
    // prefix in the logs would prove nothing.
    EXPECT_EQ(platform::ThinkingDataClient::startedAppId(), "secret-td-4711");
    EXPECT_EQ(platform::AdjustClient::startedAppToken(), "secret-adjust-4711");
    EXPECT_EQ(platform::AppsFlyerClient::startedDevKey(), "secret-af-4711");
    EXPECT_EQ(platform::TalkingDataClient::startedAppKey(), "secret-tk-4711");
    EXPECT_FALSE(log().Contains("secret-"));
    for (const SdkCall& c : SdkCallLog::Calls()) {
        // Searches the serialised line, so a key is found wherever in the written call it sits,
        // not just in one chosen field.
        std::string line = SdkCallLog::JsonLine(c);
        EXPECT_EQ(line.find("secret-"), std::string::npos) << line;
    }
}

// Adds nothing to the abstract adapter, so the test below sees the base behaviour alone.
class PlainAdapter : public AbstractSDKAdapter {};

// The base adapter keeps a pointer to its section and reads the priority at each query: 0 without
// a section, 1 from the RangersConfig default, then 5 once the field is changed, with no second
// initialisation. The section must therefore outlive the queries. The configuration itself may be
// null here.
TEST(AbstractSdkAdapter, ThePriorityIsThatOfTheSectionOnceHeldAndAPlainSubclassIsAlwaysReady) {
    PlainAdapter adapter;
    EXPECT_EQ(adapter.GetPriorityScore(), 0);
    RangersConfig section;
    EXPECT_TRUE(adapter.InitWithConfig(nullptr, &section));
    EXPECT_EQ(adapter.GetPriorityScore(), 1);
    section.priority = 5;
    EXPECT_EQ(adapter.GetPriorityScore(), 5);
}

}  // namespace
