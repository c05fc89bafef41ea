/*
 * Plays ready-made analytics events through the hub and checks what comes out. Most tests add a
 * recording adapter, which turns each call it hears into one line of text, so name, entries and
 * their order are compared at once. Two tests start the hub and read the platform's call log,
 * where the values' types and the order of calls across back ends can be seen. The once-only panel
 * events depend on state kept between calls, so the order of calls within a test matters.
 */
#include "analytics_fixture.h"
#include "engine/io/player_prefs.h"
#include "framework/tables/sdk_config.h"
#include "framework/ui/ui_mgr.h"
#include "platform/analytics/sdk_call_log.h"
#include "platform/android/java_bridge_fake.h"
#include "platform/android/java_stand_ins.h"

using namespace Velorn;
using analytics_testing::AnalyticsTest;
using Result = OstrelEvtDefine::CommonResultType;
using Game = OstrelEvtDefine::GameResultType;
using Click = OstrelEvtDefine::PageClickType;

namespace {

using Calls = std::vector<std::string>;

// The five openings give 3 + 2 + 1 + 2 + 1 = 9 calls. Mix sends a SinglePanelEvent for the first
// opening of a panel and a PanelEvent for each one, so the second Shop opening lacks only the
// former. None leaves just the page view, and LifeCircleSingle adds the bare event name once.
TEST_F(AnalyticsTest, APanelOpeningIsAPageViewAndThenTheEventsOfItsKind) {
    auto recorder = AddRecorder();
    hub().LogPanelOpen("Shop", PanelEventLogType::Mix);
    hub().LogPanelOpen("Shop", PanelEventLogType::Mix);
    hub().LogPanelOpen("Bag", PanelEventLogType::None);
    hub().LogPanelOpen("Map", PanelEventLogType::LifeCircleSingle);
    hub().LogPanelOpen("Map", PanelEventLogType::LifeCircleSingle);
    EXPECT_EQ(recorder->calls,
              (Calls{"CustomEventDic w_page_view {page=Shop}", "CustomEvent SinglePanelEvent Shop_open",
                     "CustomEvent PanelEvent Shop_open", "CustomEventDic w_page_view {page=Shop}",
                     "CustomEvent PanelEvent Shop_open", "CustomEventDic w_page_view {page=Bag}",
                     "CustomEventDic w_page_view {page=Map}", "CustomEvent Map_open",
                     "CustomEventDic w_page_view {page=Map}"}));
}

// Six closings give three calls: None sends nothing, the second Single and the second
// LifeCircleSingle are swallowed, and Repeat goes out although Single has already reported the
// same panel.
TEST_F(AnalyticsTest, APanelClosingHasNoPageView) {
    auto recorder = AddRecorder();
    hub().LogPanelClose("Shop", PanelEventLogType::None);
    hub().LogPanelClose("Shop", PanelEventLogType::Single);
    hub().LogPanelClose("Shop", PanelEventLogType::Single);
    hub().LogPanelClose("Shop", PanelEventLogType::Repeat);
    hub().LogPanelClose("Shop", PanelEventLogType::LifeCircleSingle);
    hub().LogPanelClose("Shop", PanelEventLogType::LifeCircleSingle);
    EXPECT_EQ(recorder->calls, (Calls{"CustomEvent SinglePanelEvent Shop_close",
                                      "CustomEvent PanelEvent Shop_close", "CustomEvent Shop_close"}));
    // The bare event name serves as the PlayerPrefs key, so an event name shares one namespace
    // with the other stored keys.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Shop_close"), 1);
}

TEST_F(AnalyticsTest, TheHubBecomesThePanelManagersLoggerAtItsStart) {
    hub().Init();
    // The cast gives both sides the same pointer type and yields the address of the hub's logger
    // base, which need not equal the address of the hub object.
    EXPECT_EQ(UIMgr::S()->panelEventLogger(), static_cast<IPanelEventLogger*>(&hub()));
}

// Each row pairs a deferred call with the text it must produce. The recorder prints entries in the
// order they were added, so reordering the entries of an event fails its row.
TEST_F(AnalyticsTest, EachTaxonomyEventCarriesItsEntriesInOrder) {
    auto recorder = AddRecorder();
    DataAnalysisMgr& h = hub();
    struct Case {
        std::function<void()> send;
        const char* heard;
    };
    // The rows also fix how values become text: the sign-up result goes out as the number 1, while
    // game results and click types go out by name. A double is cut to fifteen digits, so 1.0 / 3
    // ends after fifteen threes and 0.1 stays 0.1.
    const Case cases[] = {
        {[&] { h.OstrelEvt_Guide(3, "hand"); }, "CustomEventDic w_guide {item_id=3,type=hand}"},
        {[&] { h.OstrelEvt_CheckIn(2, "home"); }, "CustomEventDic w_check_in {item_id=2,source=home}"},
        {[&] { h.OstrelEvt_SignUp("fb", Result::Success, "d"); },
         "CustomEventDic w_sign_up {type=fb,result=1,description=d}"},
        {[&] { h.OstrelEvt_CoinAquired("gold", 0.1, "shop"); },
         "CustomEventDic w_coin_acquired {item_type=gold,value=0.1,source=shop}"},
        {[&] { h.OstrelEvt_CoinUsed("gold", 5); }, "CustomEventDic w_coin_used {item_type=gold,value=5}"},
        {[&] { h.OstrelEvt_LevelUp(12, "win"); }, "CustomEventDic w_level_up {item_id=12,source=win}"},
        {[&] { h.OstrelEvt_ToolAcquire("bomb", "2", "ad"); },
         "CustomEventDic w_tool_acquired {item_type=bomb,value=2,source=ad}"},
        {[&] { h.OstrelEvt_ToolUpdate("bomb", "3"); },
         "CustomEventDic w_tool_update {item_type=bomb,value=3}"},
        {[&] { h.OstrelEvt_ToolUse("bomb", "1"); }, "CustomEventDic w_tool_used {item_type=bomb,value=1}"},
        {[&] { h.OstrelEvt_ToolSold("bomb", "1"); }, "CustomEventDic w_tool_sold {item_type=bomb,value=1}"},
        {[&] { h.OstrelEvt_FinishGameMatch(); }, "CustomEvent w_game_match"},
        {[&] { h.OstrelEvt_StartPlay("s1"); }, "CustomEventDic w_start_play {item_id=s1}"},
        {[&] { h.OstrelEvt_EndPlay("s1", Game::success, 40); },
         "CustomEventDic w_end_play {item_id=s1,result=success,time=40}"},
        {[&] { h.OstrelEvt_Task(7, Game::uncompleted, "d"); },
         "CustomEventDic w_task {item_id=7,result=uncompleted,description=d}"},
        {[&] { h.OstrelEvt_ADRewardSceneShow("hint"); }, "CustomEventDic w_adscene_show {item_id=hint}"},
        {[&] { h.OstrelEvt_ADRewardRequest("tap"); }, "CustomEventDic w_adreward_click {item_id=tap}"},
        {[&] { h.OstrelEvt_PageItemClick("Shop", "buy", Click::to_page, "Bag", "home"); },
         "CustomEventDic w_click {page=Shop,description=buy,type=to_page,target=Bag,source=home}"},
        {[&] { h.OstrelEvt_UserLogout("u1"); }, "CustomEvent w_log_out std::vector"},
        {[&] { h.OstrelEvt_OpenShare(); }, "CustomEvent w_open_share"},
        {[&] { h.OstrelEvt_StartShare(); }, "CustomEvent w_start_share"},
        {[&] { h.OstrelEvt_WithdrawSuccess("w1", 1.0 / 3); },
         "CustomEventDic w_withdraw {item_id=w1,value=0.333333333333333}"},
        {[&] { h.OstrelEvt_WithdrawFail("w1", "net", "d"); },
         "CustomEventDic w_withdraw_fail {item_id=w1,type=net,description=d}"},
        {[&] { h.OstrelEvt_PurchaseRequest("i", "o", "0.99"); },
         "CustomEventDic w_purchase_request {item_id=i,target=o,value=0.99}"},
        {[&] { h.OstrelEvt_PurchaseSuccess("i", "o", "0.99"); },
         "CustomEventDic w_purchase_success {item_id=i,target=o,value=0.99}"},
        {[&] { h.OstrelEvt_PurchaseCancel("i", "o", "0.99"); },
         "CustomEventDic w_purchase_cancel {item_id=i,target=o,value=0.99}"},
        {[&] { h.OstrelEvt_PurchaseFailed("i", "o", "0.99", "d"); },
         "CustomEventDic w_purchase_failed {item_id=i,target=o,value=0.99,description=d}"},
        {[&] { h.OstrelEvt_FirstGetCoin(); }, "CustomEvent first_get_coin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heard);
        // Without this, calls[0] would still be the first row's event in the later rows.
        recorder->calls.clear();
        c.send();
        // This must stop the test on failure, because calls[0] below needs an element to exist.
        ASSERT_EQ(recorder->calls.size(), 1u);
        // Only as many characters as the row holds are compared, which lets the logout row end at
        // the container's type name; its contents are checked through the platform log in the next
        // test.
        EXPECT_EQ(recorder->calls[0].substr(0, std::string(c.heard).size()), c.heard);
    }
}

TEST_F(AnalyticsTest, TaxonomyNumbersGoOutBoxedOrAsTextAsEachEntrySays) {
    StartHub();
    hub().OstrelEvt_Guide(3, "hand");
    hub().OstrelEvt_LevelUp(12, "win");
    hub().OstrelEvt_UserLogout("u1");
    auto tracked = platform::SdkCallLog::Calls("thinkingdata");
    // Calls are counted from the end because starting the hub may log some of its own. The bound
    // keeps the unsigned size() - 3 from wrapping round.
    ASSERT_GE(tracked.size(), 3u);
    // The guide keeps its id as the integer 3, while the level-up turns 12 into text, a difference
    // the recorder's text cannot show.
    EXPECT_EQ(tracked[tracked.size() - 3].params["item_id"], 3);
    EXPECT_EQ(tracked[tracked.size() - 2].params["item_id"], "12");
    // The logout hands over a list of entries instead of a dictionary, and the back end receives
    // that list nested under "label".
    EXPECT_EQ(tracked.back().params["label"], (platform::SdkParams{{"item_id", "u1"}}));
}

TEST_F(AnalyticsTest, TheLoginHandsTheUserIdOnBeforeItIsReported) {
    for (bool publisherReportsAttribution : {false, true}) {
        SCOPED_TRACE(publisherReportsAttribution);
        testing_support::ResetEverything();
        platform::InstallStandInJavaClasses();
        SDKConfig::S()->dataAnalysisConfig.plexasdkConfig.enableAF = publisherReportsAttribution;
        StartHub();
        auto recorder = AddRecorder();
        // Drops the calls made while starting, so that only the login's own calls are compared.
        platform::SdkCallLog::Clear();
        hub().OstrelEvt_UserLogin("u1", "fb", Result::Fail, "d");
        std::vector<std::string> order;
        for (const auto& call : platform::SdkCallLog::Calls()) {
            if (call.backEnd == "appsflyer" || call.backEnd == "java")
                order.push_back(call.backEnd + " " + call.call + " " + call.event);
        }
        Calls expected{"java static vantrel.forge.plexa.PlexaSDK.setUserAppId"};
        // With the switch off the hub hands the id to appsflyer first and then to the Java SDK;
        // with it on, only the Java call remains. The text ends in a blank because this call has
        // no event name.
        if (!publisherReportsAttribution) expected.insert(expected.begin(), "appsflyer setCustomerUserId ");
        EXPECT_EQ(order, expected);
        // The login puts the description before the result, the reverse of the sign-up.
        EXPECT_EQ(recorder->calls, (Calls{"CustomEventDic w_log_in {type=fb,description=d,result=0}"}));
    }
}

// Of the eight indices 1, 2, 4 and 11 are sent. The reserved 3 has a log message of its own, and
// 12, 0 and -1 share the one for an unknown index, hence the counts 1 and 3.
TEST_F(AnalyticsTest, KeyBehavioursOneToElevenGoOutButThreeIsTakenAndOthersDoNotExist) {
    auto recorder = AddRecorder();
    for (int index : {1, 2, 3, 4, 11, 12, 0, -1})
        hub().CustomEvent_KeyBehavior(index, std::string("l"));
    EXPECT_EQ(recorder->calls, (Calls{"CustomEvent w_key_behavior1 l", "CustomEvent w_key_behavior2 l",
                                      "CustomEvent w_key_behavior4 l", "CustomEvent w_key_behavior11 l"}));
    EXPECT_EQ(log().Count("关键事件3不允许上报，已被后台占用"), 1u);
    EXPECT_EQ(log().Count("index错误，找不到对应的关键事件"), 3u);
}

}  // namespace
