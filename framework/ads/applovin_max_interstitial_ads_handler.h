// ApplovinMaxInterstitialAdsHandler: adapter A's handler of one interstitial placement. It keeps
// the callbacks of the show in progress until the next show replaces them.
#pragma once
#include "framework/ads/applovin_max_full_screen_ads_handler.h"

namespace Velorn {

class ApplovinMaxInterstitialAdsHandler : public ApplovinMaxFullScreenAdsHandler {
  public:
    ApplovinMaxInterstitialAdsHandler();
    void InitializeInterstitialAds(const TDAdConfig& row) { Initialize(row); }
    void LoadInterstitialAd() { Load(); }
    void SetCb(const std::string& tag, const Run<bool>& showSuccessCb, const Run<>& showFailedCb);

    void OnAdHidden(const std::string& unitId, const platform::MediationAAdInfo& info) override;

  protected:
    void ClientLoad() override;

  private:
    Run<bool> m_ShowSuccessCb;
};

}  // namespace Velorn
