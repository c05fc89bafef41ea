/*
 * The tests check which Java calls two SDK wrappers make, using a fake bridge that records every
 * call as text. Java objects appear as numbered handles such as #4, handed out in order of
 * creation, so one more or one fewer object on the way shifts all later numbers in the expected
 * texts. InstallStandInJavaClasses decides whether the SDK classes exist, and it runs before the
 * wrapper is initialised. Most tests drain the start-up calls first and then compare just what
 * follows.
 */
#include "analytics_fixture.h"
#include "framework/sdk/plexa_sdk_mgr.h"
#include "framework/sdk/rangers_android_client.h"
#include "framework/sdk/rangers_client_mgr.h"
#include "framework/tables/sdk_config.h"
#include "platform/android/java_bridge_fake.h"
#include "platform/android/java_stand_ins.h"

using namespace Velorn;
using platform::JavaBridgeFake;
using platform::JavaException;

namespace {

using Texts = std::vector<std::string>;

class JavaSideTest : public analytics_testing::AnalyticsTest {
  protected:
    // The calls made since the last look.
    Texts Calls() {
        // Reading also clears the record, so a bare Calls() statement serves to drop the start-up
        // calls before the part under test. Handle numbers keep counting on after it.
        Texts texts = JavaBridgeFake::CallTexts();
        JavaBridgeFake::ClearCalls();
        return texts;
    }
};

// The constructor is recorded after getInstance because it runs inside that call, and both show
// the same object #2. #3 is the activity, and its application #4 is what init receives.
TEST_F(JavaSideTest, ThePublisherSdkStartsWithItsBuilderChainAndOnlyTheDebugSwitchFromTheConfiguration) {
    platform::InstallStandInJavaClasses();
    PlexaSDKConfig config;
    config.isDebugMode = true;
    PlexaSDKMgr::S()->Init(&config);
    EXPECT_EQ(Calls(), (Texts{"vantrel.forge.plexa.PlexaSDK.getInstance() -> #2",
                              "new vantrel.forge.plexa.PlexaSDK() -> #2", "#3.getApplication() -> #4",
                              "#2.enableDebugMode(true) -> #2", "#2.enableAppsFlyer(false) -> #2",
                              "#2.enableUmeng(false) -> #2", "#2.enableFacebook(false) -> #2",
                              "#2.enableFireBase(false) -> #2", "#2.init(#4)"}));
}

// Init accepts a null configuration. An empty list becomes an empty text, not null, while a null
// map is passed on as Java null without creating a HashMap. The entries are put in the order
// given, "k" before "a". The argument of ReportLogOutSuccess does not reach Java, and the two list
// setters take no context.
TEST_F(JavaSideTest, ThePublisherSdkPassesListsAsJoinedTextsMapsAsJavaMapsAndTheContextFirst) {
    platform::InstallStandInJavaClasses();
    PlexaSDKMgr::S()->Init(nullptr);
    Calls();
    PlexaSDKMgr* mgr = PlexaSDKMgr::S();
    mgr->SetWhitelist({"a", "b"});
    mgr->SetBlacklist({});
    mgr->SetUserAppId("u1");
    mgr->ReportLogOutSuccess("ignored");
    mgr->ReportCustomEvent("e", nullptr);
    PlexaSDK::Platforms::EventValues values{{"k", "v"}, {"a", "b"}};
    mgr->ReportCustomEvent("e", &values);
    mgr->ReportUserADReward("i", "t", "d", "v");
    EXPECT_EQ(Calls(),
              (Texts{"vantrel.forge.plexa.PlexaSDK.setWhitelist(\"a,b\")",
                     "vantrel.forge.plexa.PlexaSDK.setBlacklist(\"\")",
                     "vantrel.forge.plexa.PlexaSDK.setUserAppId(#4, \"u1\")",
                     "vantrel.forge.plexa.PlexaSDK.reportLogOutSuccess(#4)",
                     "vantrel.forge.plexa.PlexaSDK.reportCustomEvent(#4, \"e\", null)",
                     "new java.util.HashMap() -> #5", "#5.put(\"k\", \"v\")", "#5.put(\"a\", \"b\")",
                     "vantrel.forge.plexa.PlexaSDK.reportCustomEvent(#4, \"e\", #5)",
                     "vantrel.forge.plexa.PlexaSDK.reportUserADReward(#4, \"i\", \"t\", \"d\", \"v\")"}));
}

// Before Init not even the application is fetched. After it, the missing class leaves
// getApplication as the one recorded call, and the activity is #1 because no class took that
// number.
TEST_F(JavaSideTest, WithoutTheJavaClassThePublisherSdkSkipsEveryCallAndBeforeInitItDoesNothing) {
    PlexaSDKMgr::S()->SetUserAppId("before");
    EXPECT_TRUE(Calls().empty());
    PlexaSDKMgr::S()->Init(nullptr);
    PlexaSDKMgr::S()->SetUserAppId("u1");
    PlexaSDKMgr::S()->SetWhitelist({"a"});
    EXPECT_EQ(Calls(), (Texts{"#1.getApplication() -> #2"}));
}

TEST_F(JavaSideTest, AJavaExceptionReachesTheCaller) {
    platform::InstallStandInJavaClasses();
    // The throw is tied to setUserAppId, so Init still goes through. The failed call is recorded
    // too, with the exception after "!!" in place of a result.
    JavaBridgeFake::ScriptThrow("vantrel.forge.plexa.PlexaSDK", "setUserAppId",
                                "java.lang.IllegalStateException", "not started");
    PlexaSDKMgr::S()->Init(nullptr);
    EXPECT_THROW(PlexaSDKMgr::S()->SetUserAppId("u1"), JavaException);
    EXPECT_EQ(Calls().back(),
              "vantrel.forge.plexa.PlexaSDK.setUserAppId(#4, \"u1\") !! java.lang.IllegalStateException: not "
              "started");
}

// Until InitConf, reads return the caller's default or no value, and events are dropped, not
// queued: "dropped" does not turn up after the start either. The app id appears as "***" in the
// recorded constructor call.
TEST_F(JavaSideTest, TheEventSdkStartsWithItsConfigurationChainAndKeepsTheAppIdOutOfEveryRecord) {
    platform::InstallStandInJavaClasses();
    IRangersClient* client = RangersClientMgr::S()->GetInstance();
    EXPECT_EQ(client->GetABIntValue("k", 7), 7);
    EXPECT_EQ(client->GetABVersion(), std::nullopt);
    client->SendEvent("dropped", nullptr);
    EXPECT_EQ(Calls(), (Texts{"#2.getApplication() -> #3"})) << "the Java side was called before the start";
    client->InitConf("app-4711", "official");
    // #1 is the class, #2 the activity and #3 its application.
    EXPECT_EQ(Calls(),
              (Texts{"new com.bytedance.applog.InitConfig(\"***\", \"official\") -> #4",
                     "#4.setUriConfig(1) -> #4", "new com.bytedance.applog.picker.Picker(#3, #4) -> #5",
                     "#4.setPicker(#5) -> #4", "#4.setAbEnable(true) -> #4", "#4.setEnablePlay(true) -> #4",
                     "#4.setAutoStart(true) -> #4", "com.bytedance.applog.AppLog.init(#2, #4)"}));
    // The same read now goes through Java, with the default passed along; the 7 is the Java side's
    // answer this time.
    EXPECT_EQ(client->GetABIntValue("k", 7), 7);
    EXPECT_EQ(Calls(), (Texts{"com.bytedance.applog.AppLog.getAbConfig(\"k\", 7) -> 7"}));
}

// Numbers stay numbers just for int and float. The double 2.25 is sent as the text "2.25" and the
// bool as "True" with a capital T. Without parameters the one-argument onEventV3 is called and no
// JSON object is created.
TEST_F(JavaSideTest, EventValuesGoAsIntsDoublesOrTexts) {
    platform::InstallStandInJavaClasses();
    RangersAndroidClient client;
    client.InitConf("app", "c");
    Calls();
    EventObjectParams params{{"i", 3}, {"f", 1.5f}, {"t", std::string("x")}, {"d", 2.25}, {"b", true}};
    client.SendEvent("e", &params);
    client.SendEvent("alone", nullptr);
    client.SetUserId("u");
    EXPECT_EQ(Calls(),
              (Texts{"new org.json.JSONObject() -> #6", "#6.put(\"i\", 3) -> #6", "#6.put(\"f\", 1.5) -> #6",
                     "#6.put(\"t\", \"x\") -> #6", "#6.put(\"d\", \"2.25\") -> #6",
                     "#6.put(\"b\", \"True\") -> #6", "com.bytedance.applog.AppLog.onEventV3(\"e\", #6)",
                     "com.bytedance.applog.AppLog.onEventV3(\"alone\")",
                     "com.bytedance.applog.AppLog.setUserUniqueID(\"u\")"}));
}

// InitConf returns without an exception when the class is missing, and reads keep giving the
// caller's default without a call to Java.
TEST_F(JavaSideTest, WithoutTheConfigurationClassTheEventSdkStaysUnstarted) {
    RangersAndroidClient client;
    client.InitConf("app", "c");
    EXPECT_EQ(client.GetABStringValue("k", "d"), "d");
    EXPECT_FALSE(client.GetABBoolValue("k", false));
    EXPECT_EQ(Calls(), (Texts{"#1.getApplication() -> #2"}));
}

TEST_F(JavaSideTest, TheRangersBackEndSendsTheLabelOrANullMarker) {
    platform::InstallStandInJavaClasses();
    SDKConfig* config = SDKConfig::S();
    DataAnalysisConfig& d = config->dataAnalysisConfig;
    // The other four back ends are switched off before the hub starts, so that the recorded calls
    // come from this one alone. The list holds pointers so that the loop changes the configuration
    // itself and not copies.
    for (SDKAdapterConfig* off : std::initializer_list<SDKAdapterConfig*>{
             &d.thinkingDataConfig, &d.appsflyerConfig, &d.facebookConfig, &d.plexasdkConfig})
        off->isEnable = false;
    d.rangersConfig.isEnable = true;
    StartHubFor(*config);
    Calls();
    // An event without a label still gets a JSON object, holding the pair "null": "null". A label
    // goes under the key "label", and a map is copied entry by entry. The start used up #1 to #5,
    // so the three objects are #6 to #8.
    DataAnalysisMgr::CustomEvent("plain", {});
    DataAnalysisMgr::CustomEvent("labelled", std::string("l"));
    DataAnalysisMgr::CustomEventDic("map", EventParams{{"k", "v"}});
    Texts calls = Calls();
    EXPECT_EQ(calls, (Texts{"new org.json.JSONObject() -> #6", "#6.put(\"null\", \"null\") -> #6",
                            "com.bytedance.applog.AppLog.onEventV3(\"plain\", #6)",
                            "new org.json.JSONObject() -> #7", "#7.put(\"label\", \"l\") -> #7",
                            "com.bytedance.applog.AppLog.onEventV3(\"labelled\", #7)",
                            "new org.json.JSONObject() -> #8", "#8.put(\"k\", \"v\") -> #8",
                            "com.bytedance.applog.AppLog.onEventV3(\"map\", #8)"}));
}

}  // namespace
