/*
 * Follows the SDK start from the first permission request to the ad, revenue and level events that
 * depend on it. Worker, plugin and Java threads produce answers, and the main thread takes them
 * over in a later frame, so the tests wait for those threads and step before checking the
 * managers. Remote values steer the ad switches and the organic verdict, while running sums and
 * first-start times live in PlayerPrefs. A fixed virtual clock makes the stored times predictable.
 */
#include <thread>

#include "analytics_fixture.h"
#include "engine/core/date_time.h"
#include "engine/io/application.h"
#include "engine/io/player_prefs.h"
#include "framework/ads/ads_mgr.h"
#include "framework/core/events/event_system.h"
#include "framework/sdk/firebase_mgr.h"
#include "framework/sdk/gg_mgr.h"
#include "framework/sdk/install_referrer_mgr.h"
#include "framework/sdk/sdk_mgr.h"
#include "framework/sdk/taichi_mgr.h"
#include "platform/android/java_bridge_fake.h"
#include "platform/android/java_stand_ins.h"
#include "platform/android/permissions.h"
#include "platform/firebase/remote_config.h"

using namespace Velorn;
using analytics_testing::AnalyticsTest;
using Service = platform::RemoteConfig;
namespace {

class SdkStartTest : public AnalyticsTest {
  protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        // The clock is fixed before any test body starts a manager, since the managers store times
        // derived from it.
        engine::WallClock::UseVirtualClock(engine::DateTime(2026, 3, 1, 10, 0, 0));
        recorder = AddRecorder();
        platform::InstallStandInJavaClasses();
    }
    // Lets the platform threads answer and the main thread take over.
    static void Settle() {
        // One pass is not enough, because an answer handled in a frame can start work on another
        // thread. Each pass waits for the services, leaves a short pause for handing over, and
        // then runs one frame.
        for (int i = 0; i < 4; ++i) {
            Service::WaitIdle();
            platform::Permissions::WaitIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Step();
        }
    }
    // Keeps the recorded order, so callers can compare sequences as well as counts.
    std::vector<std::string> Heard(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& c : recorder->calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }
    std::shared_ptr<analytics_testing::RecordingAdapter> recorder;
};

// The sums are 20, 40, 60, 110 and 110.5. Nothing is reached at 20; 40 passes 32 and 60 passes 46.
// 110 passes both 65 and 96, yet the index moves one step to 2, and the following 0.5 brings it to
// 3. One value sends at most one milestone, and the backlog waits for the next value.
TEST_F(SdkStartTest, DailyAdValueSumsSendTheNextMilestoneOnEachEcpm) {
    TaichiMgr::S()->Init25({std::string("id=32"), std::string("id=46"), std::string("id=65"),
                            std::string("id=96"), std::string("id=162")});
    std::vector<std::string> sent;
    for (double ecpm : {20.0, 20.0, 20.0, 50.0, 0.5}) {
        EventSystem::S()->Send(SDKEventID::OnAdECPM, engine::ObjectArray{ecpm});
        // The default -1 stands for a missing key, that is, no milestone sent so far; 0 is the
        // first milestone.
        sent.push_back(std::to_string(engine::PlayerPrefs::GetInt(TaichiMgr::ECPM_INDEX_KEY, -1)));
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"-1", "0", "1", "2", "3"}));
    // 110.5 has an exact binary form, so comparing floats for equality is sound here.
    EXPECT_EQ(engine::PlayerPrefs::GetFloat(TaichiMgr::ECPM_TODAY_KEY), 110.5f);
    EXPECT_EQ(engine::PlayerPrefs::GetString(TaichiMgr::FIRST_START_DAY_KEY), "03/01/2026 10:00:00");
}

