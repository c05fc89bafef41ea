/*
 * Runs the ad manager against scripted mediation clients and checks who serves a placement, when
 * callbacks fire, how shows are spaced and which ad of a group wins. A usual test fills the
 * placement table, scripts the client's answers and then starts the manager, because the first
 * loads happen during the start. Client notices arrive from another thread, so tests settle some
 * frames before they check callbacks. Analytics events reach a recorder, and their counts show
 * which path the manager took.
 */
#include "framework/ads/ads_mgr.h"

#include <atomic>
#include <thread>

#include "ads_fixture.h"
#include "engine/core/time.h"
#include "engine/io/player_prefs.h"
#include "framework/core/events/event_system.h"
#include "framework/core/events/sdk_event_id.h"

namespace {

using namespace Velorn;
using ads_testing::AdsTest;
using platform::MediationClientA;

// An answer that offers no ad, for tests in which a placement must not be filled.
MediationClientA::LoadAnswer NoFill() {
    MediationClientA::LoadAnswer answer;
    answer.kind = MediationClientA::LoadAnswer::Kind::NoFill;
    return answer;
}

// Reward0 has a row for each of two platforms, but the second adapter is switched off, so its row
// finds no adapter and the single registered one serves the key. A key in no row gives null, and
// asking whether it is ready gives false instead of failing.
TEST_F(AdsTest, TheServingAdapterIsTheLastInListOrderHoldingTheKey) {
    Table("Reward0\t2\t1\t1\tu-a\nReward0\t2\t2\t1\tu-b\nOnlyA\t2\t1\t1\tu-c\n");
    config.adsConfig.tradPlusConfig.isEnable = false;
    Start();
    // Stops the test here if the count is wrong, since the next line reads the first element.
    ASSERT_EQ(AdsMgr::S()->adapters().size(), 1u);
    IPlatformAdsAdapter* a = AdsMgr::S()->adapters()[0].get();
    EXPECT_EQ(AdsMgr::S()->ServingAdapter("Reward0"), a);
    EXPECT_EQ(AdsMgr::S()->ServingAdapter("Missing"), nullptr);
    EXPECT_FALSE(AdsMgr::S()->IsInterReady("Missing"));
}

TEST_F(AdsTest, ARewardedAdOfTheSharedClientThreadRewardsOnTheMainThreadOnly) {
    Table("Reward0\t2\t1\t1\tu-r\n");
    MediationClientA::ShowScript show;
    // The scripted click comes back as the bool passed to the reward callback, checked further
    // down.
    show.click = true;
    show.duration = 1;
    MediationClientA::ScriptShow("u-r", show);
    Start();
    ASSERT_TRUE(AdsMgr::S()->IsRerwardReady("Reward0"));
    // The test body steps the frames itself, so its own thread is the main thread.
    std::thread::id mainThread = std::this_thread::get_id();
    // Atomic because the callback would run on the client's thread if the rule under test were
    // broken.
    std::atomic<int> rewards{0};
    bool clicked = false;
    bool onMain = true;
    AdsMgr::S()->PlayRewardAd("hint", Velorn::Run<bool>([&](bool c) {
                                  onMain = onMain && std::this_thread::get_id() == mainThread;
                                  clicked = c;
                                  ++rewards;
                              }),
                              Velorn::Run<>(), "Reward0");
    EXPECT_TRUE(MediationClientA::IsShowing());
    Settle();
    EXPECT_EQ(rewards, 0) << "no reward before the video ends";
    // Just over the scripted second, so the video has ended; the settling after it lets the
    // notices of the end and the close reach the main thread.
    StepSeconds(1.1f);
    Settle();
    EXPECT_FALSE(MediationClientA::IsShowing());
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(clicked);
    EXPECT_GT(recorder->Count("s_ads_reward_success"), 0u);
    EXPECT_GT(recorder->Count("s_ads_reward_received"), 0u);
    EXPECT_TRUE(AdsMgr::S()->IsRerwardReady("Reward0")) << "loaded again after the close";
}

// Leaving early is a third outcome: neither callback runs, and the hidden event is the trace it
// leaves. A caller that waits for one of the two callbacks would wait forever.
TEST_F(AdsTest, ARewardedAdClosedEarlyGivesNoRewardAndNoFailure) {
    Table("Reward0\t2\t1\t1\tu-r\n");
    Start();
    int rewards = 0, failures = 0;
    AdsMgr::S()->PlayRewardAd("hint", Velorn::Run<bool>([&](bool) { ++rewards; }),
                              Velorn::Run<>([&] { ++failures; }), "Reward0");
    MediationClientA::CloseShownAd();
    Settle();
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(failures, 0);
    EXPECT_GT(recorder->Count("s_ads_reward_hidden"), 0u);
}

TEST_F(AdsTest, AShowFailureReachesTheCallersFailureAndLoadsAgain) {
    Table("Reward0\t2\t1\t1\tu-r\n");
    MediationClientA::ShowScript show;
    show.displayFails = true;
    MediationClientA::ScriptShow("u-r", show);
    Start();
    int failures = 0;
    AdsMgr::S()->PlayRewardAd("hint", Velorn::Run<bool>(), Velorn::Run<>([&] { ++failures; }), "Reward0");
    // Covers two things at once: the failure notice coming back and the new load that makes the
    // placement ready again.
    Settle();
    EXPECT_EQ(failures, 1);
    EXPECT_GT(recorder->Count("s_ads_reward_failed"), 0u);
    EXPECT_GT(recorder->Count("s_ads_reward_displayed_failed"), 0u);
    EXPECT_TRUE(AdsMgr::S()->IsRerwardReady("Reward0"));
}

TEST_F(AdsTest, TheClickThrottleTruncatesTheRemainingSeconds) {
    Table("Reward0\t2\t1\t1\tu-r\n");
    // Must come before the start, which makes the first load; an answer scripted later would miss
    // it.
    MediationClientA::ScriptLoads("u-r", {NoFill()});
    Start();
    struct Case {
        double apart;
        size_t clicks;
    };
    // Two seconds apart, the second click is swallowed. At 4.5 it already counts, because the part
    // of a second still left is cut to 0.
    for (Case c : {Case{2, 1}, Case{4.5, 2}, Case{5, 2}, Case{6, 2}}) {
        SCOPED_TRACE(c.apart);
        // The stored moment is kept per tag, so a new tag gives each case a fresh throttle.
        std::string tag = "tag" + std::to_string(c.apart);
        size_t before = recorder->Count("s_ads_reward_click");
        AdsMgr::S()->PlayRewardAd(tag, Velorn::Run<bool>(), Velorn::Run<>(), "Reward0");
        // The throttle reads the local clock: move the stored moment back instead of waiting.
        std::string key = std::string(AdsMgr::KEY_REWARD_EVENT_TIME) + tag;
        // The first call has just stored this moment; without it the conversion would throw on an
        // empty text.
        int64_t stored = std::stoll(engine::PlayerPrefs::GetString(key));
        // The stored time has 10,000,000 units to the second, so 2 seconds are 20,000,000. It is
        // kept as text because it needs 64 bits.
        engine::PlayerPrefs::SetString(key, std::to_string(stored - static_cast<int64_t>(c.apart * 1e7)));
        AdsMgr::S()->PlayRewardAd(tag, Velorn::Run<bool>(), Velorn::Run<>(), "Reward0");
        EXPECT_EQ(recorder->Count("s_ads_reward_click") - before, c.clicks);
    }
}

// "5|30|20|10" reads as open level 5, 30 s of spacing up to sub level 20, and 10 s above it. Level
// -1 passes whatever the time. After about 10 s level 21 is free and level 6 is not; after about
// 30 s level 6 is too.
TEST_F(AdsTest, SpacingRulesFollowTheRemoteString) {
    AdsMgr* m = AdsMgr::S();
    for (int level : {-1, 1, 50})
        EXPECT_TRUE(m->IsTimeShowAble(level)) << "defaults allow every level";
    m->InitRemoteInterCd("5|30|20|10");
    EXPECT_TRUE(m->IsTimeShowAble(-1));
    for (int level : {1, 5})
        EXPECT_FALSE(m->IsTimeShowAble(level)) << level;
    // The extra 0.05 s keeps the check clear of the exact limit, where rounding of frame times
    // could decide it.
    StepSeconds(10.05f);
    EXPECT_TRUE(m->IsTimeShowAble(21)) << "10 s above the sub level";
    EXPECT_FALSE(m->IsTimeShowAble(6)) << "30 s up to the sub level";
    StepSeconds(20.05f);
    EXPECT_TRUE(m->IsTimeShowAble(6));
    EXPECT_TRUE(m->IsTimeShowAble(20));
}

TEST_F(AdsTest, AShortSpacingStringIsRefusedWhole) {
    AdsMgr* m = AdsMgr::S();
    m->InitRemoteInterCd("5|30");
    // Had the 5 been taken from the short string, level 1 would now be closed.
    EXPECT_TRUE(m->IsTimeShowAble(1)) << "the open level was not applied";
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "tamrel inter config"));
    m->InitRemoteInterCd("0.5|0|0|30");
    EXPECT_TRUE(m->IsTimeShowAble(1)) << "an open level below 1 is off";
    // The string asks for 30 s above the sub level, yet level 50 is free at once because the sub
    // level of 0 switches that rule off.
    EXPECT_TRUE(m->IsTimeShowAble(50)) << "a sub level of 0 is off";
}

