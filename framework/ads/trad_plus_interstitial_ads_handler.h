// TradPlusInterstitialAdsHandler: adapter B's handler of one interstitial placement; its closing
// notice completes the show at the next poll tick.
#pragma once
#include "framework/ads/trad_plus_full_screen_ads_handler.h"
#include "framework/tables/td_ad_config_table.h"

namespace Velorn {

// Adds the interstitial's own notices to the full-screen show logic. InitializeInterstitialAds
// must run first, as it takes the unit, subscribes the notice members below and starts the load.
// For an interstitial, closing counts as success, so there is no reward member, and ClientReady
// lets the base class ask the client about this format.
class TradPlusInterstitialAdsHandler : public TradPlusFullScreenAdsHandler {
  public:
    TradPlusInterstitialAdsHandler();
    void InitializeInterstitialAds(const TDAdConfig& row);

    void OnInterstitialAdLoaded(const std::string& unitId, const platform::MediationBInfo& info);
    void OnInterstitialLoadFailed(const std::string& unitId, const platform::MediationBInfo& error);
    void OnInterstitialAdImpression(const std::string& unitId, const platform::MediationBInfo& info);
    void OnInterstitialAdClicked(const std::string& unitId, const platform::MediationBInfo& info);
    void OnInterstitialAdClosed(const std::string& unitId, const platform::MediationBInfo& info);
    void OnInterstitialAdVideoError(const std::string& unitId, const platform::MediationBInfo& info,
                                    const platform::MediationBInfo& error);
    // Subscribed like the others but deliberately without effect: one layer's failure changes no
    // flag, and a failed load is handled by OnInterstitialLoadFailed.
    void OnInterstitialOneLayerLoadFailed(const std::string& unitId, const platform::MediationBInfo& info,
                                          const platform::MediationBInfo& error) {}

  protected:
    bool ClientReady() const override;
};

}  // namespace Velorn
