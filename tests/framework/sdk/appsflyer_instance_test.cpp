/*
 * Feeds conversion data, failures and store links into the client and checks what the receiver
 * stores, logs, announces and opens. The client delivers from a thread of its own, so a test waits
 * for the delivery and then steps one frame, in which the main thread handles it. Event listeners
 * and the recording back end write into the same shared log, which lets a test compare the order
 * of reports and announcements.
 */
#include <thread>

#include "analytics_fixture.h"
#include "engine/io/application.h"
#include "engine/io/player_prefs.h"
#include "framework/core/events/event_system.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/sdk/appsflyer_instance.h"
#include "platform/analytics/appsflyer_client.h"

using namespace Velorn;
using analytics_testing::AnalyticsTest;
using platform::AppsFlyerClient;

namespace {

using Calls = std::vector<std::string>;

class AttributionTest : public AnalyticsTest {
  protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        // The listener writes the event key and, when the first argument is a bool, its value,
        // which gives lines such as "2000024" and "2000025 true".
        for (SDKEventID id : {SDKEventID::OnSDKConfSuccFetched, SDKEventID::OnSDKConfFetched}) {
            EventSystem::S()->Register(id, OnEvent([this](int key, const engine::ObjectArray& p) {
                                           // Checked inside the handler, so an event sent straight
                                           // from the delivery thread fails the test.
                                           EXPECT_EQ(std::this_thread::get_id(), mainThread);
                                           std::string heard = std::to_string(key);
                                           if (const bool* handled = engine::ArgAs<bool>(p, 0))
                                               heard += *handled ? " true" : " false";
                                           sharedLog.push_back(heard);
                                       }));
        }
        // With a back end in place before the first answer, the hub passes events on at once
        // instead of keeping them.
        recorder = AddRecorder();
        AppsFlyerClient::initSDK("key", "app", AppsFlyerInstance::S()->receiver());
    }
    // The package answers from its own thread; the answer is handled in the next frame.
    void Answer(const std::string& data) {
        AppsFlyerClient::DeliverConversionData(data);
        AppsFlyerClient::WaitForDeliveries();
        // The delivery has finished here but no frame has run, so a higher count means the answer
        // was handled on the delivery thread.
        EXPECT_EQ(recorder->calls.size(), heardBefore) << "handled off the main thread";
        Step();
        // A test may call Answer several times; the next call compares against this count.
        heardBefore = recorder->calls.size();
    }
    std::shared_ptr<analytics_testing::RecordingAdapter> recorder;
    size_t heardBefore = 0;
    std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(AttributionTest, TheFirstStatusIsStoredReportedAnnouncedAndTimedOnTheMainThread) {
    StepSeconds(3.0f);
    // The leading space and the capital are deliberate: the status is stored and reported as
    // "non-organic".
    Answer(R"({"af_status":" Non-organic","media_source":"m"})");
    EXPECT_EQ(engine::PlayerPrefs::GetString("AppsFlyerAttr"), "non-organic");
    // The order is part of the check: the status is reported first, then both announcements
    // follow, and the return time, 3 whole seconds, comes last.
    EXPECT_EQ(sharedLog,
              (Calls{"recorder: CustomEvent AppsFlyerAttribute non-organic", "2000024", "2000025 true",
                     "recorder: CustomEvent c_appflyer_return_time nonOrganic_3"}));
    EXPECT_TRUE(AppsFlyerInstance::S()->IsNonOrganicUser());
}

TEST_F(AttributionTest, ALaterAnswerWithTheSameStatusIsOnlyAnnounced) {
    Answer(R"({"af_status":"Organic"})");
    sharedLog.clear();
    // Trimmed, this equals the stored "organic", so neither the status nor the return time is
    // reported again.
    Answer(R"({"af_status":"organic "})");
    EXPECT_EQ(sharedLog, (Calls{"2000024", "2000025 true"}));
}

TEST_F(AttributionTest, AStatusThatDiffersFromTheStoredOneIsAnErrorAndTheFirstStays) {
    // A value stored beforehand plays the part of an earlier answer.
    engine::PlayerPrefs::SetString("AppsFlyerAttr", "organic");
    StepSeconds(12.7f);
    Answer(R"({"af_status":"Non-organic"})");
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "AppsFlyerTrackerCallbacks SaveAttr:organic   CurrentAttr:non-organic"));
    // The mismatch is reported with the new status, but the time event uses the stored one, and
    // 12.7 seconds are cut to 12.
    EXPECT_EQ(sharedLog, (Calls{"recorder: CustomEvent AppsFlyerTrackerExpection non-organic", "2000024",
                                "2000025 true", "recorder: CustomEvent c_appflyer_return_time organic_12"}));
    EXPECT_EQ(engine::PlayerPrefs::GetString("AppsFlyerAttr"), "organic");
}

