/*
 * Closes an interstitial show at its hidden notice: it sends the revenue event, tells the caller,
 * then lets the base class end the show and load the next ad.
 */
#include "framework/ads/applovin_max_interstitial_ads_handler.h"

#include "framework/ads/ad_revenue_data.h"
#include "framework/core/events/event_system.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/sdk/data_analysis_mgr.h"

namespace Velorn {

ApplovinMaxInterstitialAdsHandler::ApplovinMaxInterstitialAdsHandler()
    : ApplovinMaxFullScreenAdsHandler("1", "s_ads_inter", "[kx]:AppLovin-interAd",
                                      platform::MediationAFormat::Interstitial) {}

void ApplovinMaxInterstitialAdsHandler::SetCb(const std::string& tag, const Run<bool>& showSuccessCb,
                                              const Run<>& showFailedCb) {
    BeginShow(tag);
    m_ShowSuccessCb = showSuccessCb;
    m_ShowFailedCb = showFailedCb;
}

void ApplovinMaxInterstitialAdsHandler::ClientLoad() {
    platform::MediationClientA::LoadInterstitial(m_AdUnitId);
}

// The revenue event goes out before the success callback, so its listeners are told first. EndShow
// precedes the last report, so unless the handler is retired the next ad's "_request" event comes
// before this show's "_hidden".
void ApplovinMaxInterstitialAdsHandler::OnAdHidden(const std::string& unitId,
                                                   const platform::MediationAAdInfo& info) {
    if (!IsMine(unitId)) return;
    LogInfo("Hidden", unitId, info);
    EventSystem::S()->Send(SDKEventID::OnInterAdECPM,
                           engine::ObjectArray{AdRevenueData::Reported(info.revenue) * 1000});
    // The argument tells whether the ad was clicked, not whether the show succeeded.
    if (m_ShowSuccessCb) m_ShowSuccessCb(m_IsClick);
    EndShow();
    DataAnalysisMgr::CustomEvent(Event("_hidden"), std::any());
}

}  // namespace Velorn