TEST_F(SdkStartTest, RevenueCentsAreSummedAsGeneralTextAndResetAfterTheEvent) {
    TaichiMgr* taichi = TaichiMgr::S();
    taichi->CustomEvent30(0.004);
    EXPECT_EQ(engine::PlayerPrefs::GetString(TaichiMgr::REVENUE_TOTAL_KEY), "0.004");
    taichi->CustomEvent30(0.004);
    EXPECT_EQ(engine::PlayerPrefs::GetString(TaichiMgr::REVENUE_TOTAL_KEY), "0.008");
    // 0.1 + 0.2 is not 0.3 in binary; fifteen digits make it so.
    engine::PlayerPrefs::SetString(TaichiMgr::REVENUE_TOTAL_KEY, "0.001");
    // The sum is read back from its text, so setting the stored text replaces the running total.
    taichi->CustomEvent30(0.002);
    EXPECT_EQ(engine::PlayerPrefs::GetString(TaichiMgr::REVENUE_TOTAL_KEY), "0.003");
    engine::PlayerPrefs::SetString(TaichiMgr::REVENUE_TOTAL_KEY, "0.008");
    // 0.008 + 0.004 = 0.012 is enough for the event, which 0.008 was not. The total then restarts
    // at "0" and the excess is not carried over.
    taichi->CustomEvent30(0.004);
    EXPECT_EQ(engine::PlayerPrefs::GetString(TaichiMgr::REVENUE_TOTAL_KEY), "0");
    EXPECT_EQ(Heard("CustomEvent Total_Ads_Revenue_001").size(), 1u);
}

TEST_F(SdkStartTest, FirstDayLevelsSendEachReachedMilestoneOnceAndPassLevelTenNeedsTen) {
    GgMgr* gg = GgMgr::S();
    // Before Init the call must leave no trace, otherwise a level count would be stored that no
    // table has been checked against.
    gg->UpdateLevelCount(15);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(GgMgr::ALL_LEVEL_COUNT_KEY)) << "nothing before the tables";
    gg->Init({std::string("id=14"), std::string("id=16"), std::string("id=18"), std::string("id=1"),
              std::string("id=5"), std::string("id=6")});
    // Level 9 reaches neither 10 nor 14. Level 15 passes 14 and also sends the level-ten event.
    // Level 18 reaches 16 and 18 in one call and sends both, unlike the daily ad value, which
    // moves one milestone per call; what was sent before is not repeated.
    gg->UpdateLevelCount(9);
    gg->UpdateLevelCount(15);
    gg->UpdateLevelCount(18);
    EXPECT_EQ(Heard("CustomEvent"),
              (std::vector<std::string>{"CustomEvent FirstDay_LevelEvents_FortyPercent",
                                        "CustomEvent Pass_Level_10",
                                        "CustomEvent FirstDay_LevelEvents_ThirtyFivePercent",
                                        "CustomEvent FirstDay_LevelEvents_ThirtyPercent"}));
    // The stored time is 24 hours after the fixture's clock, so this key holds the end of the
    // first day and not its start.
    EXPECT_EQ(engine::PlayerPrefs::GetString(GgMgr::FIRST_START_DAY_HOURS_KEY), "03/02/2026 10:00:00");
}

TEST_F(SdkStartTest, TheWeeksAdValueGoesOutAsSevenDigitText) {
    GgMgr* gg = GgMgr::S();
    // The start lies two days and one hour before the fixture's clock, which GetPassDay counts as
    // 2 full days.
    engine::PlayerPrefs::SetString(GgMgr::FIRST_START_DAY_KEY, "02/27/2026 09:00:00");
    // 0.1f is slightly more than 0.1. Divided by 1000 and written with seven significant digits,
    // the excess disappears and 0.0001 is left.
    engine::PlayerPrefs::SetFloat(GgMgr::ECPM_ALL_KEY, 0.1f);
    gg->UpdateDailyEcpm();
    EXPECT_EQ(Heard("CustomEventDic af_"),
              (std::vector<std::string>{"CustomEventDic af_purchase {purchase=0.0001}",
                                        "CustomEventDic af_app_opened {session=0.0001}"}));
    EXPECT_EQ(gg->GetPassDay(), 2);
}

