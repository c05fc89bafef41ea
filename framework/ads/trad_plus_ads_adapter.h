// TradPlusAdsAdapter: mediation adapter B (platform type 2). Registration starts mediation client B
// with the application key; once the client reports that its start finished, the placement map is
// filled and every placement gets its format's handler (MRec placements a native one). Lives from its
// registration to the end of the process. Main thread only.
#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "framework/ads/i_platform_ads_adapter.h"
#include "framework/ads/trad_plus_ad_info.h"
#include "framework/core/extensions/config_bean.h"

namespace Velorn {

class TradPlusAdsAdapter : public IPlatformAdsAdapter,
                           public std::enable_shared_from_this<TradPlusAdsAdapter> {
  public:
    static constexpr const char* ClassName = "Velorn.TradPlusAdsAdapter";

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
    bool IsMRECReady(const std::string& _AdInterface) override;
    void SetUserId(const std::string& _UserId) override {}
    void InitializeAds() override;

    bool isInitSuccess() const { return m_IsInitSuccess; }
    // The start-finished notice, on the main thread; its success flag is not consulted.
    void OnInitFinish(bool success);

    static TradPlusAdInfo GetTradPlusAdInfo(const nlohmann::json* info);
    // No record for an empty text; a text that is no JSON object gives the all-defaults record.
    static std::optional<TradPlusAdInfo> GetTradPlusAdInfo(const std::string& json);
    static std::optional<ConfigBean> GetConfigBean(const std::string& json);

  private:
    bool m_IsInitSuccess = false;
};

}  // namespace Velorn
