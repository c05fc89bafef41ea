// ApplovinMaxRewardedAdsHandler: adapter A's handler of one rewarded placement. It keeps the
// callbacks of the show in progress until the next show replaces them.
#pragma once
#include "framework/ads/applovin_max_full_screen_ads_handler.h"

namespace Velorn {

class ApplovinMaxRewardedAdsHandler : public ApplovinMaxFullScreenAdsHandler {
  public:
    ApplovinMaxRewardedAdsHandler();
    void InitializeRewardedAds(const TDAdConfig& row) { Initialize(row); }
    void LoadRewardedAd() { Load(); }
    void SetCb(const std::string& tag, const Run<>& showFailedCb, const Run<bool>& rewardedCb);

    void OnAdHidden(const std::string& unitId, const platform::MediationAAdInfo& info) override;
    void OnAdReceivedReward(const std::string& unitId, const std::string& label, int amount,
                            const platform::MediationAAdInfo& info) override;

  protected:
    void ClientLoad() override;

  private:
    Run<bool> m_RewardedCb;
};

}  // namespace Velorn
