// ApplovinMaxViewAdsHandler: what adapter A's banner and MRec handlers share: the unit of one view
// placement, whose view the client loads and refreshes itself, and the analytics of its fills and
// impressions. No caller callbacks and no reloads of its own. Its notices reach it on the main
// thread (its relay).
#pragma once
#include <memory>
#include <string>

#include "engine/core/connection.h"
#include "framework/ads/mediation_a_notice_relay.h"
#include "framework/ads/platform_ads_handler.h"
#include "framework/tables/td_ad_config_table.h"

namespace Velorn {

class ApplovinMaxViewAdsHandler : public PlatformAdsHandler,
                                  public platform::IMediationAListener,
                                  public std::enable_shared_from_this<ApplovinMaxViewAdsHandler> {
  public:
    const std::string& adUnitId() const override { return m_AdUnitId; }

    void OnAdLoaded(const std::string& unitId, const platform::MediationAAdInfo& info) override;
    void OnAdLoadFailed(const std::string& unitId, const platform::MediationAErrorInfo& error) override;
    void OnAdClicked(const std::string& unitId, const platform::MediationAAdInfo& info) override;
    void OnAdRevenuePaid(const std::string& unitId, const platform::MediationAAdInfo& info) override;
    void OnAdExpanded(const std::string& unitId, const platform::MediationAAdInfo& info) override;
    void OnAdCollapsed(const std::string& unitId, const platform::MediationAAdInfo& info) override;

  protected:
    // `type`: the analytics format code; `events`: the hub events' stem ("s_ads_banner");
    // `reportsFills`: whether fills reach the bidding groups.
    ApplovinMaxViewAdsHandler(std::string type, std::string events, platform::MediationAFormat format,
                              bool reportsFills);
    // Subscribes to the format's notices.
    void Subscribe();

    std::string m_AdUnitId = "YOUR_AD_UNIT_ID";
    int m_RetryAttempt = 0;
    engine::Connection m_TimerId;

  private:
    bool IsMine(const std::string& unitId) const { return unitId == m_AdUnitId; }
    const std::string m_Type;
    const std::string m_Events;
    const platform::MediationAFormat m_Format;
    const bool m_ReportsFills;
    std::shared_ptr<MediationANoticeRelay> m_Relay;
};

// Rows of AdType 0: a banner at the bottom centre.
class ApplovinMaxBannerAdsHandler : public ApplovinMaxViewAdsHandler {
  public:
    ApplovinMaxBannerAdsHandler();
    void InitializeBannerAds(const TDAdConfig& row);
};

// Rows of AdType 10: an MRec at the bottom centre, refreshed by the client.
class ApplovinMaxMRecAdsHandler : public ApplovinMaxViewAdsHandler {
  public:
    ApplovinMaxMRecAdsHandler();
    void InitializeMRecAds(const TDAdConfig& row);
    void LoadMRecAd();
};

}  // namespace Velorn
