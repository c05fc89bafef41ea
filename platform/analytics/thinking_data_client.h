// ThinkingDataClient: the stand-in of the event-analytics package (events, timed events, user
// properties, automatic events, a device id and a distinct id). Every call goes to the shared SDK
// call log under the back end "thinkingdata"; the app id it was started with is kept for tests and
// never logged. Main thread, like the package's own front.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "platform/analytics/sdk_call_log.h"

namespace platform {

// The package's component, carried by a scene object that the starter keeps across scene loads.
class ThinkingAnalyticsComponent : public engine::Component {};

class ThinkingDataClient {
  public:
    static constexpr const char* BackEnd = "thinkingdata";
    // The automatic events: application start 1, end 2, crash 16, install 32.
    enum AutoTrackEvents { APP_START = 1, APP_END = 2, APP_CRASH = 16, APP_INSTALL = 32, ALL = 51 };

    static void StartThinkingAnalytics(const std::string& appId, const std::string& serverUrl);
    static void EnableAutoTrack(int events);
    // A timed event started by TimeEvent gets "#duration", the seconds since then.
    static void Track(const std::string& eventName, const SdkParams& properties = SdkParams::object());
    static void TimeEvent(const std::string& eventName);
    static void UserSet(const SdkParams& properties);
    static void UserSetOnce(const SdkParams& properties);
    static std::string GetDeviceId();
    static std::string GetDistinctId();

    static bool isStarted();
    static std::string startedAppId();
};

}  // namespace platform
