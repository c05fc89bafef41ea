/*
 * Runs the TradPlus adapter, its handlers and its ad info parsing against a fake client that sends
 * notices from a thread of its own. For full-screen ads, SetCb or a Play call opens a show,
 * notices record what became of it, and a timed poll on the main thread then calls the caller
 * back; tests therefore Settle first and step time afterwards. Some tests let the client run a
 * scripted show, others inject notices one at a time with Tell to choose their order. Banner and
 * native handlers are checked by their client calls and events, and the info records by parsing
 * alone.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <thread>

#include "ads_fixture.h"
#include "framework/ads/ad_type.h"
#include "framework/ads/ads.h"
#include "framework/ads/trad_plus_ads_adapter.h"
#include "framework/ads/trad_plus_full_screen_ads_handler.h"
#include "framework/ads/trad_plus_interstitial_ads_handler.h"
#include "framework/ads/trad_plus_rewarded_ads_handler.h"
#include "framework/ads/trad_plus_view_ads_handler.h"
#include "framework/core/events/event_system.h"
#include "framework/core/events/sdk_event_id.h"

namespace {

using namespace Velorn;
using platform::MediationBFormat;
using platform::MediationBInfo;
using platform::MediationBNotices;
using platform::MediationClientB;

class TradPlusTest : public ads_testing::AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        config.adsConfig.applovinMaxConfig.isEnable = false;
        config.adsConfig.tradPlusConfig.isEnable = true;
        config.adsConfig.tradPlusConfig.sdk_key = "b-key";
    }
    // Null when no adapter was created, which a test can assert on. HandlerOf goes straight
    // through the result, so it needs an adapter to exist.
    IPlatformAdsAdapter* Adapter() const {
        return AdsMgr::S()->adapters().empty() ? nullptr : AdsMgr::S()->adapters()[0].get();
    }
    template <class H>
    H* HandlerOf(const std::string& key) const {
        return dynamic_cast<H*>(Adapter()->Handler(key));
    }
    // Sends a notice of the format as the client would, from its thread, with the unit's ad info.
    static void Tell(MediationBFormat format, MediationBNotices::Info MediationBNotices::*notice,
                     const std::string& unitId,
                     MediationBInfo info = MediationClientB::LoadAnswer::DefaultInfo()) {
        // The unit goes into the info as well as into the first argument, so the two agree. The
        // info was passed by value, so a caller can go on using its own.
        info["tpAdUnitId"] = unitId;
        // The lambda runs on the client's thread, possibly after Tell has returned, so it holds
        // copies. The member pointer lets one helper send any notice of this signature, and a
        // listener that left the notice unset is passed over.
        MediationClientB::Notify(format, [notice, unitId, info](const MediationBNotices& n) {
            if (n.*notice) (n.*notice)(unitId, info);
        });
    }
    // Separate from Tell because showFailed takes a third argument, a second info object, which is
    // sent empty here.
    static void TellShowFailed(MediationBFormat format, const std::string& unitId) {
        MediationClientB::Notify(format, [unitId](const MediationBNotices& n) {
            if (n.showFailed)
                n.showFailed(unitId, MediationBInfo{{"tpAdUnitId", unitId}}, MediationBInfo::object());
        });
    }
    // Frames of `seconds` after the notices arrived, so that the show-result poll has ticked.
    static void Poll(float seconds = 0.1f) {
        // Settle must come first: it brings the notices to the main thread, and the frames after
        // it give the poll a tick that can see them.
        Settle();
        StepSeconds(seconds);
    }
};

TEST_F(TradPlusTest, WithoutAKeyThereIsNoAdapterB) {
    config.adsConfig.tradPlusConfig.sdk_key = "";
    Table("Reward1\t2\t2\t1\tu-r\n");
    Start();
    EXPECT_TRUE(AdsMgr::S()->adapters().empty());
}

TEST_F(TradPlusTest, PlacementsAppearOnlyOnceTheStartFinishedOnTheMainThread) {
    Table("Reward1\t2\t2\t1\tu-r\n");
    // Calls the manager directly instead of Start, to look at the adapter while its start-finished
    // notice is still pending. The Settle further down delivers it, and only then does the
    // placement get a serving adapter.
    AdsMgr::S()->InitSupportedAdapter(&config);
    ASSERT_TRUE(Adapter());
    EXPECT_EQ(AdsMgr::S()->ServingAdapter("Reward1"), nullptr) << "before the start-finished notice";
    EXPECT_EQ(MediationClientB::appKey(), "b-key");
    int failures = 0;
    AdsMgr::S()->PlayRewardAd("hint", Velorn::Run<bool>(), Velorn::Run<>([&] { ++failures; }), "Reward1");
    EXPECT_EQ(failures, 0) << "no serving adapter: the manager's own toast, nothing called";
    Settle();
    EXPECT_EQ(AdsMgr::S()->ServingAdapter("Reward1"), Adapter());
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "[tamrel]:Tradplus : init finish ."));
}

TEST_F(TradPlusTest, EachServedFormatGetsItsHandlerAndItsFirstLoad) {
    // The two literals join, so MRec1's unit is u-m. The second column is the format: Mix1 has 5,
    // for which this adapter makes no handler.
    Table(
        "Banner1\t0\t2\t3\tu-b\nInter1\t1\t2\t2\tu-i\nReward1\t2\t2\t1\tu-r\nMRec1\t10\t2\t4\tu-"
        "m\nMix1\t5\t2\t5\tu-x\n");
    Start();
    EXPECT_TRUE(HandlerOf<TradPlusBannerAdsHandler>("Banner1"));
    EXPECT_TRUE(HandlerOf<TradPlusInterstitialAdsHandler>("Inter1"));
    EXPECT_TRUE(HandlerOf<TradPlusRewardedAdsHandler>("Reward1"));
    EXPECT_TRUE(HandlerOf<TradPlusNativeAdsHandler>("MRec1"));
    EXPECT_EQ(Adapter()->Handler("Mix1"), nullptr);
    const char* backEnd = MediationClientB::BackEnd;
    EXPECT_EQ(Units(backEnd, "LoadBanner"), std::vector<std::string>{"u-b"});
    EXPECT_EQ(Units(backEnd, "LoadInterstitial"), std::vector<std::string>{"u-i"});
    EXPECT_EQ(Units(backEnd, "LoadRewardVideo"), std::vector<std::string>{"u-r"});
    EXPECT_EQ(Units(backEnd, "LoadNative"), std::vector<std::string>{"u-m"});
    EXPECT_TRUE(AdsMgr::S()->IsMRECReady("MRec1"));
    EXPECT_FALSE(AdsMgr::S()->IsMRECReady("Mix1")) << "no handler: not asked";
}

TEST_F(TradPlusTest, ARewardedVideoFromTheClientThreadRewardsOnTheMainThreadAtThePoll) {
    Table("Reward1\t2\t2\t1\tu-r\n");
    MediationClientB::ShowScript show;
    show.click = true;
    // A show of 1 s: the first Poll is 0.1 s into it and must find no reward, and the 1.0 s step
    // then passes its end.
    show.duration = 1;
    MediationClientB::ScriptShow("u-r", show);
    Start();
    ASSERT_TRUE(AdsMgr::S()->IsRerwardReady("Reward1"));
    std::thread::id mainThread = std::this_thread::get_id();
    int rewards = 0;
    // onMain starts true and can only turn false, so it would also hold if the callback never ran;
    // the rewards count rules that out.
    bool clicked = false, onMain = true;
    AdsMgr::S()->PlayRewardAd("hint", Velorn::Run<bool>([&](bool c) {
                                  onMain = onMain && std::this_thread::get_id() == mainThread;
                                  clicked = c;
                                  ++rewards;
                              }),
                              Velorn::Run<>(), "Reward1");
    EXPECT_TRUE(platform::MediationClientA::IsShowing()) << "the ad screen is up";
    Poll();
    EXPECT_EQ(rewards, 0);
    StepSeconds(1.0f);
    Poll();
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(clicked);
    auto* handler = HandlerOf<TradPlusRewardedAdsHandler>("Reward1");
    EXPECT_FALSE(handler->isPolling());
    for (const char* e :
         {"s_ads_reward_imp_tp", "s_ads_reward_displayed_tp", "s_ads_reward_displayed_click_tp",
          "s_ads_reward_received_tp", "s_ads_reward_hidden_tp", "s_ads_reward_success"})
        EXPECT_GT(recorder->Count(e), 0u) << e;
    EXPECT_FALSE(AdsMgr::S()->IsRerwardReady("Reward1")) << "adapter B never reloads";
}

// Both notices are in before the poll ticks, so one tick has to choose between them. The reward
// wins, the failure callback stays silent and the poll ends.
TEST_F(TradPlusTest, ARewardBeatsAShowFailureThatArrivesBeforeTheSameTick) {
    Table("Reward1\t2\t2\t1\tu-r\n");
    Start();
    auto* handler = HandlerOf<TradPlusRewardedAdsHandler>("Reward1");
    ASSERT_TRUE(handler);
    int rewards = 0, failures = 0;
    // SetCb alone makes the handler expect an outcome; no ad is shown, so the only show notices
    // are the two sent by hand.
    handler->SetCb("t", Velorn::Run<bool>([&](bool) { ++rewards; }), Velorn::Run<>([&] { ++failures; }));
    Tell(MediationBFormat::Rewarded, &MediationBNotices::reward, "u-r");
    TellShowFailed(MediationBFormat::Rewarded, "u-r");
    Poll();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(handler->isPolling());
}

TEST_F(TradPlusTest, AShowFailureReachesTheCallerThroughThePoll) {
    Table("Inter1\t1\t2\t2\tu-i\n");
    MediationClientB::ShowScript show;
    show.showFails = true;
    MediationClientB::ScriptShow("u-i", show);
    Start();
    int successes = 0, failures = 0;
    Adapter()->PlayInterAd("end", Velorn::Run<bool>([&](bool) { ++successes; }),
                           Velorn::Run<>([&] { ++failures; }), "Inter1");
    // Waits for the client's thread alone, then runs a single 0.01 s frame: the failure has been
    // sent by then but is still unreported. Another 0.06 s brings the tick that reports it.
    MediationClientB::WaitForDeliveries();
    Step(0.01f);
    EXPECT_EQ(failures, 0) << "not before the poll's tick";
    StepSeconds(0.06f);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
}

TEST_F(TradPlusTest, ARewardedVideoClosedWithoutARewardEndsItsPollAndSaysSo) {
    Table("Reward1\t2\t2\t1\tu-r\n");
    Start();
    // One counter for both callbacks, so 0 means that neither ran. A close without a reward is no
    // failure to the caller; the poll just ends.
    int calls = 0;
    AdsMgr::S()->PlayRewardAd("hint", Velorn::Run<bool>([&](bool) { ++calls; }),
                              Velorn::Run<>([&] { ++calls; }), "Reward1");
    platform::MediationClientA::CloseShownAd();
    Poll();
    auto* handler = HandlerOf<TradPlusRewardedAdsHandler>("Reward1");
    EXPECT_FALSE(handler->isPolling());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "[Closed] without a reward    tag:hint"));
    EXPECT_GT(recorder->Count("s_ads_reward_hidden_tp"), 0u);
}

TEST_F(TradPlusTest, ALateNoticeOfAnEarlierShowNeverCompletesTheNextOne) {
    Table("Inter1\t1\t2\t2\tu-i\nReward1\t2\t2\t1\tu-r\n");
    Start();
    auto* inter = HandlerOf<TradPlusInterstitialAdsHandler>("Inter1");
    auto* reward = HandlerOf<TradPlusRewardedAdsHandler>("Reward1");
    int first = 0, second = 0;
    inter->SetCb("one", Velorn::Run<bool>([&](bool) { ++first; }), Velorn::Run<>());
    // The second SetCb takes the place of a show that is still owed its close. With two shows
    // opened and one close received, that close belongs to the first, so nobody is called and the
    // poll goes on; the second close completes show two.
    inter->SetCb("two", Velorn::Run<bool>([&](bool) { ++second; }), Velorn::Run<>());
    Tell(MediationBFormat::Interstitial, &MediationBNotices::closed, "u-i");  // the first show's close
    Poll();
    EXPECT_EQ(first + second, 0);
    EXPECT_TRUE(inter->isPolling());
    Tell(MediationBFormat::Interstitial, &MediationBNotices::closed, "u-i");
    Poll();
    EXPECT_EQ(second, 1);

    // For rewarded ads the first show's reward and its close are both set aside. The next reward
    // completes the second show by itself, without waiting for a close.
    int rewards = 0;
    reward->SetCb("one", Velorn::Run<bool>(), Velorn::Run<>());
    reward->SetCb("two", Velorn::Run<bool>([&](bool) { ++rewards; }), Velorn::Run<>());
    Tell(MediationBFormat::Rewarded, &MediationBNotices::reward, "u-r");
    Tell(MediationBFormat::Rewarded, &MediationBNotices::closed, "u-r");
    Poll();
    EXPECT_EQ(rewards, 0) << "the first show's reward and close";
    Tell(MediationBFormat::Rewarded, &MediationBNotices::reward, "u-r");
    Poll();
    EXPECT_EQ(rewards, 1);
}

TEST_F(TradPlusTest, AnEarlierShowWhoseLastNoticeNeverCameNeverTakesTheOutcomeOfALaterOne) {
    using Notice = MediationBNotices::Info MediationBNotices::*;
    const Notice imp = &MediationBNotices::impression, reward = &MediationBNotices::reward,
                 closed = &MediationBNotices::closed;
    struct Case {
        const char* name;
        bool rewarded;
        // What came of the earlier show.
        std::vector<Notice> earlier;
        // The later shows fail to display instead of running to their end.
        bool laterFail;
        // Seconds between the earlier show and the later ones.
        float pause = 0.1f;
    };
    // Each case leaves a show unfinished in its own way. An impression followed by a failure to
    // display must come from two shows, so 0.1 s is enough there. With no impression, nothing in a
    // bare failure tells which show it belongs to, so those two cases put 6 s between the shows.
    const Case cases[] = {
        {"a rewarded video rewarded but never closed", true, {imp, reward}, false},
        {"a rewarded video displayed and nothing more", true, {imp}, false},
        {"a rewarded video never displayed", true, {}, false},
        {"a rewarded video displayed, then shows that fail", true, {imp}, true},
        {"a rewarded video never displayed, then shows that fail", true, {}, true, 6},
        {"an interstitial displayed but never closed", false, {imp}, false},
        {"an interstitial never displayed", false, {}, false},
        {"an interstitial displayed, then shows that fail", false, {imp}, true},
        {"an interstitial never displayed, then shows that fail", false, {}, true, 6},
    };
    // A placement and unit per case keep one case's leftover show away from the next. Case 0 gives
    // P0 with format 2 and unit u-0, case 5 gives P5 with format 1 and unit u-5.
    std::string rows;
    for (size_t i = 0; i < std::size(cases); ++i)
        rows += "P" + std::to_string(i) + (cases[i].rewarded ? "\t2" : "\t1") + "\t2\t1\tu-" +
                std::to_string(i) + "\n";
    Table(rows);
    Start();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const std::string unit = "u-" + std::to_string(i);
        const MediationBFormat format =
            c.rewarded ? MediationBFormat::Rewarded : MediationBFormat::Interstitial;
        auto* handler =
            dynamic_cast<TradPlusFullScreenAdsHandler*>(Adapter()->Handler("P" + std::to_string(i)));
        ASSERT_TRUE(handler);
        handler->SetCb("lost", Velorn::Run<bool>(), Velorn::Run<>());
        for (Notice n : c.earlier)
            Tell(format, n, unit);
        Poll(c.pause);
        int successes = 0, failures = 0;
        // Two later shows, because a miscount left by the lost one could let the first through and
        // still shift the second's notices. Both must get their own outcome, hence the totals of 2
        // and 0.
        for (int show = 0; show < 2; ++show) {
            handler->SetCb("later", Velorn::Run<bool>([&](bool) { ++successes; }),
                           Velorn::Run<>([&] { ++failures; }));
            if (c.laterFail) {
                TellShowFailed(format, unit);
            } else {
                Tell(format, imp, unit);
                if (c.rewarded) Tell(format, reward, unit);
                Tell(format, closed, unit);
            }
            Poll();
        }
        EXPECT_EQ(successes, c.laterFail ? 0 : 2);
        EXPECT_EQ(failures, c.laterFail ? 2 : 0);
        EXPECT_FALSE(handler->isPolling());
    }
}

TEST_F(TradPlusTest, NoticesActOnlyForTheHandlersOwnUnitAndForEveryPlacementOfIt) {
    Table("Inter1\t1\t2\t2\tu-i\nInter2\t1\t2\t2\tu-i\nInter3\t1\t2\t2\tu-other\n");
    Start();
    // Taken after Start, whose own loads may already have reported fills; the checks use the
    // difference.
    size_t fills = recorder->Count("s_ads_inter_fill_tp");
    Tell(MediationBFormat::Interstitial, &MediationBNotices::loaded, "u-i");
    Settle();
    EXPECT_EQ(recorder->Count("s_ads_inter_fill_tp") - fills, 2u) << "both placements of the unit";
    Tell(MediationBFormat::Interstitial, &MediationBNotices::loaded, "u-elsewhere");
    Settle();
    EXPECT_EQ(recorder->Count("s_ads_inter_fill_tp") - fills, 2u);
    size_t failures = recorder->Count("s_ads_inter_load_failed_tp");
    // Sent without Tell so that the info stays empty, leaving the unit argument as the only thing
    // a handler can filter on.
    MediationClientB::Notify(MediationBFormat::Interstitial, [](const MediationBNotices& n) {
        if (n.loadFailed) n.loadFailed("u-i", MediationBInfo::object());
    });
    Settle();
    EXPECT_EQ(recorder->Count("s_ads_inter_load_failed_tp") - failures, 2u)
        << "a load failure is filtered by its unit id";
}

TEST_F(TradPlusTest, TheBannersCloseSendsItsEcpmThenTheHiddenEvent) {
    Table("Banner1\t0\t2\t3\tu-b\n");
    Start();
    std::vector<std::string> order;
    EventSystem::S()->Register(static_cast<int>(SDKEventID::OnAdECPM),
                               OnEvent([&](int, const engine::ObjectArray& args) {
                                   order.push_back("ecpm " + NumberText(std::any_cast<double>(args[0])));
                               }));
    MediationBInfo info = MediationClientB::LoadAnswer::DefaultInfo();
    Tell(MediationBFormat::Banner, &MediationBNotices::closed, "u-b", info);
    info["ecpm"] = -1;
    info["ecpmPrecision"] = "unknown";
    Tell(MediationBFormat::Banner, &MediationBNotices::closed, "u-b", info);
    Settle();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], "ecpm 2.5") << "the exact eCPM, not divided";
    EXPECT_EQ(order[1], "ecpm 0") << "an unknown eCPM never goes out negative";
    EXPECT_EQ(recorder->Count("s_ads_banner_hidden_tp"), 2u);
}

TEST_F(TradPlusTest, AnImpressionReportsThePidsAndAnUnknownRevenueAsZero) {
    Table("Reward1\t2\t2\t1\tu-r\n");
    Start();
    MediationBInfo info = MediationClientB::LoadAnswer::DefaultInfo();
    info["ecpm"] = "-1";
    info["ecpmPrecision"] = "";
    Tell(MediationBFormat::Rewarded, &MediationBNotices::impression, "u-r", info);
    Settle();
    bool found = false;
    // The recorder can hold other events too, so entries are picked by their leading type of 2 and
    // then compared whole, order included. Without found, a run that recorded no such entry would
    // pass.
    for (const EventParams& p : recorder->DicParams()) {
        if (p.empty() || p[0] != std::pair<std::string, std::string>("type", "2")) continue;
        found = true;
        EventParams expected = {{"type", "2"},
                                {"ecpm", "0"},
                                {"m_ecpm", "0"},
                                {"sdk_name", "63"},
                                {"m_sdk_name", ADs::TransSdkName("meta")},
                                {"pid", "src-1"},
                                {"m_pid", "src-1"}};
        EXPECT_EQ(p, expected);
    }
    EXPECT_TRUE(found);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "is unknown, no back end hears it"));

    // The same info gives another pid here: the impression reported src-1, the fill gives 8. Index
    // 5 is where pid also stands in the list above.
    TradPlusAdInfo fill(&info);
    EventParams params = TradPlusAdsHandler::FillParams("2", fill);
    EXPECT_EQ(params[5], (std::pair<std::string, std::string>("pid", "8")))
        << "the fill's pid is the network id";
}

TEST(TradPlusAdInfoTest, EntriesParseAsTheInvariantCultureWritesThem) {
    struct Case {
        MediationBInfo info;
        double ecpm;
    };
    // 0.20000000298023224 is 0.2f widened to double, the value kept when the entry is missing,
    // null or not a number. In " (1,234.5) " the outer spaces and the comma are dropped and the
    // parentheses mean a minus, giving -1234.5.
    for (const Case& c :
         {Case{MediationBInfo::object(), 0.20000000298023224}, Case{{{"ecpm", "1.5e-1"}}, 0.15},
          Case{{{"ecpm", 3}}, 3}, Case{{{"ecpm", 0.25}}, 0.25}, Case{{{"ecpm", " (1,234.5) "}}, -1234.5},
          Case{{{"ecpm", "no number"}}, 0.20000000298023224},
          Case{{{"ecpm", nullptr}}, 0.20000000298023224}}) {
        SCOPED_TRACE(c.info.dump());
        EXPECT_DOUBLE_EQ(TradPlusAdInfo(&c.info).Ecpm, c.ecpm);
    }
    TradPlusAdInfo none(nullptr);
    EXPECT_EQ(none.Ecpm, 0.20000000298023224);
    EXPECT_EQ(none.EcpmExact, 0.20000000298023224);
    EXPECT_EQ(none.TpAdUnitId, "");
    EXPECT_EQ(none.ConfigBeanConfig, nullptr);
    // Entries of other JSON types become text: the number 8 reads "8", and true reads "True" with
    // a capital, as .NET writes it.
    MediationBInfo nested{{"configBean", {{"appId", "a1"}}}, {"adNetworkId", 8}, {"isoCode", true}};
    TradPlusAdInfo withBean(&nested);
    ASSERT_NE(withBean.ConfigBeanConfig, nullptr);
    EXPECT_EQ((*withBean.ConfigBeanConfig)["appId"], "a1");
    EXPECT_EQ(withBean.AdNetworkId, "8");
    EXPECT_EQ(withBean.IsoCode, "True");
    MediationBInfo textBean{{"configBean", "{}"}};
    EXPECT_EQ(TradPlusAdInfo(&textBean).ConfigBeanConfig, nullptr) << "only a dictionary counts";
}

TEST(TradPlusAdInfoTest, OnlyTheExactWordSelectsTheExactEcpm) {
    for (const char* precision : {"exact", "Exact", "EXACT", "", "estimated"}) {
        SCOPED_TRACE(precision);
        // ecpm and ecpmExact differ, so the result shows which was taken. The match is
        // case-sensitive: exact gives 2.0, while Exact and EXACT give 1.0.
        MediationBInfo info{{"ecpm", 1.0}, {"ecpmExact", 2.0}, {"ecpmPrecision", precision}};
        EXPECT_EQ(TradPlusAdInfo(&info).SelectedEcpm(), std::string(precision) == "exact" ? 2.0 : 1.0);
    }
}

TEST(TradPlusAdInfoTest, JsonTextsGiveARecordOrNone) {
    EXPECT_FALSE(TradPlusAdsAdapter::GetTradPlusAdInfo(std::string()).has_value());
    // Valid JSON that is no object still gives a record, with the defaults in it. The bean below
    // is as lenient: even text that is not JSON yields one, with a blank UnitId.
    EXPECT_EQ(TradPlusAdsAdapter::GetTradPlusAdInfo(std::string("[1]"))->Ecpm, 0.20000000298023224);
    EXPECT_EQ(TradPlusAdsAdapter::GetTradPlusAdInfo(std::string("{\"tpAdUnitId\":\"u\"}"))->TpAdUnitId, "u");
    EXPECT_FALSE(TradPlusAdsAdapter::GetConfigBean("").has_value());
    EXPECT_EQ(TradPlusAdsAdapter::GetConfigBean("{\"unitId\":\"x\"}")->UnitId, "x");
    EXPECT_EQ(TradPlusAdsAdapter::GetConfigBean("not json")->UnitId, "");
}

TEST_F(TradPlusTest, TheMrecShowsItsNativeAdWhereverItIsAskedAndHidingDestroysIt) {
    Table("MRec1\t10\t2\t4\tu-m\n");
    Start();
    Adapter()->ShowMRec("MRec1", 0);
    Adapter()->ShowMRec("MRec1", 2);
    EXPECT_TRUE(MediationClientB::isViewShown("u-m"));
    std::vector<platform::SdkCall> shows;
    for (const platform::SdkCall& c : platform::SdkCallLog::Calls(MediationClientB::BackEnd))
        if (c.call == "ShowNative") shows.push_back(c);
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_EQ(shows[0].params, shows[1].params) << "the position asked for changes nothing";
    // Hiding reaches the client as two calls, HideNative and DestroyNative. The destroyed ad is
    // not replaced, so the placement is no longer ready.
    Adapter()->HideMRec("MRec1");
    EXPECT_FALSE(MediationClientB::isViewShown("u-m"));
    EXPECT_EQ(Units(MediationClientB::BackEnd, "HideNative"), std::vector<std::string>{"u-m"});
    EXPECT_EQ(Units(MediationClientB::BackEnd, "DestroyNative"), std::vector<std::string>{"u-m"});
    EXPECT_FALSE(AdsMgr::S()->IsMRECReady("MRec1")) << "destroyed, and never loaded again";
}

}  // namespace
