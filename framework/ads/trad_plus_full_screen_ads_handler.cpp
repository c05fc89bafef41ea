#include "framework/ads/trad_plus_full_screen_ads_handler.h"

#include "framework/core/log.h"
#include "framework/core/timer.h"

namespace Velorn {

TradPlusFullScreenAdsHandler::~TradPlusFullScreenAdsHandler() {
    if (m_CallbackTimer == -1) return;
    if (Timer* timer = Timer::S()) timer->Cancel(m_CallbackTimer);
}

void TradPlusFullScreenAdsHandler::SetCb(const std::string& tag, const Run<bool>& success,
                                         const Run<>& failed) {
    m_Tag = tag;
    m_SuccessCb = success;
    m_ShowFailedCb = failed;
    m_Success = false;
    m_Failed = false;
    m_Closed = false;
    m_StaleEnds = m_OpenShows;
    ++m_OpenShows;
    Timer* timer = Timer::S();
    if (!timer) return;
    if (m_CallbackTimer != -1) timer->Cancel(m_CallbackTimer);
    std::weak_ptr<TradPlusAdsHandler> self = weak_from_this();
    m_CallbackTimer = timer->Post2Really(Run<int>([self](int n) {
                                             if (auto h = self.lock())
                                                 static_cast<TradPlusFullScreenAdsHandler&>(*h).Tick(n);
                                         }),
                                         PollSeconds, -1);
    m_Polling = true;
}

void TradPlusFullScreenAdsHandler::ResetCallback() {
    m_Success = false;
    m_Failed = false;
    m_Closed = false;
    m_Polling = false;
    if (m_CallbackTimer == -1) return;
    if (Timer* timer = Timer::S()) timer->Cancel(m_CallbackTimer);
    m_CallbackTimer = -1;
}

void TradPlusFullScreenAdsHandler::Tick(int) {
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
}

bool TradPlusFullScreenAdsHandler::EndOfShow() {
    if (m_OpenShows > 0) --m_OpenShows;
    if (m_StaleEnds == 0) return true;
    --m_StaleEnds;
    return false;
}

void TradPlusFullScreenAdsHandler::AfterLoadFailed() {
    // Asked as the client expects after a failed load; the answer changes nothing here.
    (void)ClientReady();
}

}  // namespace Velorn
