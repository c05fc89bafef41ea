/*
 * Exercises the SDK facade in a running world: events raised on other threads, the permission step
 * of the start-up, once-per-install analytics, and the organic verdict with its neighbours.
 * Results are read from listeners, PlayerPrefs and the log. Events sent for the main thread arrive
 * only when a frame is stepped, so the tests step before they look.
 */
#include <thread>

#include "engine/io/player_prefs.h"
#include "framework/core/events/event_system.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/sdk/device_id.h"
#include "framework/sdk/install_referrer_mgr.h"
#include "framework/sdk/sdk_mgr.h"
#include "framework/sdk/social_mgr.h"
#include "platform/android/java_stand_ins.h"
#include "support/recording_analytics.h"
#include "support/world_fixture.h"

using namespace Velorn;
namespace {

class SdkFacadeTest : public testing_support::WorldTest {};

struct Heard {
    int count = 0;
    // A default thread id matches no running thread, so the comparison also fails if the listener
    // never ran.
    std::thread::id thread;
};

TEST_F(SdkFacadeTest, AnSdkEventFromAPlatformThreadReachesListenersOnTheMainThreadInALaterFrame) {
    Heard heard;
    EventSystem::S()->Register(SDKEventID::OnFirebaseRemoteFinish,
                               OnEvent([&](int, const engine::ObjectArray&) {
                                   ++heard.count;
                                   heard.thread = std::this_thread::get_id();
                               }));
    std::thread platform([] { SDKMgr::SendOnMainThread(SDKEventID::OnFirebaseRemoteFinish); });
    // After the join the event has surely been sent, so a count of 0 shows that it is waiting for
    // a frame and was not delivered on the sending thread.
    platform.join();
    EXPECT_EQ(heard.count, 0);
    Step();
    EXPECT_EQ(heard.count, 1);
    EXPECT_EQ(heard.thread, std::this_thread::get_id());
}

TEST_F(SdkFacadeTest, TheSdkStartUpAnnouncesThePermissionAnswerOnce) {
    int answers = 0;
    EventSystem::S()->Register(
        SDKEventID::OnPemissionCallBack,
        OnEvent([&](int, const engine::ObjectArray& p) { answers += p.empty() ? 1 : 100; }));
    platform::InstallStandInJavaClasses();
    SDKMgr::S()->Init();
    EXPECT_TRUE(log().Contains("Init[SDKMgr]"));
    StepFrames(5);
    // Running the after-permission step again must not announce the answer a second time.
    SDKMgr::S()->InitSDKAfterRequestPermission();
    StepFrames(2);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(log().Contains("Init[SDKMgr] After Permission : PermissionChecked"));
}

TEST_F(SdkFacadeTest, ALifeCircleEventGoesOutOncePerInstall) {
    auto adapter = std::make_shared<testing_support::RecordingAdapter>("appsflyer");
    DataAnalysisMgr::S()->AddAdapter(adapter);
    DataAnalysisMgr::S()->CustomEventDicLifeCircleSingle("new_device", {{"#device_id", DeviceID::Get()}});
    // The name alone decides: the same name with other entries is held back, and an empty name
    // sends nothing.
    DataAnalysisMgr::S()->CustomEventDicLifeCircleSingle("new_device", {});
    DataAnalysisMgr::S()->CustomEventDicLifeCircleSingle("", {});
    EXPECT_EQ(adapter->Names(), (std::vector<std::string>{"new_device"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("new_device"), 1);
    // The attribution back end never hears the plain path.
    DataAnalysisMgr::CustomEvent("plain", {});
    EXPECT_EQ(adapter->Names(), (std::vector<std::string>{"new_device"}));
}

TEST_F(SdkFacadeTest, TheRatePageIsRecordedAndAnInstallIsOrganicUntilAVerdict) {
    SocialMgr::S()->OpenMarketRatePage();
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("record_rate_1202"), -1.0f);
    EXPECT_FALSE(InstallReferrerMgr::S()->isNonOrganicUser());
    InstallReferrerMgr::S()->SetOrganic(false);
    EXPECT_TRUE(InstallReferrerMgr::S()->isNonOrganicUser());
    // rfind with start position 0 can match only at the beginning, so 0 means that the id starts
    // with the prefix.
    EXPECT_EQ(DeviceID::Get().rfind("android_", 0), 0u);
}

}  // namespace
