/*
 * Turns the mediation client's ad and error records into analytics parameters and log lines, and
 * sends the reports for an impression. The parameter builders share the helpers for eCPM, network
 * id and placement id, so fill and impression events describe one ad in the same way. Impression
 * builds its revenue record and parameters once, then passes them to Firebase, the analytics hub
 * and, for known revenue, the milestone counters. The class keeps no state of its own in the code
 * here.
 */
#include "framework/ads/applovin_max_ad_events.h"

#include <algorithm>
#include <memory>

#include "framework/ads/ad_revenue_data.h"
#include "framework/ads/ads.h"
#include "framework/ads/applovin_max_ads_tool.h"
#include "framework/core/format/string_format.h"
#include "framework/core/format/text_case.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/sdk/firebase_mgr.h"
#include "framework/sdk/taichi_mgr.h"

namespace Velorn {

using platform::MediationAAdInfo;
using platform::MediationAErrorInfo;

// Revenue comes for a single impression and eCPM is per thousand, so 0.0025 becomes 2.5 before
// Reported and the number formatting are applied.
std::string ApplovinMaxAdEvents::EcpmText(double revenue) {
    return NumberText(AdRevenueData::Reported(revenue * 1000));
}

// TransSdkName matches exactly, so without the lower-casing a name such as "AppLovin" would miss
// its entry.
std::string ApplovinMaxAdEvents::MSdkName(const MediationAAdInfo& info) {
    return ADs::TransSdkName(TextCase::ToLower(info.networkName));
}

// The substring test takes in each name containing "applovin", in any letter case, and answers
// with the ad unit id; other networks answer with their own placement id.
std::string ApplovinMaxAdEvents::Pid(const MediationAAdInfo& info) {
    return TextCase::ToLower(info.networkName).find("applovin") != std::string::npos ? info.adUnitIdentifier
                                                                                     : info.networkPlacement;
}

EventParams ApplovinMaxAdEvents::FillParams(const std::string& type, const MediationAAdInfo& info) {
    return {{"type", type},
            {"m_ecpm", EcpmText(info.revenue)},
            {"sdk_name", ADs::TransSdkName(PlatformName)},
            {"m_sdk_name", MSdkName(info)},
            {"m_pid", Pid(info)}};
}

// One eCPM goes out under two keys, and so does one placement id, where FillParams sends the "m_"
// keys alone.
EventParams ApplovinMaxAdEvents::ImpressionParams(const std::string& type, const MediationAAdInfo& info) {
    std::string ecpm = EcpmText(info.revenue);
    std::string pid = Pid(info);
    return {{"type", type},
            {"ecpm", ecpm},
            {"m_ecpm", ecpm},
            {"sdk_name", ADs::TransSdkName(PlatformName)},
            {"m_sdk_name", MSdkName(info)},
            {"pid", pid},
            {"m_pid", pid}};
}

// The unit id is a separate argument because the error record is the sole other source here, with
// no ad info to read it from.
EventParams ApplovinMaxAdEvents::LoadFailureParams(const std::string& type, const std::string& unitId,
                                                   const MediationAErrorInfo& error) {
    return {{"type", type},
            {"ad_unitId", unitId},
            {"error_code", error.code},
            {"network_error_code", std::to_string(error.mediatedNetworkErrorCode)},
            {"network_error_msg", error.mediatedNetworkErrorMessage}};
}

// The network name is sent as reported, neither lower-cased nor turned into an id, unlike
// "m_sdk_name" in the other events.
EventParams ApplovinMaxAdEvents::DisplayFailureParams(const std::string& type, const MediationAAdInfo& info,
                                                      const MediationAErrorInfo& error) {
    return {{"type", type},
            {"ad_unitId", info.adUnitIdentifier},
            {"network_name", info.networkName},
            {"error_code", error.code},
            {"network_error_code", std::to_string(error.mediatedNetworkErrorCode)},
            {"network_error_msg", error.mediatedNetworkErrorMessage}};
}

void ApplovinMaxAdEvents::LogAdInfo(const std::string& head, const std::string& unitId,
                                    const MediationAAdInfo& info) {
    ApplovinMaxAdsTool::S()->LogInfo(
        head + unitId + "    AdFormat:" + info.adFormat + "    AdUnitIdentifier:" + info.adUnitIdentifier +
        "    CreativeIdentifier:" + info.creativeIdentifier + "    NetworkName:" + info.networkName +
        "    NetworkPlacement:" + info.networkPlacement + "    Placement:" + info.placement +
        "    Revenue:" + NumberText(info.revenue) + "    RevenuePrecision:" + info.revenuePrecision);
}

void ApplovinMaxAdEvents::LogError(const std::string& head, const std::string& subject,
                                   const MediationAErrorInfo& error) {
    ApplovinMaxAdsTool::S()->LogInfo(
        head + subject + "    errorCode:" + error.code + "    msg:" + error.message +
        "    failInfo:" + error.adLoadFailureInfo +
        "    MediatedNetworkErrorCode:" + std::to_string(error.mediatedNetworkErrorCode) +
        "    MediatedNetworkErrorMessage:" + error.mediatedNetworkErrorMessage);
}

void ApplovinMaxAdEvents::Impression(const std::string& type, const std::string& hubEvent,
                                     const std::string& unitId, const MediationAAdInfo& info,
                                     bool milestonesFirst) {
    auto record = std::make_shared<AdRevenueData>();
    record->revenue = info.revenue;
    record->countryCode = platform::MediationClientA::GetSdkConfiguration().countryCode;
    record->networkName = info.networkName;
    record->adUnitId = unitId;
    record->adFormat = info.adFormat;
    record->placement = info.placement;
    record->platformName = PlatformName;

    EventParams params = ImpressionParams(type, info);
    // The lambdas capture by reference, which holds because both run before this function returns.
    // They take the revenue of the single impression, not the eCPM.
    auto milestones = [&] {
        // The milestones add revenues up: an unknown one would lower their sums.
        if (!record->IsRevenueKnown()) return;
        TaichiMgr::S()->CustomEvent30(info.revenue);
        FirebaseMgr::S()->CustomEventWithTaichi30Revenue(info.revenue, info.networkName, info.adFormat);
    };
    // The hub gets the same parameters twice, under the caller's event name and under the common
    // one.
    auto hub = [&] {
        DataAnalysisMgr::CustomEventDic(hubEvent, params);
        DataAnalysisMgr::CustomEventDic("w_ad_imp", params);
    };
    FirebaseMgr::S()->CustomEventWithStruct("w_ad_imp", params);
    // The flag changes just the order of the two steps. Unknown revenue skips the milestones in
    // either order, while the hub events and the revenue record below are still sent.
    if (milestonesFirst) {
        milestones();
        hub();
    } else {
        hub();
        milestones();
    }
    DataAnalysisMgr::AdRevenue(record);
}

}  // namespace Velorn
