// TalkingDataClient: the stand-in of the session-analytics package: a session started with an app
// id and a channel, exception reporting, and events with an optional label and parameters. Every
// call goes to the shared SDK call log under the back end "talkingData"; the app id is kept for
// tests and never logged. Main thread.
#pragma once
#include <optional>
#include <string>

#include "platform/analytics/sdk_call_log.h"

namespace platform {

class TalkingDataClient {
  public:
    static constexpr const char* BackEnd = "talkingData";

    static void SessionStarted(const std::string& appKey, const std::string& channelId);
    static void SetExceptionReportEnabled(bool enable);
    static void OnEvent(const std::string& eventId,
                        const std::optional<std::string>& eventLabel = std::nullopt,
                        const std::optional<SdkParams>& parameters = std::nullopt);

    static std::string startedAppKey();
};

}  // namespace platform
