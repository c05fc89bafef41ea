// ApplovinMaxAdsAdapter: mediation adapter A (platform type 1). Registration starts mediation
// client A with the application's key and fills the placement map at once; the handlers exist
// once the client reports that it has started. Lives from its registration to the end of the
// process. Main thread only.
#pragma once
#include <memory>

#include "framework/ads/i_platform_ads_adapter.h"

namespace Velorn {

class ApplovinMaxRewardedAdsHandler;
class ApplovinMaxInterstitialAdsHandler;

class ApplovinMaxAdsAdapter : public IPlatformAdsAdapter,
                              public std::enable_shared_from_this<ApplovinMaxAdsAdapter> {
  public:
    static constexpr const char* ClassName = "Velorn.ApplovinMaxAdsAdapter";

    bool InitWithConfig(SDKConfig* config, SDKAdapterConfig* adapterConfig) override;
    bool IsRewardedAdReady(const std::string& _AdInterface) override;
    void PlayAd(const std::string& tag, const Run<bool>& rewardedCallBack, const Run<>& failedCallBack,
                const std::string& _AdInterface) override;
    bool IsInterstitialReady(const std::string& _AdInterface) override;
    void PlayInterAd(const std::string& tag, const Run<bool>& successCallBack, const Run<>& failedCallBack,
                     const std::string& _AdInterface) override;
    void ShowBanner(const std::string& _AdInterface) override;
    void HideBanner(const std::string& _AdInterface) override;
    void ShowMRec(const std::string& _AdInterface, int type) override;
    void HideMRec(const std::string& _AdInterface) override;
    bool IsMRECReady(const std::string& _AdInterface) override { return true; }
    void SetUserId(const std::string& _UserId) override;
    void InitializeAds() override;

    bool isInitSuccess() const { return m_IsInitSuccess; }
    // The started notice, on the main thread.
    void OnSdkInitialized();

  private:
    bool m_IsInitSuccess = false;
};

}  // namespace Velorn
