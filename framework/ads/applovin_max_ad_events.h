// ApplovinMaxAdEvents: what the four handlers of mediation adapter A share: their analytics
// parameters, their ad-info and error log lines, and the steps of a paid impression. Main thread.
#pragma once
#include <string>

#include "framework/sdk/i_data_analysis_adapter.h"
#include "platform/ads/mediation_client_a.h"

namespace Velorn {

class ApplovinMaxAdEvents {
  public:
    static constexpr const char* PlatformName = "applovin_max";

    // revenue x 1000 in the invariant culture; 0 for an unknown revenue.
    static std::string EcpmText(double revenue);
    static std::string MSdkName(const platform::MediationAAdInfo& info);
    // The unit id for the mediation platform's own network, the network's placement otherwise.
    static std::string Pid(const platform::MediationAAdInfo& info);

    static EventParams FillParams(const std::string& type, const platform::MediationAAdInfo& info);
    static EventParams ImpressionParams(const std::string& type, const platform::MediationAAdInfo& info);
    static EventParams LoadFailureParams(const std::string& type, const std::string& unitId,
                                         const platform::MediationAErrorInfo& error);
    static EventParams DisplayFailureParams(const std::string& type, const platform::MediationAAdInfo& info,
                                            const platform::MediationAErrorInfo& error);

    // `head` + the unit id and each ad-info value, through the adapter's log switch.
    static void LogAdInfo(const std::string& head, const std::string& unitId,
                          const platform::MediationAAdInfo& info);
    // `head` + `subject` and each error value.
    static void LogError(const std::string& head, const std::string& subject,
                         const platform::MediationAErrorInfo& error);

    // A paid impression: the remote service's "w_ad_imp", the milestones, the hub's `hubEvent` and
    // "w_ad_imp", and the revenue record. Full-screen handlers tell the milestones before the hub
    // events, view handlers after them.
    static void Impression(const std::string& type, const std::string& hubEvent, const std::string& unitId,
                           const platform::MediationAAdInfo& info, bool milestonesFirst);
};

}  // namespace Velorn
