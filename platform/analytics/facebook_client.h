// FacebookClient: the stand-in of the social network's app-events package: initialisation (which,
// as on a device, completes a moment later: in the next frame), app events with a value to sum, and
// purchases. Every call goes to the shared SDK call log under the back end "facebook". Main thread.
#pragma once
#include <optional>
#include <string>

#include "platform/analytics/sdk_call_log.h"

namespace platform {

class FacebookClient {
  public:
    static constexpr const char* BackEnd = "facebook";

    static bool IsInitialized();
    static void Init();
    static void LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                            const SdkParams& parameters = SdkParams::object());
    static void LogPurchase(float logPurchase, const std::string& currency,
                            const SdkParams& parameters = SdkParams::object());
};

}  // namespace platform
