/*
 * Splits the end of a rewarded show over two notices: the reward notice sends the revenue event
 * and calls the caller back, while the hidden notice ends the show and requests the next ad.
 */
#include "framework/ads/applovin_max_rewarded_ads_handler.h"

#include "framework/ads/ad_revenue_data.h"
#include "framework/core/events/event_system.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/sdk/data_analysis_mgr.h"

namespace Velorn {

ApplovinMaxRewardedAdsHandler::ApplovinMaxRewardedAdsHandler()
    : ApplovinMaxFullScreenAdsHandler("2", "s_ads_reward", "[kx]:AppLovin-rewardAd",
                                      platform::MediationAFormat::Rewarded) {}

void ApplovinMaxRewardedAdsHandler::SetCb(const std::string& tag, const Run<>& showFailedCb,
                                          const Run<bool>& rewardedCb) {
    BeginShow(tag);
    m_ShowFailedCb = showFailedCb;
    m_RewardedCb = rewardedCb;
}

void ApplovinMaxRewardedAdsHandler::ClientLoad() {
    platform::MediationClientA::LoadRewardedAd(m_AdUnitId);
}

// Does not end the show, which stays open until the hidden notice. The reward's label and amount
// are not used; callers learn just that a reward came.
void ApplovinMaxRewardedAdsHandler::OnAdReceivedReward(const std::string& unitId, const std::string& label,
                                                       int amount, const platform::MediationAAdInfo& info) {
    if (!IsMine(unitId)) return;
    LogInfo("ReceivedReward", unitId, info);
    EventSystem::S()->Send(SDKEventID::OnAdECPM,
                           engine::ObjectArray{AdRevenueData::Reported(info.revenue) * 1000});
    // The argument is the click flag: false means a reward without a click, not a refused reward.
    if (m_RewardedCb) m_RewardedCb(m_IsClick);
    DataAnalysisMgr::CustomEvent(Event("_received"), std::any());
}

// Calls neither callback, so a player who closes the ad without a reward notice leaves the caller
// unanswered. The "_hidden" event is sent before EndShow and so precedes the next "_request".
void ApplovinMaxRewardedAdsHandler::OnAdHidden(const std::string& unitId,
                                               const platform::MediationAAdInfo& info) {
    if (!IsMine(unitId)) return;
    LogInfo("Hidden", unitId, info);
    DataAnalysisMgr::CustomEvent(Event("_hidden"), std::any());
    EndShow();
}

}  // namespace Velorn
