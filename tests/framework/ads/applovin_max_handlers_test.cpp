/*
 * Drives the AppLovin MAX handlers, and for table reloads the TradPlus ones too, against fake
 * mediation clients. A test writes the placement table and scripts loads and shows before Start,
 * because starting already sends the first loads; then it moves time with StepSeconds and lets
 * pending notices arrive with Settle. What happened is read back from the client's recorded calls,
 * the events heard and the handlers themselves. The subjects are the retry wait, the ids and eCPM
 * values reported, and what becomes of a handler when ReInitAllAdData reads a changed table.
 */
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "engine/core/time.h"
#include "framework/ads/ad_revenue_data.h"
#include "framework/ads/applovin_max_ad_events.h"
#include "framework/ads/applovin_max_full_screen_ads_handler.h"
#include "framework/core/events/event_system.h"
#include "framework/core/events/sdk_event_id.h"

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
    // Two to the power of the attempt, capped: 5 gives 32 and 6 gives 64, while 7 would give 128
    // and stays at 64. Attempt 30 checks that the cap still holds far beyond the point where it
    // starts.
    for (Case c : {Case{1, 2}, Case{2, 4}, Case{5, 32}, Case{6, 64}, Case{7, 64}, Case{30, 64}}) {
        SCOPED_TRACE(c.attempt);
        EXPECT_FLOAT_EQ(ApplovinMaxFullScreenAdsHandler::RetryDelay(c.attempt), c.seconds);
    }
}

TEST_F(AdsTest, AFailedLoadIsRetriedOnTheUnscaledClockEvenWhileTheGameIsPaused) {
    Table("Reward0\t2\t1\t1\tu-r\n");
    // The one scripted no-fill has to answer the second load as well, since the 4 s wait checked
    // below only follows a second failure.
    MediationClientA::ScriptLoads("u-r", {NoFill()});
    Start();
    auto loads = [] { return Units(MediationClientA::BackEnd, "LoadRewardedAd").size(); };
    ASSERT_EQ(loads(), 1u);
    // Scaled time now stands still, so a retry that waited on it would never come. The steps reach
    // 1.8 s and 2.1 s around the first wait, then 3.5 s and 4.1 s after that around the second.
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
        // Reading the last entry pins m_pid to the end of the fill parameters, so a parameter
        // appended after it fails here.
        EXPECT_EQ(fill.back(), (std::pair<std::string, std::string>("m_pid", c.pid)));
    }
}

TEST(ApplovinMaxEvents, AnUnknownRevenueIsReportedAsZeroNeverNegative) {
    struct Case {
        double revenue;
        const char* ecpm;
    };
    // The text is the revenue times 1000, so 0.0025 reads 2.5. A negative amount is cut to 0: -0.5
    // must not come out as -500.
    for (Case c :
         {Case{AdRevenueData::UnknownRevenue, "0"}, Case{-0.5, "0"}, Case{0, "0"}, Case{0.0025, "2.5"}}) {
        SCOPED_TRACE(c.revenue);
        EXPECT_EQ(ApplovinMaxAdEvents::EcpmText(c.revenue), c.ecpm);
    }
}

// The eCPM event of a show's end, whose listeners add the values up: an unknown revenue reads 0.
struct EcpmCase {
    bool rewarded;
    double revenue;
    double ecpm;
};

class EcpmEventTest : public AdsTest, public testing::WithParamInterface<EcpmCase> {};