// The group has its turn when the count divides evenly by the period: with 2, counts 0 and 2 but
// not 1. Period 0 cannot be divided by, and there count 0 gives a group turn and 3 does not.
// Period -1 divides 5, so it is a group turn as well.
TEST_F(AdsTest, TheGroupPeriodChoosesBetweenGroupAndPlacement) {
    AdsMgr* m = AdsMgr::S();
    struct Case {
        int period;
        int count;
        bool groupTurn;
    };
    // With no group built the group turn logs the missing group; the placement turn shows its
    // interstitial through PlayInterAd, which sends its click event.
    for (Case c : {Case{2, 0, true}, Case{2, 1, false}, Case{2, 2, true}, Case{1, 1, true}, Case{0, 0, true},
                   Case{0, 3, false}, Case{-1, 5, true}}) {
        SCOPED_TRACE(std::to_string(c.period) + " " + std::to_string(c.count));
        m->m_GroupWaitTick = c.period;
        // Written anew for each case, so a count changed by an earlier call cannot carry over.
        engine::PlayerPrefs::SetInt(AdsMgr::KEY_INTER_ADS_COUNT, c.count);
        size_t clicks = recorder->Count("s_ads_inter_cilck");
        m->PlayInterAdWithGroup("end", 2, Velorn::Run<bool>(), -1, "Inter0");
        EXPECT_EQ(recorder->Count("s_ads_inter_cilck") - clicks, c.groupTurn ? 0u : 1u);
    }
}

