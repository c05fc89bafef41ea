/*
 * Carries the outcome of a full-screen ad from the notices to the caller. SetCb opens a show and
 * starts the poll, the derived handlers' notices only set an outcome flag, and Tick turns the flag
 * into a callback and stops the poll. EndOfShow decides whether an ending belongs to the current
 * show; SettleShow calls ShowEnded once that end was heard and the poll has stopped.
 */
#include "framework/ads/trad_plus_full_screen_ads_handler.h"

#include <algorithm>

#include "engine/core/time.h"
#include "framework/core/log/log.h"
#include "framework/core/time/timer.h"
#include "framework/core/time/timer_connection.h"

namespace Velorn {

void TradPlusFullScreenAdsHandler::SetCb(const std::string& tag, const Run<bool>& success,
                                         const Run<>& failed) {
    m_Tag = tag;
    m_SuccessCb = success;
    m_ShowFailedCb = failed;
    m_Success = false;
    m_Failed = false;
    m_Closed = false;
    // A show whose end was not heard is queued before m_Show is overwritten, so its late ending is
    // not taken for the new show's.
    if (m_ShowOpen) m_EarlierShows.push_back(m_Show);
    DropSilentShows();
    m_Show = Show{engine::Time::unscaledTime(), false};
    m_ShowOpen = true;
    m_EndHeard = false;
    ShowStarted();
    Timer* timer = Timer::TryS();
    if (!timer) return;
    m_CallbackTimer.Reset();
    // The posted call holds no ownership: a tick that comes after the handler is gone finds lock()
    // null and does nothing.
    std::weak_ptr<TradPlusAdsHandler> self = weak_from_this();
    m_CallbackTimer =
        TimerConnection(timer->Post2Really(Run<int>([self](int n) {
                                               if (auto h = self.lock())
                                                   static_cast<TradPlusFullScreenAdsHandler&>(*h).Tick(n);
                                           }),
                                           PollSeconds, -1));
    m_Polling = true;
}

void TradPlusFullScreenAdsHandler::ResetCallback() {
    m_Success = false;
    m_Failed = false;
    m_Closed = false;
    m_Polling = false;
    m_CallbackTimer.Reset();
}

void TradPlusFullScreenAdsHandler::Tick(int) {
    // Success is tested first and ResetCallback clears all three flags, so a reward and a close
    // heard between two ticks give the success callback alone.
    if (m_Success) {
        if (m_SuccessCb) m_SuccessCb(m_IsClick);
        ResetCallback();
    }
    if (m_Failed) {
        if (m_ShowFailedCb) m_ShowFailedCb();
        ResetCallback();
    }
    if (m_Closed) {
        // Nothing will come for this show any more: the poll would otherwise run until the next.
        Log::i(LogHead() + " [Closed] without a reward    tag:" + m_Tag);
        ResetCallback();
    }
    SettleShow();
}

void TradPlusFullScreenAdsHandler::Displayed() {
    m_EarlierShows.clear();
    m_Show.displayed = true;
}

bool TradPlusFullScreenAdsHandler::EndOfShow(bool displayFailure) {
    if (displayFailure) {
        // Only an earlier show still waiting for its display can fail to display.
        DropSilentShows();
        auto waiting = std::find_if(m_EarlierShows.begin(), m_EarlierShows.end(),
                                    [](const Show& show) { return !show.displayed; });
        if (waiting != m_EarlierShows.end()) {
            m_EarlierShows.erase(waiting);
            return false;
        }
    } else if (!m_EarlierShows.empty()) {
        // Closings are matched oldest first: with one earlier show queued, the first closing
        // removes it and returns false, and the second ends the current show.
        m_EarlierShows.pop_front();
        return false;
    }
    m_ShowOpen = false;
    m_EndHeard = true;
    return true;
}

void TradPlusFullScreenAdsHandler::DropSilentShows() {
    const float now = engine::Time::unscaledTime();
    // A show asked for at 10.0 is kept at 14.9 and dropped at 15.0; a displayed one stays whatever
    // its age, as its closing can still come.
    std::erase_if(m_EarlierShows, [now](const Show& show) {
        return !show.displayed && now - show.askedAt >= DisplayAnswerSeconds;
    });
}

void TradPlusFullScreenAdsHandler::SettleShow() {
    if (!m_EndHeard || m_Polling) return;
    m_EndHeard = false;
    ShowEnded();
}

void TradPlusFullScreenAdsHandler::AfterLoadFailed() {
    // Asked as the client expects after a failed load; the answer changes nothing here.
    (void)ClientReady();
}

}  // namespace Velorn