TEST_F(SdkStartTest, TheWorkerThreadHandsTheDefaultsToTheMainThreadAndTheFetchEndsWithRemoteFinish) {
    std::vector<int> events;
    for (SDKEventID id : {SDKEventID::OnSDKConfSuccFetched, SDKEventID::OnFirebaseRemoteFinish})
        EventSystem::S()->Register(
            id, OnEvent([&events](int key, const engine::ObjectArray&) { events.push_back(key); }));
    Service::SetServerValue("Max_TP_test", "7");
    Service::SetServerValue("open_ads", "false");
    // An unlikely value that shows whether anything has written the field; it must survive Init
    // and change only once frames run.
    AdsMgr::S()->m_GroupWaitTick = -5;
    FirebaseMgr::S()->Init();
    EXPECT_EQ(AdsMgr::S()->m_GroupWaitTick, -5) << "the worker never writes the ad manager itself";
    Settle();
    // The order is part of the check: the configuration event comes first, the end of the remote
    // fetch second.
    EXPECT_EQ(events, (std::vector<int>{2000024, 2000037}));
    // The fetched values are activated after the managers read: a first run uses the defaults.
    EXPECT_EQ(AdsMgr::S()->m_GroupWaitTick, 2);
    EXPECT_FALSE(AdsMgr::S()->isRemoteOrNoAdsMode());
    EXPECT_TRUE(TaichiMgr::S()->isInit());
    // The service already returns the fetched 7 while the ad manager still works with the default
    // 2. The fetched "false" for open_ads has likewise not reached the manager.
    EXPECT_EQ(Service::GetString("Max_TP_test"), "7");
    EXPECT_EQ(Heard("CustomEventDic w_user_segment").size(), 1u);
}

// A failed dependency check still sends the finishing event, so listeners waiting for it are not
// left hanging. Its single argument is the status as text, and the taichi manager stays
// uninitialised.
TEST_F(SdkStartTest, UnavailableDependenciesStillEndTheRemoteConfigurationWithTheirStatus) {
    Service::ScriptDependencies(Service::DependencyStatus::UnavailableMissing);
    engine::ObjectArray heard;
    EventSystem::S()->Register(SDKEventID::OnFirebaseRemoteFinish,
                               OnEvent([&heard](int, const engine::ObjectArray& p) { heard = p; }));
    FirebaseMgr::S()->Init();
    Settle();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(heard[0]), "UnavailableMissing");
    EXPECT_TRUE(log().Contains("Could not resolve all Firebase dependencies: UnavailableMissing"));
    // Existing() can be null when the manager was never created, so it is tested before isInit is
    // called.
    EXPECT_FALSE(TaichiMgr::Existing() && TaichiMgr::Existing()->isInit());
}

// One remote value as an earlier run's activation left it, and what the ad switches and the
// install's verdict are after the fetch.
struct RemoteCase {
    const char* key;
    const char* text;
    // The two switches are separate: open_ads drives this one and open_ads_all the next, and
    // neither row for one changes the other.
    bool organicAdsOff;
    bool allAdsOff;
    bool nonOrganic;
    bool unreadable;
};

class RemoteValueTest : public SdkStartTest, public testing::WithParamInterface<RemoteCase> {};

TEST_P(RemoteValueTest, AnUnreadableValueKeepsItsRegisteredDefaultAndIsLogged) {
    const RemoteCase& c = GetParam();
    // The verdict starts as non-organic, because otherwise the override to organic would not
    // differ from the state of a new install.
    InstallReferrerMgr::S()->SetOrganic(false);
    // This puts the value in force before Init, unlike SetServerValue, whose value must first be
    // fetched and activated.
    Service::SetValue(c.key, c.text);
    FirebaseMgr::S()->Init();
    Settle();
    EXPECT_EQ(AdsMgr::S()->isRemoteOrNoAdsMode(), c.organicAdsOff);
    EXPECT_EQ(AdsMgr::S()->isRemoteAllNoAdsMode(), c.allAdsOff);
    EXPECT_EQ(InstallReferrerMgr::S()->isNonOrganicUser(), c.nonOrganic);
    const std::string line = std::string("[kx]:remote value ") + c.key + " unreadable: \"" + c.text + "\"";
    // Compared in both directions: a readable value must not produce the warning either.
    EXPECT_EQ(log().Contains(engine::LogType::Warning, line), c.unreadable);
}

