// ApplovinMaxFullScreenAdsHandler: what adapter A's rewarded and interstitial handlers share: the
// unit, its load cycle (load, fill, a failed load retried after 2^min(6, n) s on the unscaled
// clock), the click flag and the caller's tag of the show in progress, and the notices both hear.
// Made by the adapter for one placement; its notices reach it on the main thread (its relay).
#pragma once
#include <memory>
#include <string>

#include "engine/core/connection.h"
#include "framework/ads/mediation_a_notice_relay.h"
#include "framework/ads/platform_ads_handler.h"
#include "framework/core/events/run.h"
#include "framework/tables/td_ad_config_table.h"

namespace Velorn {

class ApplovinMaxFullScreenAdsHandler : public PlatformAdsHandler,
                                        public platform::IMediationAListener,
                                        public std::enable_shared_from_this<ApplovinMaxFullScreenAdsHandler> {
  public:
    // The longest wait between two loads is 2^MaxRetryExponent seconds.
    static constexpr int MaxRetryExponent = 6;

    const std::string& adUnitId() const override { return m_AdUnitId; }
    int retryAttempt() const { return m_RetryAttempt; }
    bool retryPending() const { return m_TimerId.Connected(); }
    // Seconds before the reload after the n-th failed load in a row.
    static float RetryDelay(int attempt);

    void OnAdLoaded(const std::string& unitId, const platform::MediationAAdInfo& info) override;
    void OnAdLoadFailed(const std::string& unitId, const platform::MediationAErrorInfo& error) override;
    void OnAdDisplayed(const std::string& unitId, const platform::MediationAAdInfo& info) override;
    void OnAdClicked(const std::string& unitId, const platform::MediationAAdInfo& info) override;
    void OnAdRevenuePaid(const std::string& unitId, const platform::MediationAAdInfo& info) override;
    void OnAdDisplayFailed(const std::string& unitId, const platform::MediationAErrorInfo& error,
                           const platform::MediationAAdInfo& info) override;

  protected:
    // `type`: the analytics format code; `events`: the hub events' stem ("s_ads_reward");
    // `logHead`: the log lines' stem ("[kx]:AppLovin-rewardAd").
    ApplovinMaxFullScreenAdsHandler(std::string type, std::string events, std::string logHead,
                                    platform::MediationAFormat format);
    // Takes the row's unit, subscribes to the format's notices and loads.
    void Initialize(const TDAdConfig& row);
    void Load();
    virtual void ClientLoad() = 0;
    // A show with the caller's tag starts; it ends (and the unit loads again, unless the handler
    // was retired) at its hidden or display-failure notice.
    void BeginShow(const std::string& tag);
    void EndShow();
    bool IsMine(const std::string& unitId) const { return unitId == m_AdUnitId; }
    void LogInfo(const std::string& stage, const std::string& unitId,
                 const platform::MediationAAdInfo& info) const;
    std::string Event(const std::string& stage) const { return m_Events + stage; }

    std::string m_AdUnitId = "YOUR_AD_UNIT_ID";
    int m_RetryAttempt = 0;
    Run<> m_ShowFailedCb;
    // The reload after a failed load; it ends with this handler and touches no other.
    engine::Connection m_TimerId;
    bool m_IsClick = false;
    std::string m_Tag = "null";

    const std::string m_Type;
    const std::string m_Events;
    const std::string m_LogHead;

  private:
    const platform::MediationAFormat m_Format;
    std::shared_ptr<MediationANoticeRelay> m_Relay;
};

}  // namespace Velorn
