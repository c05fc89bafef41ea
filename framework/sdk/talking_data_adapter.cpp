/*
 * Checks the app id, opens a TalkingData session and passes events on, maps being converted by
 * ToSdkParams first.
 */
#include "framework/sdk/talking_data_adapter.h"

#include "framework/sdk/analytics_values.h"
#include "framework/sdk/sdk_key_check.h"
#include "framework/tables/sdk_config.h"
#include "platform/analytics/talking_data_client.h"

namespace Velorn {

using platform::TalkingDataClient;

bool TalkingDataAdapter::DoAdapterInit(SDKConfig*, SDKAdapterConfig* adapterConfig) {
    // The cast gives null for a missing section or one of another type; both then count as an
    // empty app id. The use of section below relies on CheckSdkKey refusing that.
    auto* section = dynamic_cast<TalkingDataConfig*>(adapterConfig);
    if (!CheckSdkKey(ClassName, section ? section->appId : std::string(), TalkingDataConfig::AppIdSetting))
        return false;
    TalkingDataClient::SessionStarted(section->appId, "GP");
    TalkingDataClient::SetExceptionReportEnabled(true);
    return true;
}

void TalkingDataAdapter::CustomEvent(const std::string& eventID, const std::any& label) {
    // An any without a value selects the call without a label.
    if (label.has_value())
        TalkingDataClient::OnEvent(eventID, ObjectText(label));
    else
        TalkingDataClient::OnEvent(eventID);
}

void TalkingDataAdapter::CustomEventDic(const std::string& eventID, const EventParams& dic) {
    TalkingDataClient::OnEvent(eventID, "label", ToSdkParams(dic));
}

void TalkingDataAdapter::CustomEventDic(const std::string& eventID, const EventObjectParams& dic) {
    TalkingDataClient::OnEvent(eventID, "label", ToSdkParams(dic));
}

}  // namespace Velorn
