/*
 * Passes game events on to AppsFlyer, dropping those whose id is not in the instance's white list.
 * InitWithConfig fills that list and starts the package, so until it succeeds the list holds only
 * what AddAfWhiteListEvent put there. Each custom event is checked, turned into one parameter
 * object and sent under its own id; Pay alone skips the check. Numbers that the adapter formats
 * itself travel as text, with 7 digits for floats and 15 for doubles.
 */
#include "framework/sdk/appsflyer_data_adapter.h"

#include <algorithm>

#include "engine/core/exceptions.h"
#include "engine/io/application.h"
#include "framework/core/format/string_format.h"
#include "framework/sdk/analytics_values.h"
#include "framework/sdk/appsflyer_instance.h"
#include "framework/sdk/data_analysis_define.h"
#include "framework/sdk/sdk_key_check.h"
#include "framework/tables/sdk_config.h"
#include "platform/analytics/appsflyer_client.h"

namespace Velorn {
namespace {

using D = DataAnalysisDefine;
using platform::AppsFlyerClient;
using platform::SdkParams;

// An ad impression of 0.5 is sent as "af_revenue": "0.5", while any other valued event carries the
// same amount as "revenue": "0.5".
const char* ValueKey(const std::string& eventID) {
    return eventID == D::W_AD_IMP ? "af_revenue" : "revenue";
}

}  // namespace

// Built on the first call and shared from then on; each adapter copies it, so ids added to one
// instance do not change these defaults.
const std::vector<std::string>& AppsflyerDataAdapter::DefaultWhiteList() {
    static const std::vector<std::string> ids{
        D::AdLTV_OneDay_Top10Percent,
        D::AdLTV_OneDay_Top20Percent,
        D::AdLTV_OneDay_Top30Percent,
        D::AdLTV_OneDay_Top40Percent,
        D::AdLTV_OneDay_Top50Percent,
        D::FirstDay_LevelEvents_ThirtyPercent,
        D::FirstDay_LevelEvents_FortyPercent,
        D::FirstDay_LevelEvents_ThirtyFivePercent,
        D::FirstDay_RewardVideo_ThirtyPercent,
        D::FirstDay_RewardVideo_FortyPercent,
        D::FirstDay_RewardVideo_ThirtyFivePercent,
        D::FirstDay_withdraw_success,
        D::Daily_withdraw_success,
        D::W_AD_IMP,
        D::af_purchase,
        D::af_app_opened,
        D::Total_Ads_Revenue_001,
        D::DAY1_RETENTION,
    };
    return ids;
}

bool AppsflyerDataAdapter::InitWithConfig(SDKConfig*, SDKAdapterConfig* adapterConfig) {
    auto* section = dynamic_cast<AppsflyerConfig*>(adapterConfig);
    // A missing section, or one of another type, is checked as an empty key and refused, so the
    // lines below only dereference a real AppsflyerConfig.
    if (!CheckSdkKey(ClassName, section ? section->appKey : std::string(), AppsflyerConfig::AppKeySetting))
        return false;
    // Debug mode is only ever switched on here; a section without the flag leaves the package's
    // setting as it was.
    if (section->isDebugMode) AppsFlyerClient::setIsDebug(true);
    // Assignment replaces the whole list, so ids added before initialisation are lost; call
    // AddAfWhiteListEvent afterwards.
    m_LstAFWhiteList = DefaultWhiteList();
    AppsFlyerClient::setCollectIMEI(true);
    AppsFlyerClient::setCollectOaid(true);
    AppsFlyerClient::setCollectAndroidID(true);
    AppsFlyerClient::setMinTimeBetweenSessions(2);
    // TryS may yield no component; the package is then initialised with a null receiver instead of
    // failing the start.
    AppsFlyerInstance* receiver = AppsFlyerInstance::TryS();
    AppsFlyerClient::initSDK(section->appKey, engine::Application::identifier(),
                             receiver ? receiver->receiver() : nullptr);
    AppsFlyerClient::getConversionData("AppsFlyerInstance");
    // Starting comes last, after the collection settings, the receiver and the request for
    // conversion data are in place.
    AppsFlyerClient::startSDK();
    return true;
}

bool AppsflyerDataAdapter::IsWhiteListed(const std::string& eventID) const {
    return std::find(m_LstAFWhiteList.begin(), m_LstAFWhiteList.end(), eventID) != m_LstAFWhiteList.end();
}

// Duplicates are kept but have no effect on sending: the lookup stops at the first match and the
// event goes out once.
void AppsflyerDataAdapter::AddAfWhiteListEvent(const std::vector<std::string>& eventIDs) {
    m_LstAFWhiteList.insert(m_LstAFWhiteList.end(), eventIDs.begin(), eventIDs.end());
}

void AppsflyerDataAdapter::CustomEvent(const std::string& eventID, const std::any& label) {
    if (!IsWhiteListed(eventID)) return;
    SdkParams values = SdkParams::object();
    // An absent label leaves the parameter object empty, and the event is still sent.
    if (label.has_value()) values["description"] = ObjectText(label);
    AppsFlyerClient::sendEvent(eventID, values);
}

void AppsflyerDataAdapter::CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                            const EventParams& dic) {
    if (!IsWhiteListed(eventID)) return;
    SdkParams values = ToSdkParams(dic);
    // The dictionary wins: value and label only fill keys it lacks. With value 2 and a dictionary
    // already holding "revenue": "5", the service receives "5".
    if (!values.contains(ValueKey(eventID))) values[ValueKey(eventID)] = ToText(value, "G7");
    if (!label.empty() && !values.contains("description")) values["description"] = label;
    AppsFlyerClient::sendEvent(eventID, values);
}