TEST_P(EcpmEventTest, TheShowsEndSendsItsEcpmEventWithTheRevenueOrZeroWhenUnknown) {
    const EcpmCase& c = GetParam();
    // Both placements are in the table for each case, so the same body serves rewarded and
    // interstitial; only the unit chosen below is scripted.
    Table("Reward0\t2\t1\t1\tu-r\nInter0\t1\t1\t2\tu-i\n");
    MediationClientA::LoadAnswer fill;
    fill.info.revenue = c.revenue;
    const std::string unit = c.rewarded ? "u-r" : "u-i";
    MediationClientA::ScriptLoads(unit, {fill});
    MediationClientA::ShowScript show;
    show.duration = 0.5f;
    MediationClientA::ScriptShow(unit, show);
    Start();
    std::vector<std::pair<int, double>> heard;
    // Listening to both ids lets the size and key checks below catch a show that sends the other
    // format's event, or both. The any_cast also fixes the payload type: it throws if the value is
    // not a double.
    for (SDKEventID id : {SDKEventID::OnAdECPM, SDKEventID::OnInterAdECPM})
        EventSystem::S()->Register(id, OnEvent([&heard](int key, const engine::ObjectArray& p) {
                                       heard.emplace_back(key, std::any_cast<double>(p.at(0)));
                                   }));
    IPlatformAdsAdapter* adapter = AdsMgr::S()->adapters().at(0).get();
    if (c.rewarded)
        adapter->PlayAd("t", Velorn::Run<bool>(), Velorn::Run<>(), "Reward0");
    else
        adapter->PlayInterAd("t", Velorn::Run<bool>(), Velorn::Run<>(), "Inter0");
    StepSeconds(0.6f);
    Settle();
    const int expected = static_cast<int>(c.rewarded ? SDKEventID::OnAdECPM : SDKEventID::OnInterAdECPM);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, expected);
    EXPECT_NEAR(heard[0].second, c.ecpm, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(RewardAndInterstitial, EcpmEventTest,
                         testing::Values(EcpmCase{true, AdRevenueData::UnknownRevenue, 0},
                                         EcpmCase{false, AdRevenueData::UnknownRevenue, 0},
                                         EcpmCase{true, 0.0042, 4.2}, EcpmCase{false, 0.0042, 4.2}));

// Both handlers wait for their 2 s retry when the table changes. Only Reward0 gets a new unit, so
// its old handler goes and its retry with it. The 2.5 s step passes the first wait but not the 4 s
// one that would follow, which is why u-same stands at exactly 2.
TEST_F(AdsTest, AReplacedHandlersRetryEndsWithItWhileTheOtherHandlersRetryStillRuns) {
    Table("Reward0\t2\t1\t1\tu-old\nReward1\t2\t1\t1\tu-same\n");
    MediationClientA::ScriptLoads("u-old", {NoFill()});
    MediationClientA::ScriptLoads("u-same", {NoFill()});
    Start();
    auto loads = [](const std::string& unit) {
        std::vector<std::string> units = Units(MediationClientA::BackEnd, "LoadRewardedAd");
        return std::count(units.begin(), units.end(), unit);
    };
    ASSERT_EQ(loads("u-old"), 1);
    ASSERT_EQ(loads("u-same"), 1);
    Table("Reward0\t2\t1\t1\tu-new\nReward1\t2\t1\t1\tu-same\n");
    AdsMgr::S()->ReInitAllAdData();
    Settle();
    StepSeconds(2.5f);
    Settle();
    EXPECT_EQ(loads("u-old"), 1) << "the replaced handler's retry went with it";
    EXPECT_EQ(loads("u-same"), 2) << "the kept handler's retry was left alone";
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
    // Kept as an address only: the reload may release this handler, so nothing after it reads
    // through this pointer.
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
    // One load each: the new handler loads its unit once, and the kept one is not made to load
    // again.
    EXPECT_EQ(std::count(loads.begin(), loads.end(), "u-new"), 1);
    EXPECT_EQ(std::count(loads.begin(), loads.end(), "u-same"), 1);
    EXPECT_TRUE(AdsMgr::S()->IsRerwardReady("Reward0")) << "the new unit is loaded and served";
}

INSTANTIATE_TEST_SUITE_P(BothAdapters, HandlerReloadTest,
                         testing::Values(Reload{1, MediationClientA::BackEnd, "LoadRewardedAd"},
                                         Reload{2, platform::MediationClientB::BackEnd, "LoadRewardVideo"}));

// A placement whose ad is on screen when a re-read table gives it another unit.
struct ReloadDuringShow {
    // Goes into the table's third column and also chooses which of the two adapters is enabled.
    int platform;
    bool rewarded;
    const char* loadCall;
};

class ReloadDuringShowTest : public AdsTest, public testing::WithParamInterface<ReloadDuringShow> {};

TEST_P(ReloadDuringShowTest, TheOldHandlerStaysUntilItsShowEndsSoTheOutcomeReachesTheCaller) {
    const ReloadDuringShow& c = GetParam();
    const std::string p = std::to_string(c.platform);
    const std::string key = c.rewarded ? "Reward0" : "Inter0";
    // Everything but the unit, so the table read during the show differs from the first in the
    // unit alone.
    const std::string row = key + "\t" + (c.rewarded ? "2" : "1") + "\t" + p + "\t1\t";
    const char* backEnd = c.platform == 1 ? MediationClientA::BackEnd : platform::MediationClientB::BackEnd;
    config.adsConfig.applovinMaxConfig.isEnable = c.platform == 1;
    config.adsConfig.tradPlusConfig.isEnable = c.platform == 2;
    config.adsConfig.tradPlusConfig.sdk_key = "b-key";
    Table(row + "u-old\n");
    Start();
    IPlatformAdsAdapter* adapter = AdsMgr::S()->adapters().at(0).get();
    int outcomes = 0;
    Velorn::Run<bool> success([&](bool) { ++outcomes; });
    if (c.rewarded)
        AdsMgr::S()->PlayRewardAd("hint", success, Velorn::Run<>(), key);
    else
        AdsMgr::S()->PlayInterAd("end", success, -1, key);
    Settle();
    // The fake ad screen is asked through client A for both adapters, as client B's shows appear
    // on it too.
    ASSERT_TRUE(MediationClientA::IsShowing());

    Table(row + "u-new\n");
    AdsMgr::S()->ReInitAllAdData();
    Settle();
    // From here two handlers exist for the key: Handler gives the new one, while the old one waits
    // among the retired ones with the caller's callback until its show is over.
    EXPECT_EQ(adapter->Handler(key)->adUnitId(), "u-new");
    EXPECT_EQ(adapter->retiredHandlers(), 1u);
    StepSeconds(5.2f);  // the ad is watched to its end
    Settle();
    StepSeconds(0.1f);  // adapter B's poll
    Settle();
    EXPECT_EQ(outcomes, 1);
    EXPECT_EQ(adapter->retiredHandlers(), 0u) << "released once its show ended";
    std::vector<std::string> loads = Units(backEnd, c.loadCall);
    EXPECT_EQ(std::count(loads.begin(), loads.end(), "u-old"), 1) << "the retired unit is not loaded again";
    EXPECT_TRUE(c.rewarded ? AdsMgr::S()->IsRerwardReady(key) : AdsMgr::S()->IsInterReady(key));
}

INSTANTIATE_TEST_SUITE_P(BothAdaptersBothFormats, ReloadDuringShowTest,
                         testing::Values(ReloadDuringShow{1, true, "LoadRewardedAd"},
                                         ReloadDuringShow{1, false, "LoadInterstitial"},
                                         ReloadDuringShow{2, true, "LoadRewardVideo"},
                                         ReloadDuringShow{2, false, "LoadInterstitial"}));

}  // namespace
