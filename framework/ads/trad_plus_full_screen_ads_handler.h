// TradPlusFullScreenAdsHandler: what adapter B's rewarded and interstitial handlers share: the
// caller's callbacks and tag of the show in progress, the outcome flags the notices set, and the
// 0.05 s poll on the unscaled clock that turns a flag into the caller's callback on the main thread.
// A show's outcome belongs to that show: the closing or failure notices of earlier shows that
// arrive after a new show began are told apart by counting the shows still open.
#pragma once
#include "framework/ads/trad_plus_ads_handler.h"
#include "framework/core/run.h"

namespace Velorn {

class TradPlusFullScreenAdsHandler : public TradPlusAdsHandler {
  public:
    static constexpr float PollSeconds = 0.05f;

    ~TradPlusFullScreenAdsHandler() override;
    // Just before the client is asked to show: the show's tag and callbacks, and a new poll.
    void SetCb(const std::string& tag, const Run<bool>& success, const Run<>& failed);
    // Clears the outcome and stops the poll.
    void ResetCallback();
    bool isPolling() const { return m_Polling; }

  protected:
    using TradPlusAdsHandler::TradPlusAdsHandler;
    std::any DisplayedLabel() const override { return m_Tag; }
    void AfterLoadFailed() override;
    virtual bool ClientReady() const = 0;

    // One show ended (its closing or failure notice); false when it was an earlier show's.
    bool EndOfShow();
    // Whether a notice now belongs to the show in progress.
    bool IsCurrentShow() const { return m_StaleEnds == 0; }

    // The caller's success callback: m_RewardCb of the rewarded handler, m_ShowSuccessCb of the
    // interstitial one.
    Run<bool> m_SuccessCb;
    Run<> m_ShowFailedCb;
    bool m_Success = false;
    bool m_Failed = false;
    // The show ended without an outcome (a rewarded video closed before its reward).
    bool m_Closed = false;
    int m_CallbackTimer = -1;
    std::string m_Tag = "null";

  private:
    void Tick(int);
    bool m_Polling = false;
    // Shows asked for whose end has not been heard, and how many of those began before the current.
    int m_OpenShows = 0;
    int m_StaleEnds = 0;
};

}  // namespace Velorn