void AppsflyerDataAdapter::CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                            const EventObjectParams& dic) {
    if (!IsWhiteListed(eventID)) return;
    SdkParams values = SdkParams::object();
    // Here the value and label go in first and the dictionary overwrites them, giving the same
    // precedence as the text overload.
    values[ValueKey(eventID)] = ToText(value, "G7");
    if (!label.empty()) values["description"] = label;
    for (const auto& [key, entry] : dic)
        values[key] = ObjectText(entry);
    AppsFlyerClient::sendEvent(eventID, values);
}

void AppsflyerDataAdapter::CustomEventDic(const std::string& eventID, const EventParams& dic) {
    if (IsWhiteListed(eventID)) AppsFlyerClient::sendEvent(eventID, ToSdkParams(dic));
}

void AppsflyerDataAdapter::CustomEventDic(const std::string& eventID, const EventObjectParams& dic) {
    if (!IsWhiteListed(eventID)) return;
    SdkParams values = SdkParams::object();
    for (const auto& [key, entry] : dic)
        values[key] = ObjectText(entry);
    AppsFlyerClient::sendEvent(eventID, values);
}

// Sends without consulting the white list, so a purchase goes out even if its id is not listed.
// Fifteen digits hide binary rounding: a cash sum of 0.1 + 0.2 is written as "0.3".
void AppsflyerDataAdapter::Pay(double cash, double coin) {
    AppsFlyerClient::sendEvent(D::af_purchase, {{"af_revenue", ToText(cash, "G15")},
                                                {"af_content_id", ToText(coin, "G15")},
                                                {"af_currency", "USD"}});
}

// Code that walks over several back ends has to expect this exception; the list that can be
// extended is reached through AddAfWhiteListEvent.
void AppsflyerDataAdapter::AddIgnoreEvent(const std::string&, const std::vector<std::string>&) {
    throw engine::NotImplementedException();
}

void AppsflyerDataAdapter::AddWhiteListEvent(const std::string&, const std::vector<std::string>&) {
    throw engine::NotImplementedException();
}

}  // namespace Velorn
