/*
 * Reports to analytics what happens to banner and MRec views, while the client does the loading
 * and refreshing. The derived handlers set the unit id, create the view and subscribe; from then
 * on the shared notice methods drop other units' notices and turn their own into events named from
 * the handler's stem. Failed loads are reported but start no reload here.
 */
#include "framework/ads/applovin_max_view_ads_handler.h"

#include "framework/ads/ads_mgr.h"
#include "framework/ads/applovin_max_ad_events.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/sdk/firebase_mgr.h"

namespace Velorn {

using platform::MediationAAdInfo;
using platform::MediationAErrorInfo;
using platform::MediationClientA;

ApplovinMaxViewAdsHandler::ApplovinMaxViewAdsHandler(std::string type, std::string events,
                                                     platform::MediationAFormat format, bool reportsFills)
    : m_Type(std::move(type)), m_Events(std::move(events)), m_Format(format), m_ReportsFills(reportsFills) {}

// Needs a handler owned by a shared_ptr, since shared_from_this throws otherwise. The subscription
// covers a whole format, so m_AdUnitId must already hold the row's unit for IsMine to recognise
// its notices.
void ApplovinMaxViewAdsHandler::Subscribe() {
    m_Relay = std::make_shared<MediationANoticeRelay>(
        std::static_pointer_cast<platform::IMediationAListener>(shared_from_this()));
    MediationClientA::Subscribe(m_Format, m_Relay);
}

void ApplovinMaxViewAdsHandler::OnAdLoaded(const std::string& unitId, const MediationAAdInfo& info) {
    if (!IsMine(unitId)) return;
    m_TimerId.Reset();
    m_RetryAttempt = 0;
    // MRec fills update the groups with revenue per thousand, so 0.002 is passed as 2; the banner
    // handler is built with false and skips this.
    if (m_ReportsFills) AdsMgr::S()->UpdateGroupData(unitId, info.revenue * 1000);
    FirebaseMgr::S()->CustomEventWithStruct("w_ad_fill", ApplovinMaxAdEvents::FillParams(m_Type, info));
    DataAnalysisMgr::CustomEvent(m_Events + "_fill", std::any());
}

void ApplovinMaxViewAdsHandler::OnAdLoadFailed(const std::string& unitId, const MediationAErrorInfo& error) {
    if (!IsMine(unitId)) return;
    // One failure gives two events: a name shared by both view formats, with the error's details,
    // and a name from the handler's own stem without parameters, such as
    // "s_ads_banner_load_failed".
    DataAnalysisMgr::CustomEventDic("ad_load_failed",
                                    ApplovinMaxAdEvents::LoadFailureParams(m_Type, unitId, error));
    DataAnalysisMgr::CustomEvent(m_Events + "_load_failed", std::any());
}

void ApplovinMaxViewAdsHandler::OnAdClicked(const std::string& unitId, const MediationAAdInfo& info) {
    if (!IsMine(unitId)) return;
    DataAnalysisMgr::CustomEvent(m_Events + "_displayed_click", std::any());
}

void ApplovinMaxViewAdsHandler::OnAdRevenuePaid(const std::string& unitId, const MediationAAdInfo& info) {
    if (!IsMine(unitId)) return;
    ApplovinMaxAdEvents::Impression(m_Type, m_Events + "_imp", unitId, info, false);
}

void ApplovinMaxViewAdsHandler::OnAdExpanded(const std::string& unitId, const MediationAAdInfo& info) {
    if (!IsMine(unitId)) return;
    DataAnalysisMgr::CustomEvent(m_Events + "_expanded", std::any());
}

void ApplovinMaxViewAdsHandler::OnAdCollapsed(const std::string& unitId, const MediationAAdInfo& info) {
    if (!IsMine(unitId)) return;
    DataAnalysisMgr::CustomEvent(m_Events + "_collapsed", std::any());
}

ApplovinMaxBannerAdsHandler::ApplovinMaxBannerAdsHandler()
    : ApplovinMaxViewAdsHandler("0", "s_ads_banner", platform::MediationAFormat::Banner, false) {}

// Creates and colours the view but does not show it; that is left to the adapter's ShowBanner,
// which finds the view by the same unit id.
void ApplovinMaxBannerAdsHandler::InitializeBannerAds(const TDAdConfig& row) {
    m_AdUnitId = std::string(row.unitIDAndroid());
    MediationClientA::CreateBanner(m_AdUnitId, platform::MediationAPosition::BottomCenter);
    MediationClientA::SetBannerBackgroundColor(m_AdUnitId, 1, 1, 1, 0.2f);
    Subscribe();
}

ApplovinMaxMRecAdsHandler::ApplovinMaxMRecAdsHandler()
    : ApplovinMaxViewAdsHandler("3", "s_ads_MRec", platform::MediationAFormat::MRec, true) {}

void ApplovinMaxMRecAdsHandler::InitializeMRecAds(const TDAdConfig& row) {
    m_AdUnitId = std::string(row.unitIDAndroid());
    MediationClientA::CreateMRec(m_AdUnitId, platform::MediationAPosition::BottomCenter);
    // Subscribed before auto-refresh starts, so that notices of the first load are not missed.
    Subscribe();
    LoadMRecAd();
}

// Requests no single ad: it switches on the client's auto-refresh for the unit, which must have
// been created by InitializeMRecAds first.
void ApplovinMaxMRecAdsHandler::LoadMRecAd() {
    MediationClientA::StartMRecAutoRefresh(m_AdUnitId);
}

}  // namespace Velorn