TEST_F(AttributionTest, DataWithoutAStatusOrAFailedRequestIsAnnouncedAsNotHandled) {
    // The last text is valid JSON but an array, so it holds no named entries and ends like the
    // unreadable one.
    for (const char* data : {R"({"media_source":"m"})", "not json", "[1,2]"}) {
        SCOPED_TRACE(data);
        sharedLog.clear();
        Answer(data);
        EXPECT_EQ(sharedLog, (Calls{"2000025 false"}));
    }
    sharedLog.clear();
    // A failed request takes the same way out: one announcement with false, no 2000024, and
    // nothing stored.
    AppsFlyerClient::DeliverConversionFailure("timeout");
    AppsFlyerClient::WaitForDeliveries();
    Step();
    EXPECT_EQ(sharedLog, (Calls{"2000025 false"}));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("AppsFlyerAttr"));
}

TEST_F(AttributionTest, TheLogShowsTheSizeAndStatusOfConversionDataButNoneOfItsValues) {
    Answer(R"({"af_status":"Non-organic","campaign":"person@example.com","install_time":"2026-06-15"})");
    AppsFlyerClient::DeliverAppOpenAttribution(
        R"({"deep_link":"https://x.invalid/?user=person@example.com"})");
    AppsFlyerClient::WaitForDeliveries();
    Step();
    EXPECT_FALSE(log().Contains("person@example.com"));
    EXPECT_FALSE(log().Contains("2026-06-15"));
    // The status is logged as it was received, capital included, next to the number of top-level
    // entries.
    EXPECT_TRUE(log().Contains("didReceiveConversionData called with 3 entries, af_status Non-organic"));
    EXPECT_TRUE(log().Contains("onAppOpenAttribution called with 1 entries, af_status none"));
}

TEST_F(AttributionTest, AStoreLinkIsOpenedOnlyWhenItIsAnHttpsAddressOfAStore) {
    struct Case {
        const char* link;
        bool opened;
    };
    // Scheme and host are compared without regard to case, and the host must match as a whole:
    // "play.google.com.evil.invalid" merely starts with a store's name. User info, a port or a
    // space in the link also rule it out.
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=com.halvane.wendrix", true},
        {"HTTPS://Apps.Apple.com/app/id1", true},
        {"https://itunes.apple.com/app/id1", true},
        {"http://play.google.com/store/apps/details?id=x", false},
        {"market://details?id=x", false},
        {"https://play.google.com.evil.invalid/store", false},
        {"https://evil.invalid/play.google.com", false},
        {"https://user@play.google.com/store", false},
        {"https://play.google.com:8443/store", false},
        {"https://play.google.com/store apps", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // The list of opened addresses grows over the cases, so each one is measured against the
        // count before it.
        size_t before = engine::Application::openedURLs().size();
        AppsFlyerClient::DeliverOpenStoreLink(c.link);
        AppsFlyerClient::WaitForDeliveries();
        Step();
        EXPECT_EQ(engine::Application::openedURLs().size(), before + (c.opened ? 1 : 0));
        if (c.opened) {
            // The link is passed on unchanged, capitals included.
            EXPECT_EQ(engine::Application::openedURLs().back(), c.link);
        }
    }
}

TEST_F(AttributionTest, ACallbackThatFindsNoReceiverIsDropped) {
    // The client was given this receiver in SetUp; once its object is destroyed, the data has
    // nobody to go to, and not even a "2000025 false" is sent.
    engine::Object::DestroyImmediate(AppsFlyerInstance::S()->gameObject());
    AppsFlyerClient::DeliverConversionData(R"({"af_status":"Organic"})");
    AppsFlyerClient::WaitForDeliveries();
    Step();
    EXPECT_TRUE(sharedLog.empty());
}

}  // namespace
