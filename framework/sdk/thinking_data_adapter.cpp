/*
 * Starts the ThinkingData package and sends it events and user properties. Labelled and map events
 * pass through WithCommonData, which lays the event's own entries over the hub's common data, and
 * ad revenue takes the same path through CustomEventDic. Timed events go to the package directly,
 * and only by their id. Initialisation must come first, since it starts the client that the other
 * methods call.
 */
#include "framework/sdk/thinking_data_adapter.h"

#include "engine/core/game_object.h"
#include "framework/ads/ad_revenue_data.h"
#include "framework/core/format/string_format.h"
#include "framework/sdk/analytics_values.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/sdk/sdk_key_check.h"
#include "framework/tables/sdk_config.h"
#include "platform/analytics/appsflyer_client.h"
#include "platform/analytics/thinking_data_client.h"

namespace Velorn {
namespace {

using platform::SdkParams;
using platform::ThinkingDataClient;

// The hub's common data first, then the event's own entries.
SdkParams WithCommonData(const SdkParams& own) {
    // Starts as an empty object, so that without a hub the event still goes out with its own
    // entries.
    SdkParams properties = SdkParams::object();
    // Existing may give null, which is accepted here; an event does not require the hub.
    if (DataAnalysisMgr* hub = DataAnalysisMgr::Existing()) properties = ToSdkParams(hub->dicCommonData());
    for (const auto& [key, value] : own.items())
        properties[key] = value;
    return properties;
}

// Names are compared exactly, including case; any other platform shares the last event name.
const char* RevenueEventName(const std::string& platformName) {
    if (platformName == "applovin_max") return "appLovin_sdk_ad_revenue";
    if (platformName == "tradplus") return "tradplus_sdk_ad_revenue";
    return "unknow_sdk_ad_revenue";
}

}  // namespace

bool ThinkingDataAdapter::DoAdapterInit(SDKConfig*, SDKAdapterConfig* adapterConfig) {
    auto* section = dynamic_cast<ThinkingDataConfig*>(adapterConfig);
    if (!CheckSdkKey(ClassName, section ? section->appId : std::string(), ThinkingDataConfig::AppIdSetting))
        return false;
    engine::GameObject* holder = engine::GameObject::Create("ThinkingAnalytics");
    // The holder has to outlive scene changes, as it carries the package's component for the whole
    // run.
    engine::Object::DontDestroyOnLoad(holder);
    holder->AddComponent<platform::ThinkingAnalyticsComponent>();
    ThinkingDataClient::StartThinkingAnalytics(section->appId, section->serverUrl);
    ThinkingDataClient::EnableAutoTrack(ThinkingDataClient::ALL);
    // Sent at every initialisation; the check id is what lets the service keep just the first one
    // per device.
    ThinkingDataClient::Track("new_device", {{"#first_check_id", ThinkingDataClient::GetDeviceId()}});
    // Must follow the start of the package, which supplies both ids. The account id handed over is
    // the device id.
    platform::AppsFlyerClient::setAdditionalData({{"ta_distinct_id", ThinkingDataClient::GetDistinctId()},
                                                  {"ta_account_id", ThinkingDataClient::GetDeviceId()}});
    // Read once for both properties, so that they are equal on the very first start. Later starts
    // move only the last time, because UserSetOnce leaves an existing value alone.
    std::any now = engine::WallClock::Now();
    ThinkingDataClient::UserSetOnce({{"first_game_start_time", ToSdkValue(now)}});
    ThinkingDataClient::UserSet({{"last_game_start_time", ToSdkValue(now)}});
    return true;
}

void ThinkingDataAdapter::SetUserData(const EventObjectParams& dic) {
    ThinkingDataClient::UserSet(ToSdkParams(dic));
}

void ThinkingDataAdapter::CustomEvent(const std::string& eventID, const std::any& label) {
    SdkParams own = {{"label", label.has_value() ? ToSdkValue(label) : SdkParams("empty")}};
    ThinkingDataClient::Track(eventID, WithCommonData(own));
}

void ThinkingDataAdapter::CustomEventDic(const std::string& eventID, const EventParams& dic) {
    ThinkingDataClient::Track(eventID, WithCommonData(ToSdkParams(dic)));
}

void ThinkingDataAdapter::CustomEventDic(const std::string& eventID, const EventObjectParams& dic) {
    ThinkingDataClient::Track(eventID, WithCommonData(ToSdkParams(dic)));
}

void ThinkingDataAdapter::CustomEventDurationStart(const std::string& eventID) {
    ThinkingDataClient::TimeEvent(eventID);
}

// The id must be the one given to CustomEventDurationStart, by which the package finds the start.
// No common data is added here.
void ThinkingDataAdapter::CustomEventDuration(const std::string& eventID, int64_t) {
    ThinkingDataClient::Track(eventID);
}

void ThinkingDataAdapter::AdRevenue(AdRevenueData* data) {
    if (!data) return;
    // Revenue travels as text with up to 15 significant digits, so 0.0123 is sent as "0.0123".
    // Naming EventObjectParams picks the overload for mixed values.
    CustomEventDic(RevenueEventName(data->platformName),
                   EventObjectParams{{"revenue", ToText(data->revenue, "G15")},
                                     {"countryCode", data->countryCode},
                                     {"networkName", data->networkName},
                                     {"adUnitId", data->adUnitId},
                                     {"adFormat", data->adFormat},
                                     {"placement", data->placement}});
}

}  // namespace Velorn
