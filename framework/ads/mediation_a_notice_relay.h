// MediationANoticeRelay: what mediation client A's subscriber is for a handler: it takes each
// notice on the client's thread and hands it to the main thread, where the handler hears it, in
// order, as long as the handler lives. The handler owns its relay.
#pragma once
#include <memory>

#include "platform/ads/mediation_client_a.h"

namespace Velorn {

class MediationANoticeRelay : public platform::IMediationAListener {
  public:
    explicit MediationANoticeRelay(std::weak_ptr<platform::IMediationAListener> target)
        : m_Target(std::move(target)) {}

    void OnAdLoaded(const std::string& unitId, const platform::MediationAAdInfo& info) override;
    void OnAdLoadFailed(const std::string& unitId, const platform::MediationAErrorInfo& error) override;
    void OnAdDisplayed(const std::string& unitId, const platform::MediationAAdInfo& info) override;
    void OnAdClicked(const std::string& unitId, const platform::MediationAAdInfo& info) override;
    void OnAdHidden(const std::string& unitId, const platform::MediationAAdInfo& info) override;
    void OnAdDisplayFailed(const std::string& unitId, const platform::MediationAErrorInfo& error,
                           const platform::MediationAAdInfo& info) override;
    void OnAdRevenuePaid(const std::string& unitId, const platform::MediationAAdInfo& info) override;
    void OnAdReceivedReward(const std::string& unitId, const std::string& label, int amount,
                            const platform::MediationAAdInfo& info) override;
    void OnAdExpanded(const std::string& unitId, const platform::MediationAAdInfo& info) override;
    void OnAdCollapsed(const std::string& unitId, const platform::MediationAAdInfo& info) override;

  private:
    template <class F>
    void Relay(F notice);
    std::weak_ptr<platform::IMediationAListener> m_Target;
};

}  // namespace Velorn
