// IPlatformAdsAdapter: the base of every mediation adapter, as the ad manager sees it. An adapter
// owns the ad placement table's rows of its own mediation platform (the placement map) and one
// format handler per placement; it lives from its registration to the end of the process. The
// bodies here are those of an adapter that serves nothing. Main thread only.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/ads/platform_ads_handler.h"
#include "framework/core/events/run.h"
#include "framework/tables/td_ad_config_table.h"

namespace Velorn {

class SDKConfig;
class SDKAdapterConfig;

class IPlatformAdsAdapter {
  public:
    // A row of the ad placement table; holding it keeps the row's texts.
    using ConfRow = std::shared_ptr<const TDAdConfig>;
    using ConfMap = std::map<std::string, ConfRow>;

    virtual ~IPlatformAdsAdapter() = default;

    int platformType() const { return m_PlatformType; }
    // The placement map as it is.
    const ConfMap& dicConf() const { return m_DicConf; }
    // The placement map, filled first when it is empty.
    const ConfMap& DicConf();
    void DicConf(ConfMap value) { m_DicConf = std::move(value); }
    // The placement's handler; nullptr when none was made.
    PlatformAdsHandler* Handler(const std::string& _AdInterface) const;
    // Replaced handlers kept until their show ends.
    size_t retiredHandlers() const { return m_Retired->size(); }

    virtual bool InitWithConfig(SDKConfig* config, SDKAdapterConfig* adapterConfig) { return false; }
    virtual bool IsRewardedAdReady(const std::string& _AdInterface) { return false; }
    virtual void PlayAd(const std::string& tag, const Run<bool>& rewardedCallBack,
                        const Run<>& failedCallBack, const std::string& _AdInterface) {}
    virtual bool IsInterstitialReady(const std::string& _AdInterface) { return false; }
    virtual void PlayInterAd(const std::string& tag, const Run<bool>& successCallBack,
                             const Run<>& failedCallBack, const std::string& _AdInterface) {}
    virtual void ShowBanner(const std::string& _AdInterface) {}
    virtual void HideBanner(const std::string& _AdInterface) {}
    virtual void ShowMRec(const std::string& _AdInterface, int type) {}
    virtual void HideMRec(const std::string& _AdInterface) {}
    virtual bool IsMRECReady(const std::string& _AdInterface) { return false; }
    virtual void SetUserId(const std::string& _UserId) {}
    virtual void InitializeAds() {}
    // The placement's unit id; an unknown key is logged and answers key + ":null".
    virtual std::string GetAdUnitId(const std::string& _AdInterface);
    // Refills the placement map from the table's rows of this adapter's platform, in table order.
    virtual void InitConfDic();

  protected:
    using HandlerFactory = std::function<std::shared_ptr<PlatformAdsHandler>(const TDAdConfig& row)>;
    // One new handler, made by `make`, for each placement without one; a placement whose unit id
    // the table changed gets a new handler for the new unit, and the old one, while its show runs,
    // is kept until that show ends. `make` answers nullptr for a format the adapter does not serve.
    void CreateHandlers(const HandlerFactory& make);

    int m_PlatformType = 0;
    ConfMap m_DicConf;
    std::map<std::string, std::shared_ptr<PlatformAdsHandler>> m_DicHander;

  private:
    using HandlerList = std::vector<std::shared_ptr<PlatformAdsHandler>>;
    void Retire(std::shared_ptr<PlatformAdsHandler> handler);
    // Held apart so that a handler's release never outlives the adapter.
    std::shared_ptr<HandlerList> m_Retired = std::make_shared<HandlerList>();
};

}  // namespace Velorn
