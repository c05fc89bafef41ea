/*
 * Turns analytics calls into app events of the Facebook client, with texts carried under the
 * parameter names fb_description and fb_level. Events that have no amount of their own are logged
 * with the value 1. The adapter keeps no state: each custom or value event asks the client anew
 * whether it is initialised.
 */
#include "framework/sdk/facebook_data_adapter.h"

#include "framework/core/format/string_format.h"
#include "framework/sdk/analytics_values.h"
#include "framework/sdk/data_analysis_define.h"
#include "platform/analytics/facebook_client.h"

namespace Velorn {

using platform::FacebookClient;
using platform::SdkParams;

bool FacebookDataAdapter::InitWithConfig(SDKConfig*, SDKAdapterConfig*) {
    // The client is started at most once. The result is true either way and does not tell whether
    // the client is ready, which is why the event methods ask for themselves.
    if (!FacebookClient::IsInitialized()) FacebookClient::Init();
    return true;
}

void FacebookDataAdapter::CustomEvent(const std::string& eventID, const std::any& label) {
    if (!FacebookClient::IsInitialized()) return;
    SdkParams parameters = SdkParams::object();
    // Without a label the event still goes out, with an empty parameter object.
    if (label.has_value()) parameters["fb_description"] = ToSdkValue(label);
    FacebookClient::LogAppEvent(eventID, 1.0f, parameters);
}

void FacebookDataAdapter::CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                           const EventParams& dic) {
    if (!FacebookClient::IsInitialized()) return;
    SdkParams parameters = SdkParams::object();
    if (!label.empty()) parameters["fb_description"] = label;
    // An entry of the map replaces the label's description.
    for (const auto& [key, entry] : dic)
        parameters[key] = entry;
    FacebookClient::LogAppEvent(eventID, value, parameters);
}

void FacebookDataAdapter::CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                           const EventObjectParams& dic) {
    if (!FacebookClient::IsInitialized()) return;
    SdkParams parameters = ToSdkParams(dic);
    // The map is converted first here, so a check keeps its description: an entry "a" and a label
    // "b" send "a".
    if (!label.empty() && !parameters.contains("fb_description")) parameters["fb_description"] = label;
    FacebookClient::LogAppEvent(eventID, value, parameters);
}

void FacebookDataAdapter::CustomEventDic(const std::string& eventID, const EventParams& dic) {
    if (FacebookClient::IsInitialized()) FacebookClient::LogAppEvent(eventID, 1.0f, ToSdkParams(dic));
}

void FacebookDataAdapter::CustomEventDic(const std::string& eventID, const EventObjectParams& dic) {
    if (FacebookClient::IsInitialized()) FacebookClient::LogAppEvent(eventID, 1.0f, ToSdkParams(dic));
}

void FacebookDataAdapter::LevelBegin(const std::string& levelID) {
    FacebookClient::LogAppEvent(DataAnalysisDefine::EVENTID_STARTLEVEL, 1.0f, {{"fb_level", levelID}});
}

void FacebookDataAdapter::LevelComplate(const std::string& levelID) {
    FacebookClient::LogAppEvent(DataAnalysisDefine::EVENTID_OVERLEVEL, 1.0f, {{"fb_level", levelID}});
}

void FacebookDataAdapter::LevelFailed(const std::string& levelID, const std::string& reason) {
    FacebookClient::LogAppEvent(DataAnalysisDefine::EVENTID_DYING, 1.0f,
                                {{"fb_level", levelID}, {"fb_description", reason}});
}

void FacebookDataAdapter::Pay(double cash, double coin) {
    // Cash is logged as USD without conversion, so the caller must pass dollars; the coin amount
    // travels only as text.
    FacebookClient::LogPurchase(static_cast<float>(cash), "USD", {{"fb_description", ToText(coin, "G15")}});
}

}  // namespace Velorn
