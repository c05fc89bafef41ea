/*
 * Runs the load and show cycle of one full-screen ad unit. Initialize subscribes to the format's
 * notices and requests the first ad; a fill clears the retry state, and a failed load schedules
 * another Load after a growing delay. A show opens with BeginShow and closes with EndShow, which
 * requests the next ad. The derived handlers supply the client's load call and the hidden notice.
 * Notices arrive per format, so the handlers drop those whose unit id is not their own.
 */
#include "framework/ads/applovin_max_full_screen_ads_handler.h"

#include <algorithm>
#include <cmath>

#include "framework/ads/ads_mgr.h"
#include "framework/ads/applovin_max_ad_events.h"
#include "framework/ads/applovin_max_ads_tool.h"
#include "framework/core/time/timer.h"
#include "framework/core/time/timer_connection.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/sdk/firebase_mgr.h"

namespace Velorn {

using platform::MediationAAdInfo;
using platform::MediationAErrorInfo;

ApplovinMaxFullScreenAdsHandler::ApplovinMaxFullScreenAdsHandler(std::string type, std::string events,
                                                                 std::string logHead,
                                                                 platform::MediationAFormat format)
    : m_Type(std::move(type)), m_Events(std::move(events)), m_LogHead(std::move(logHead)), m_Format(format) {}

// The delay doubles with each failure up to the cap: attempt 1 waits 2 s, attempt 3 waits 8 s, and
// attempt 6 or any later one 64 s.
float ApplovinMaxFullScreenAdsHandler::RetryDelay(int attempt) {
    return std::pow(2.0f, static_cast<float>(std::min(MaxRetryExponent, attempt)));
}

// Must run on an object already owned by a shared_ptr, so it cannot be called from a constructor.
// The unit id is set first because IsMine compares against it, and the subscription precedes Load
// so that the first load's answer is heard.
void ApplovinMaxFullScreenAdsHandler::Initialize(const TDAdConfig& row) {
    m_AdUnitId = std::string(row.unitIDAndroid());
    m_Relay = std::make_shared<MediationANoticeRelay>(
        std::static_pointer_cast<platform::IMediationAListener>(shared_from_this()));
    platform::MediationClientA::Subscribe(m_Format, m_Relay);
    ApplovinMaxAdsTool::S()->LogInfo(m_LogHead + " [Initialize]:" + m_AdUnitId);
    Load();
}

void ApplovinMaxFullScreenAdsHandler::Load() {
    ClientLoad();
    ApplovinMaxAdsTool::S()->LogInfo(m_LogHead + " [Loading] adUnitId:" + m_AdUnitId);
    FirebaseMgr::S()->CustomEventWithStruct("w_ad_request", {{"type", m_Type}});
    DataAnalysisMgr::CustomEvent(Event("_request"), std::any());
}

void ApplovinMaxFullScreenAdsHandler::BeginShow(const std::string& tag) {
    m_Tag = tag;
    ShowStarted();
}

// A retired handler still closes its show but requests no further ad. IsRetired is read after
// ShowEnded, so a retirement that happens during that call counts too.
void ApplovinMaxFullScreenAdsHandler::EndShow() {
    ShowEnded();
    if (!IsRetired()) Load();
}

void ApplovinMaxFullScreenAdsHandler::LogInfo(const std::string& stage, const std::string& unitId,
                                              const MediationAAdInfo& info) const {
    ApplovinMaxAdEvents::LogAdInfo(m_LogHead + " [" + stage + "]    adUnitId:", unitId, info);
}

void ApplovinMaxFullScreenAdsHandler::OnAdLoaded(const std::string& unitId, const MediationAAdInfo& info) {
    if (!IsMine(unitId)) return;
    // A fill makes a pending reload needless, so the timer is dropped; with the count back at 0,
    // the next failure waits 2 s again.
    m_TimerId.Reset();
    m_RetryAttempt = 0;
    LogInfo("Loaded", unitId, info);
    // Revenue is per impression and the group gets it per thousand: 0.005 becomes 5.
    AdsMgr::S()->UpdateGroupData(unitId, info.revenue * 1000);
    FirebaseMgr::S()->CustomEventWithStruct("w_ad_fill", ApplovinMaxAdEvents::FillParams(m_Type, info));
    DataAnalysisMgr::CustomEvent(Event("_fill"), std::any());
}

void ApplovinMaxFullScreenAdsHandler::OnAdLoadFailed(const std::string& unitId,
                                                     const MediationAErrorInfo& error) {
    if (!IsMine(unitId)) return;
    // Counted before the delay is computed, so the first failure in a row uses attempt 1, not 0.
    ++m_RetryAttempt;
    float delay = RetryDelay(m_RetryAttempt);
    // Dropping the old timer first keeps at most one reload pending when failures follow one
    // another.
    m_TimerId.Reset();
    std::weak_ptr<ApplovinMaxFullScreenAdsHandler> self = weak_from_this();
    // Without a Timer instance no reload is scheduled, and retryPending stays false.
    if (Timer* timer = Timer::TryS())
        m_TimerId = TimerConnection(timer->Post2Really(Run<int>([self](int) {
                                                           // The timer's callback holds the handler weakly: if
                                                           // the handler is gone when the delay ends, nothing
                                                           // is loaded.
                                                           if (auto handler = self.lock()) {
                                                               // Cleared before Load so that retryPending no longer
                                                               // reports the reload that has just fired.
                                                               handler->m_TimerId.Reset();
                                                               handler->Load();
                                                           }
                                                       }),
                                                       delay));
    ApplovinMaxAdEvents::LogError(m_LogHead + " [LoadFailed]    adUnitId:", unitId, error);
    DataAnalysisMgr::CustomEventDic(Event("_load_failed"),
                                    ApplovinMaxAdEvents::LoadFailureParams(m_Type, unitId, error));
}

void ApplovinMaxFullScreenAdsHandler::OnAdDisplayed(const std::string& unitId, const MediationAAdInfo& info) {
    if (!IsMine(unitId)) return;
    // Cleared at each display, so the click flag that the derived handlers pass to their callbacks
    // belongs to this show and not to an earlier one.
    m_IsClick = false;
    LogInfo("Displayed", unitId, info);
    DataAnalysisMgr::CustomEvent(Event("_displayed"), m_Tag);
}

void ApplovinMaxFullScreenAdsHandler::OnAdClicked(const std::string& unitId, const MediationAAdInfo& info) {
    if (!IsMine(unitId)) return;
    m_IsClick = true;
    LogInfo("Clicked", unitId, info);
    DataAnalysisMgr::CustomEvent(Event("_displayed_click"), std::any());
}

void ApplovinMaxFullScreenAdsHandler::OnAdRevenuePaid(const std::string& unitId,
                                                      const MediationAAdInfo& info) {
    if (!IsMine(unitId)) return;
    LogInfo("RevenuePaid", unitId, info);
    ApplovinMaxAdEvents::Impression(m_Type, Event("_imp"), unitId, info, true);
}

void ApplovinMaxFullScreenAdsHandler::OnAdDisplayFailed(const std::string& unitId,
                                                        const MediationAErrorInfo& error,
                                                        const MediationAAdInfo& info) {
    if (!IsMine(unitId)) return;
    ApplovinMaxAdEvents::LogError(m_LogHead + " [FailedToDisplay]    adUnitId:",
                                  info.adUnitIdentifier + "    NetworkName:" + info.networkName, error);
    // The caller's callback runs before EndShow, so the show has not yet been ended while it runs,
    // and the next load is requested after it returns.
    if (m_ShowFailedCb) m_ShowFailedCb();
    EndShow();
    DataAnalysisMgr::CustomEventDic(Event("_displayed_failed"),
                                    ApplovinMaxAdEvents::DisplayFailureParams(m_Type, info, error));
}

}  // namespace Velorn
