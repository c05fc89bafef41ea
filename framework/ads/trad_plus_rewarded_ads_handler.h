// TradPlusRewardedAdsHandler: adapter B's handler of one rewarded-video placement. The reward
// notice completes the show (at the next poll tick, possibly before the video is closed); a close
// without a reward ends the poll with nothing for the caller.
#pragma once
#include "framework/ads/trad_plus_full_screen_ads_handler.h"
#include "framework/tables/td_ad_config_table.h"

namespace Velorn {

class TradPlusRewardedAdsHandler : public TradPlusFullScreenAdsHandler {
  public:
    TradPlusRewardedAdsHandler();
    void InitializeRewardedAds(const TDAdConfig& row);

    void OnRewardVideoLoaded(const std::string& unitId, const platform::MediationBInfo& info);
    void OnRewardVideoLoadFailed(const std::string& unitId, const platform::MediationBInfo& error);
    void OnRewardVideoImpression(const std::string& unitId, const platform::MediationBInfo& info);
    void OnRewardVideoClicked(const std::string& unitId, const platform::MediationBInfo& info);
    void OnRewardVideoClosed(const std::string& unitId, const platform::MediationBInfo& info);
    void OnRewardVideoReward(const std::string& unitId, const platform::MediationBInfo& info);
    void OnRewardVideoShowError(const std::string& unitId, const platform::MediationBInfo& info,
                                const platform::MediationBInfo& error);
    void OnRewardVideoOneLayerLoadFailed(const std::string& unitId, const platform::MediationBInfo& info,
                                         const platform::MediationBInfo& error) {}

  protected:
    bool ClientReady() const override;
};

}  // namespace Velorn
