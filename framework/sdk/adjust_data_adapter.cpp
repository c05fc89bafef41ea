/*
 * Sends custom events and ad revenue to Adjust. DoAdapterInit must succeed first, since it starts
 * the client, and it also empties the white list. The three custom event methods drop any ID not
 * on that list, so AddAfWhiteListEvent has to run after initialisation for them to send anything.
 * Ad revenue bypasses the list.
 */
#include "framework/sdk/adjust_data_adapter.h"

#include <algorithm>

#include "framework/ads/ad_revenue_data.h"
#include "framework/core/events/event_system.h"
#include "framework/core/log/log.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/sdk/analytics_values.h"
#include "framework/sdk/sdk_key_check.h"
#include "framework/tables/sdk_config.h"
#include "platform/analytics/adjust_client.h"
#include "platform/analytics/thinking_data_client.h"

namespace Velorn {

using platform::AdjustClient;

bool AdjustDataAdapter::DoAdapterInit(SDKConfig*, SDKAdapterConfig* adapterConfig) {
    auto* section = dynamic_cast<AdjustConfig*>(adapterConfig);
    // A null or differently typed section casts to null and is checked as an empty token. The uses
    // of section further down depend on that check having turned it down.
    if (!CheckSdkKey(ClassName, section ? section->appToken : std::string(), AdjustConfig::AppTokenSetting))
        return false;
    m_LstAdjustWhiteList.clear();
    // Both session parameters are registered before start, so that the first session already
    // carries them.
    AdjustClient::addSessionCallbackParameter("ta_distinct_id",
                                              platform::ThinkingDataClient::GetDistinctId());
    AdjustClient::addSessionCallbackParameter("ta_account_id", platform::ThinkingDataClient::GetDeviceId());
    m_AppToken = section->appToken;
    AdjustClient::start(m_AppToken, section->isSandbox ? AdjustClient::Environment::Sandbox
                                                       : AdjustClient::Environment::Production);
    // Sent only after the client has started, so listeners can count on a running client.
    EventSystem::S()->Send(SDKEventID::OnSDKConfSuccFetched);
    return true;
}

bool AdjustDataAdapter::IsWhiteListed(const std::string& eventID) const {
    return std::find(m_LstAdjustWhiteList.begin(), m_LstAdjustWhiteList.end(), eventID) !=
           m_LstAdjustWhiteList.end();
}

// Names are appended without a duplicate check; a repeated name changes nothing, because
// IsWhiteListed only asks whether it occurs.
void AdjustDataAdapter::AddAfWhiteListEvent(const std::vector<std::string>& eventIDs) {
    m_LstAdjustWhiteList.insert(m_LstAdjustWhiteList.end(), eventIDs.begin(), eventIDs.end());
}

void AdjustDataAdapter::CustomEvent(const std::string& eventID, const std::any& label) {
    if (!IsWhiteListed(eventID)) return;
    platform::AdjustEvent event{eventID, {}};
    // A missing label is sent as the word "empty", so the parameter is present in every event from
    // this method.
    event.addCallbackParameter("label", label.has_value() ? ObjectText(label) : std::string("empty"));
    AdjustClient::trackEvent(event);
}

void AdjustDataAdapter::CustomEventDic(const std::string& eventID, const EventParams& dic) {
    if (!IsWhiteListed(eventID)) return;
    AdjustClient::trackEvent({eventID, dic});
}

void AdjustDataAdapter::CustomEventDic(const std::string& eventID, const EventObjectParams& dic) {
    if (!IsWhiteListed(eventID)) return;
    platform::AdjustEvent event{eventID, {}};
    for (const auto& [key, value] : dic)
        event.addCallbackParameter(key, ObjectText(value));
    AdjustClient::trackEvent(event);
}

void AdjustDataAdapter::AdRevenue(AdRevenueData* data) {
    if (!data) return;
    // Renames the platform to the source name passed to Adjust, inside the caller's object, so
    // code that reads data afterwards sees the new name. A second call leaves it alone, as neither
    // new name matches a test; other platforms pass unchanged.
    if (data->platformName == "applovin_max")
        data->platformName = "applovin_max_sdk";
    else if (data->platformName == "tradplus")
        data->platformName = "publisher_sdk";
    platform::AdjustAdRevenue revenue;
    revenue.source = data->platformName;
    revenue.revenue = data->revenue;
    // The amount is passed on without conversion, so data->revenue must already be in US dollars.
    revenue.currency = "USD";
    revenue.adRevenueNetwork = data->networkName;
    revenue.adRevenueUnit = data->adUnitId;
    revenue.adRevenuePlacement = data->placement;
    Log::i("[tamrel] Adjust trackAdRevenue");
    AdjustClient::trackAdRevenue(revenue);
}

}  // namespace Velorn