// The ad switches accept "false" and "0", and a misspelling such as "flase" leaves the ads on.
// organic_set takes "1" but not "1.0", so the latter leaves the install non-organic.
INSTANTIATE_TEST_SUITE_P(AdSwitchesAndOrganicOverride, RemoteValueTest,
                         testing::Values(RemoteCase{"open_ads_all", "yes", false, false, true, true},
                                         RemoteCase{"open_ads_all", "", false, false, true, true},
                                         RemoteCase{"open_ads_all", "false", false, true, true, false},
                                         RemoteCase{"open_ads", "flase", false, false, true, true},
                                         RemoteCase{"open_ads", "0", true, false, true, false},
                                         RemoteCase{"organic_set", "1.0", false, false, true, true},
                                         RemoteCase{"organic_set", "1", false, false, false, false}));

TEST_F(SdkStartTest, APermissionAnswerFromThePluginThreadStartsTheNetworkServicesOnce) {
    int announced = 0;
    EventSystem::S()->Register(SDKEventID::OnPemissionCallBack,
                               OnEvent([&announced](int, const engine::ObjectArray&) { ++announced; }));
    // Even a refusal counts as an answer: the start-up goes on, announces it once and starts the
    // network services.
    platform::Permissions::SetAnswer("android.permission.READ_PHONE_STATE",
                                     platform::Permissions::Answer::Denied);
    SDKMgr::S()->Init();
    Settle();
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(log().Contains("Init[SDKMgr] After Permission : NetEnvirMgrsInited"));
    EXPECT_TRUE(log().Contains("Init[AdsMgr]"));
}

TEST_F(SdkStartTest, ANetworkDropBeforeThePermissionAnswerResumesWhenTheNetworkReturns) {
    SDKMgr::S()->Init();
    // The network goes away after the request but before Settle lets the answer in, so the
    // start-up must hold back at its network step.
    engine::Application::internetReachability(engine::NetworkReachability::NotReachable);
    Settle();
    EXPECT_FALSE(log().Contains("NetEnvirMgrsInited"));
    StepSeconds(11.0f);
    EXPECT_FALSE(log().Contains("NetEnvirMgrsInited"));
    engine::Application::internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    StepSeconds(11.0f);
    EXPECT_TRUE(log().Contains("Init[SDKMgr] After Permission : NetEnvirMgrsInited"));
    // Resuming continues from the answer already given; the user is not asked a second time.
    EXPECT_EQ(platform::Permissions::requests().size(), 1u);
}

TEST_F(SdkStartTest, TheFirstReferrerAnswerFromTheJavaThreadSetsTheVerdictAndAnOverrideWins) {
    platform::InstallStandInJavaClasses();
    platform::SetInstallReferrerAnswer(false);
    InstallReferrerMgr::S()->GetInstallReferer();
    // The answer is produced on the Java thread, so the test waits for it and then runs a frame in
    // which the main thread takes it over.
    platform::JavaBridgeFake::WaitForJavaThread();
    Step();
    EXPECT_TRUE(InstallReferrerMgr::S()->isNonOrganicUser());
    EXPECT_EQ(engine::PlayerPrefs::GetString("AppsFlyerAttr"), "non-organic");
    // The log joins the organic flag and the verdict without a separator, hence
    // "Falsenon-organic".
    EXPECT_TRUE(log().Contains("install referer geted => Falsenon-organic"));
    // An explicit override replaces the stored text as well as the flag, so the two stay in
    // agreement.
    InstallReferrerMgr::S()->SetOrganic(true);
    EXPECT_FALSE(InstallReferrerMgr::S()->isNonOrganicUser());
    EXPECT_EQ(engine::PlayerPrefs::GetString("AppsFlyerAttr"), "organic");
}

}  // namespace
