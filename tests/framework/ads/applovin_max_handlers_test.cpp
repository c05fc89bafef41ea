#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "engine/core/time.h"
#include "framework/ads/ad_revenue_data.h"
#include "framework/ads/applovin_max_ad_events.h"
#include "framework/ads/applovin_max_full_screen_ads_handler.h"

namespace {

using namespace Velorn;
using ads_testing::AdsTest;
using platform::MediationClientA;

MediationClientA::LoadAnswer NoFill() {
    MediationClientA::LoadAnswer answer;
    answer.kind = MediationClientA::LoadAnswer::Kind::NoFill;
    return answer;
}

TEST(ApplovinMaxRetry, TheWaitDoublesPerFailureUpToSixtyFourSeconds) {
    struct Case {
        int attempt;
        float seconds;
    };
    for (Case c : {Case{1, 2}, Case{2, 4}, Case{5, 32}, Case{6, 64}, Case{7, 64}, Case{30, 64}}) {
        SCOPED_TRACE(c.attempt);
        EXPECT_FLOAT_EQ(ApplovinMaxFullScreenAdsHandler::RetryDelay(c.attempt), c.seconds);
    }
}

TEST_F(AdsTest, AFailedLoadIsRetriedOnTheUnscaledClockEvenWhileTheGameIsPaused) {
    Table("Reward0\t2\t1\t1\tu-r\n");
    MediationClientA::ScriptLoads("u-r", {NoFill()});
    Start();
    auto loads = [] { return Units(MediationClientA::BackEnd, "LoadRewardedAd").size(); };
    ASSERT_EQ(loads(), 1u);
    engine::Time::timeScale(0);
    // First failure: 2 s; second: 4 s.
    StepSeconds(1.8f);
    Settle();
    EXPECT_EQ(loads(), 1u) << "not before 2 s";
    StepSeconds(0.3f);
    Settle();
    EXPECT_EQ(loads(), 2u);
    StepSeconds(3.5f);
    Settle();
    EXPECT_EQ(loads(), 2u) << "not before 4 s";
    StepSeconds(0.6f);
    Settle();
    EXPECT_EQ(loads(), 3u);
    engine::Time::timeScale(1);
}

TEST(ApplovinMaxEvents, ThePidIsTheUnitForTheMediationsOwnNetworkElseTheNetworksPlacement) {
    struct Case {
        const char* network;
        const char* pid;
    };
    for (Case c : {Case{"AppLovin", "unit-1"}, Case{"APPLOVIN_EXCHANGE", "unit-1"}, Case{"Meta", "place-9"},
                   Case{"", "place-9"}}) {
        SCOPED_TRACE(c.network);
        platform::MediationAAdInfo info;
        info.adUnitIdentifier = "unit-1";
        info.networkPlacement = "place-9";
        info.networkName = c.network;
        EXPECT_EQ(ApplovinMaxAdEvents::Pid(info), c.pid);
        EventParams fill = ApplovinMaxAdEvents::FillParams("2", info);
        EXPECT_EQ(fill.back(), (std::pair<std::string, std::string>("m_pid", c.pid)));
    }
}

TEST(ApplovinMaxEvents, AnUnknownRevenueIsReportedAsZeroNeverNegative) {
    struct Case {
        double revenue;
        const char* ecpm;
    };
    for (Case c :
         {Case{AdRevenueData::UnknownRevenue, "0"}, Case{-0.5, "0"}, Case{0, "0"}, Case{0.0025, "2.5"}}) {
        SCOPED_TRACE(c.revenue);
        EXPECT_EQ(ApplovinMaxAdEvents::EcpmText(c.revenue), c.ecpm);
    }
}

// One adapter's placement whose unit the re-read table changes, beside one it leaves alone.
struct Reload {
    int platform;
    const char* backEnd;
    const char* loadCall;
};

class HandlerReloadTest : public AdsTest, public testing::WithParamInterface<Reload> {};

TEST_P(HandlerReloadTest, ATableReloadThatChangesAUnitReplacesItsHandlerOnly) {
    const Reload& c = GetParam();
    std::string p = std::to_string(c.platform);
    config.adsConfig.applovinMaxConfig.isEnable = c.platform == 1;
    config.adsConfig.tradPlusConfig.isEnable = c.platform == 2;
    config.adsConfig.tradPlusConfig.sdk_key = "b-key";
    Table("Reward0\t2\t" + p + "\t1\tu-old\nReward1\t2\t" + p + "\t1\tu-same\n");
    Start();
    ASSERT_EQ(AdsMgr::S()->adapters().size(), 1u);
    IPlatformAdsAdapter* adapter = AdsMgr::S()->adapters()[0].get();
    PlatformAdsHandler* before = adapter->Handler("Reward0");
    PlatformAdsHandler* kept = adapter->Handler("Reward1");
    ASSERT_TRUE(before && kept);

    Table("Reward0\t2\t" + p + "\t1\tu-new\nReward1\t2\t" + p + "\t1\tu-same\n");
    AdsMgr::S()->ReInitAllAdData();
    Settle();
    PlatformAdsHandler* after = adapter->Handler("Reward0");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->adUnitId(), "u-new");
    EXPECT_EQ(adapter->Handler("Reward1"), kept) << "an unchanged unit keeps its handler";
    std::vector<std::string> loads = Units(c.backEnd, c.loadCall);
    EXPECT_EQ(std::count(loads.begin(), loads.end(), "u-new"), 1);
    EXPECT_EQ(std::count(loads.begin(), loads.end(), "u-same"), 1);
    EXPECT_TRUE(AdsMgr::S()->IsRerwardReady("Reward0")) << "the new unit is loaded and served";
}

INSTANTIATE_TEST_SUITE_P(BothAdapters, HandlerReloadTest,
                         testing::Values(Reload{1, MediationClientA::BackEnd, "LoadRewardedAd"},
                                         Reload{2, platform::MediationClientB::BackEnd, "LoadRewardVideo"}));

}  // namespace