TEST_F(AdsTest, NoAdsModeHidesTheBannerStoresItselfAndAnswersRewardsFree) {
    Table("Banner0\t0\t1\t3\tu-b\n");
    Start();
    AdsMgr::S()->ShowBanner("Banner0");
    EXPECT_TRUE(MediationClientA::isViewShown("u-b"));
    int changes = 0;
    EventSystem::S()->Register(static_cast<int>(SDKEventID::OnNoAdModeChange),
                               OnEvent([&](int, const engine::ObjectArray&) { ++changes; }));
    AdsMgr::S()->isNoAdsMode(true);
    // The second call sets the value it already has and must not send the event again.
    AdsMgr::S()->isNoAdsMode(true);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(MediationClientA::isViewShown("u-b"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdsMgr::KEY_NO_ADS), 1);
    bool rewarded = false;
    // Reward0 is not in this test's table and no frame is stepped, so the reward comes straight
    // from the mode, not from an ad.
    AdsMgr::S()->PlayRewardAd("t", Velorn::Run<bool>([&](bool) { rewarded = true; }), Velorn::Run<>(),
                              "Reward0");
    EXPECT_TRUE(rewarded);
    EXPECT_GT(recorder->Count("s_ads_reward_free_iap"), 0u);
}

}  // namespace

namespace {

using namespace Velorn;
using ads_testing::AdsTest;

// The eCPM of each ready placement of one rewarded group, and the one that should be shown.
struct GroupPick {
    // The index ties the values together: entry i belongs to placement Ri and unit u-i.
    std::vector<double> ecpms;
    int winner;  // -1: none is shown
};

class GroupPickTest : public AdsTest, public testing::WithParamInterface<GroupPick> {};

// For {3, 7, 7} the best goes from -1 to 3 to 7, and the last 7 is not above it, so index 1 wins
// and a tie goes to the earlier placement. A lone -1 never beats the start and nothing is shown,
// whereas -0.5 or 0 does.
TEST_P(GroupPickTest, TheWinnerIsStrictlyAboveTheBestSoFarStartingAtMinusOne) {
    const GroupPick& c = GetParam();
    std::string rows;
    for (size_t i = 0; i < c.ecpms.size(); ++i)
        rows += "R" + std::to_string(i) + "\t2\t1\t1\tu-" + std::to_string(i) + "\n";
    Table(rows);
    Start();
    for (size_t i = 0; i < c.ecpms.size(); ++i)
        AdsMgr::S()->UpdateGroupData("u-" + std::to_string(i), c.ecpms[i]);
    AdsMgr::S()->PlayRewardAdWithGroup("hint", 1, Velorn::Run<bool>(), Velorn::Run<>());
    // The client's call log names the unit that was really asked to show, so the pick is checked
    // at its effect.
    std::vector<std::string> shown = Units(platform::MediationClientA::BackEnd, "ShowRewardedAd");
    if (c.winner < 0) {
        EXPECT_TRUE(shown.empty());
    } else {
        // Guards the index below and also proves that one ad was shown, not several.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], "u-" + std::to_string(c.winner));
    }
}

// Without this list the parameterised test above would have no cases to run.
INSTANTIATE_TEST_SUITE_P(Ecpms, GroupPickTest,
                         testing::Values(GroupPick{{-1}, -1}, GroupPick{{-2, -1}, -1},
                                         GroupPick{{-1, -0.5}, 1}, GroupPick{{0}, 0}, GroupPick{{5, 5}, 0},
                                         GroupPick{{3, 7, 7}, 1}, GroupPick{{7, 3}, 0}));

}  // namespace
