// Adapter B's handlers of the view formats: TradPlusBannerAdsHandler (banner placements) and
// TradPlusNativeAdsHandler (the MRec placements, served as native ads). They load their unit once
// with its place on screen and only report what their notices tell; the adapter shows and hides
// them on the client directly.
#pragma once
#include "framework/ads/trad_plus_ads_handler.h"
#include "framework/tables/td_ad_config_table.h"

namespace Velorn {

class TradPlusBannerAdsHandler : public TradPlusAdsHandler {
  public:
    // The host side's word given with the banner's load.
    static constexpr const char* SceneId = "ui";

    TradPlusBannerAdsHandler();
    void InitializeBannerAds(const TDAdConfig& row);

    void OnNativeBannerAdLoaded(const std::string& unitId, const platform::MediationBInfo& info);
    void OnNativeBannerAdLoadFailed(const std::string& unitId, const platform::MediationBInfo& error);
    void OnNativeBannerAdImpression(const std::string& unitId, const platform::MediationBInfo& info);
    void OnNativeBannerAdClicked(const std::string& unitId, const platform::MediationBInfo& info);
    void OnNativeBannerAdClosed(const std::string& unitId, const platform::MediationBInfo& info);
    void OnNativeBannerAdShowFailed(const std::string& unitId, const platform::MediationBInfo& info,
                                    const platform::MediationBInfo& error);
    void OnOneLayerLoadFailed(const std::string& unitId, const platform::MediationBInfo& info,
                              const platform::MediationBInfo& error) {}
};

class TradPlusNativeAdsHandler : public TradPlusAdsHandler {
  public:
    TradPlusNativeAdsHandler();
    void InitializeNativeAds(const TDAdConfig& row);

    void OnNativeAdLoaded(const std::string& unitId, const platform::MediationBInfo& info);
    void OnNativeAdLoadFailed(const std::string& unitId, const platform::MediationBInfo& error);
    void OnNativeAdImpression(const std::string& unitId, const platform::MediationBInfo& info);
    void OnNativeAdClicked(const std::string& unitId, const platform::MediationBInfo& info);
    void OnNativeAdClosed(const std::string& unitId, const platform::MediationBInfo& info);
    void OnNativeAdShowFailed(const std::string& unitId, const platform::MediationBInfo& info,
                              const platform::MediationBInfo& error);
    void OnOneLayerLoadFailed(const std::string& unitId, const platform::MediationBInfo& info,
                              const platform::MediationBInfo& error) {}
};

}  // namespace Velorn
