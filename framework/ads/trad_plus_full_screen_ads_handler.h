// TradPlusFullScreenAdsHandler: what adapter B's rewarded and interstitial handlers share: the
// caller's callbacks and tag of the show in progress, the outcome flags the notices set, and the
// 0.05 s poll on the unscaled clock that turns a flag into the caller's callback on the main thread.
// A show's outcome belongs to that show: the closing or failure notices of earlier shows that
// arrive after a new show began are told apart by keeping the earlier shows still open. An
// impression ends every earlier show (the client shows one full-screen ad at a time), and one never
// displayed is forgotten once it can no longer fail to display, so that a show whose last notice
// never came cannot take the outcome of any later show.
#pragma once
#include <deque>

#include "engine/core/connection.h"
#include "framework/ads/trad_plus_ads_handler.h"
#include "framework/core/events/run.h"

namespace Velorn {

class TradPlusFullScreenAdsHandler : public TradPlusAdsHandler {
  public:
    static constexpr float PollSeconds = 0.05f;

    // Just before the client is asked to show: the show's tag and callbacks, and a new poll.
    void SetCb(const std::string& tag, const Run<bool>& success, const Run<>& failed);
    // Clears the outcome and stops the poll.
    void ResetCallback();
    bool isPolling() const { return m_Polling; }

  protected:
    using TradPlusAdsHandler::TradPlusAdsHandler;
    std::any DisplayedLabel() const override { return m_Tag; }
    void Displayed() override;
    void AfterLoadFailed() override;
    virtual bool ClientReady() const = 0;

    // One show ended, by its closing notice or (`displayFailure`) its failure notice; false when
    // the notice was an earlier show's.
    bool EndOfShow(bool displayFailure);
    // Whether a reward notice now belongs to the show in progress.
    bool IsCurrentShow() const { return m_EarlierShows.empty(); }
    // Once the show's end was heard and its outcome delivered, the show is over.
    void SettleShow();

    // The caller's success callback: m_RewardCb of the rewarded handler, m_ShowSuccessCb of the
    // interstitial one.
    Run<bool> m_SuccessCb;
    Run<> m_ShowFailedCb;
    bool m_Success = false;
    bool m_Failed = false;
    // The show ended without an outcome (a rewarded video closed before its reward).
    bool m_Closed = false;
    // The poll of the show in progress; it ends with this handler and touches no other.
    engine::Connection m_CallbackTimer;
    std::string m_Tag = "null";

  private:
    // A show that is not displayed fails to display at once or not at all: one asked for longer
    // ago than this (unscaled seconds) has ended without a word.
    static constexpr float DisplayAnswerSeconds = 5;
    struct Show {
        float askedAt = 0;
        bool displayed = false;
    };
    void Tick(int);
    // Forgets the earlier shows that were never displayed and can no longer fail to display.
    void DropSilentShows();
    bool m_Polling = false;
    // The current show; its end was not heard yet; its end was heard but its outcome may still
    // wait for the poll.
    Show m_Show;
    bool m_ShowOpen = false;
    bool m_EndHeard = false;
    // The shows begun before the current one whose end was not heard, oldest first.
    std::deque<Show> m_EarlierShows;
};

}  // namespace Velorn
