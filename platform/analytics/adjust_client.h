// AdjustClient: the stand-in of the attribution package with event tokens, callback parameters and
// ad revenue. Every call goes to the shared SDK call log under the back end "adjust"; the app token
// it was started with is kept for tests and never logged. Main thread.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/sdk_call_log.h"

namespace platform {

struct AdjustEvent {
    std::string token;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
    void addCallbackParameter(std::string key, std::string value) {
        callbackParameters.emplace_back(std::move(key), std::move(value));
    }
};

struct AdjustAdRevenue {
    // Empty: none given.
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string adRevenueNetwork;
    std::string adRevenueUnit;
    std::string adRevenuePlacement;
};

class AdjustClient {
  public:
    static constexpr const char* BackEnd = "adjust";
    enum class Environment { Sandbox, Production };

    static void start(const std::string& appToken, Environment environment);
    static void addSessionCallbackParameter(const std::string& key, const std::string& value);
    static void trackEvent(const AdjustEvent& event);
    static void trackAdRevenue(const AdjustAdRevenue& adRevenue);

    static std::string startedAppToken();
    // The device id the service gives this install; empty until started.
    static std::string getAdid();
};

}  // namespace platform
