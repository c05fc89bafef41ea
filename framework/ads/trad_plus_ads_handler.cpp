/*
 * Shared notice handling for the formats of mediation client B. Subscribe wraps the chosen member
 * functions so that notices arriving from the client are replayed on the main thread. Each notice
 * method first checks that the unit is its own, then logs and sends the analytics events, and
 * returns whether the notice was accepted. Event names are built from the handler's word, and ad
 * values come from the parsed TradPlusAdInfo.
 */
#include "framework/ads/trad_plus_ads_handler.h"

#include "engine/core/main_thread_queue.h"
#include "framework/ads/ad_revenue_data.h"
#include "framework/ads/ads.h"
#include "framework/ads/ads_mgr.h"
#include "framework/core/events/event_system.h"
#include "framework/core/log/log.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/core/format/string_format.h"
#include "framework/core/format/text_case.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/sdk/firebase_mgr.h"
#include "framework/sdk/taichi_mgr.h"

namespace Velorn {

using platform::MediationBInfo;
using platform::MediationBNotices;

namespace {

// Both event parameter builders end here and differ only in the pid they pass. The ecpm and pid
// values are each written under two keys, so a change to one must be made through the shared value
// to keep the pair equal.
EventParams Params(const std::string& type, const TradPlusAdInfo& info, const std::string& pid) {
    std::string ecpm = NumberText(AdRevenueData::Reported(info.SelectedEcpm()));
    return {{"type", type},
            {"ecpm", ecpm},
            {"m_ecpm", ecpm},
            {"sdk_name", ADs::TransSdkName(TradPlusAdsHandler::PlatformName)},
            {"m_sdk_name", ADs::TransSdkName(TextCase::ToLower(info.AdSourceName))},
            {"pid", pid},
            {"m_pid", pid}};
}

// The notice handed to the main thread, where the handler hears it if it still lives.
template <class... A>
std::function<void(const A&...)> ToMain(std::weak_ptr<TradPlusAdsHandler> self,
                                        void (TradPlusAdsHandler::*member)(const A&...)) {
    // A notice the format does not handle stays an empty function, so callers have to test it
    // before calling.
    if (!member) return nullptr;
    return [self, member](const A&... args) {
        // The arguments are captured by copy, since the references are only good during the
        // client's call. The handler is locked inside the task, so one destroyed in the meantime
        // hears nothing.
        engine::MainThreadQueue::Post([self, member, args...] {
            if (auto handler = self.lock()) ((*handler).*member)(args...);
        });
    };
}

}  // namespace

TradPlusAdsHandler::TradPlusAdsHandler(std::string type, std::string word, std::string logWord,
                                       std::string showFailedWord, platform::MediationBFormat format)
    : m_Type(std::move(type)),
      m_Word(std::move(word)),
      m_LogWord(std::move(logWord)),
      m_ShowFailedWord(std::move(showFailedWord)),
      m_Format(format) {}

EventParams TradPlusAdsHandler::FillParams(const std::string& type, const TradPlusAdInfo& info) {
    // The pid of these events is the network id, whereas ImpressionParams uses the ad source id.
    return Params(type, info, info.AdNetworkId);
}

EventParams TradPlusAdsHandler::ImpressionParams(const std::string& type, const TradPlusAdInfo& info) {
    return Params(type, info, info.AdSourceId);
}

void TradPlusAdsHandler::Subscribe(const std::string& unitId, const NoticeMembers& members) {
    m_AdUnitId = unitId;
    // Empty unless a shared_ptr already owns the handler, so Subscribe cannot be called from a
    // constructor; every notice would then be dropped.
    std::weak_ptr<TradPlusAdsHandler> self = weak_from_this();
    // A fresh set on each call, held by the handler as a member; all callbacks are filled in
    // before it is passed to the client.
    m_Notices = std::make_shared<MediationBNotices>();
    m_Notices->loaded = ToMain(self, members.loaded);
    m_Notices->loadFailed = ToMain(self, members.loadFailed);
    m_Notices->impression = ToMain(self, members.impression);
    m_Notices->clicked = ToMain(self, members.clicked);
    m_Notices->closed = ToMain(self, members.closed);
    m_Notices->reward = ToMain(self, members.reward);
    m_Notices->showFailed = ToMain(self, members.showFailed);
    m_Notices->oneLayerLoadFailed = ToMain(self, members.oneLayerLoadFailed);
    // Subscribes by format, with no unit id, so notices of other units may arrive too. That is why
    // each notice method checks the unit before doing anything.
    platform::MediationClientB::Subscribe(m_Format, m_Notices);
}

void TradPlusAdsHandler::LogInfo(const std::string& event, const TradPlusAdInfo& info) const {
    Log::i("[tamrel]:TradPlus-" + m_LogWord + " [" + event + "]    adUnitId:" + info.TpAdUnitId +
           "    AdSourceId:" + info.AdSourceId + "    NetworkName:" + info.AdSourceName +
           "    AdNetworkId:" + info.AdNetworkId + "    Ecpm:" + NumberText(info.Ecpm) +
           "    EcpmPrecision:" + info.EcpmPrecision + "    EcpmExact:" + NumberText(info.EcpmExact) +
           "    IsoCode:" + info.IsoCode + "    NetworkType:" + info.NetworkType);
}

void TradPlusAdsHandler::HubEvent(const std::string& stage, const std::any& label) const {
    // With the word "reward", for example, stage "_fill_tp" gives the event
    // "s_ads_reward_fill_tp".
    DataAnalysisMgr::CustomEvent("s_ads_" + m_Word + stage, label);
}

void TradPlusAdsHandler::SendEcpm(const TradPlusAdInfo& info) {
    // Sends the value as AdRevenueData::Reported gives it, the same form the event parameters use.
    EventSystem::S()->Send(SDKEventID::OnAdECPM,
                           engine::ObjectArray{AdRevenueData::Reported(info.SelectedEcpm())});
}

bool TradPlusAdsHandler::Loaded(const MediationBInfo& notice) {
    TradPlusAdInfo info(&notice);
    // False means the notice belongs to another unit and nothing was recorded, so a caller should
    // stop there too.
    if (!IsMine(info)) return false;
    LogInfo("Loaded", info);
    // The group data gets the selected value itself, not the Reported form that goes into the
    // events.
    AdsMgr::S()->UpdateGroupData(info.TpAdUnitId, info.SelectedEcpm());
    FirebaseMgr::S()->CustomEventWithStruct("w_ad_fill", FillParams(m_Type, info));
    HubEvent("_fill_tp");
    return true;
}

bool TradPlusAdsHandler::LoadFailed(const std::string& unitId) {
    // This notice carries only a unit id and no ad information, so it is compared directly.
    if (unitId != m_AdUnitId) return false;
    Log::i("[tamrel]:TradPlus-" + m_LogWord + " [LoadFailed]    adUnitId:" + unitId);
    DataAnalysisMgr::CustomEventDic("s_ads_" + m_Word + "_load_failed_tp",
                                    EventParams{{"type", m_Type}, {"ad_unitId", unitId}});
    // Runs last, after the failure has been logged and reported.
    AfterLoadFailed();
    return true;
}

bool TradPlusAdsHandler::Impression(const MediationBInfo& notice) {
    TradPlusAdInfo info(&notice);
    if (!IsMine(info)) return false;
    // Starts each impression unclicked, so a click from an earlier show does not count for this
    // one.
    m_IsClick = false;
    Displayed();
    LogInfo("Imp", info);
    // Built once so that the Firebase event and the two analytics events below carry identical
    // values.
    EventParams params = ImpressionParams(m_Type, info);
    FirebaseMgr::S()->CustomEventWithStruct("w_ad_imp", params);
    auto record = std::make_shared<AdRevenueData>();
    // eCPM is earnings per thousand impressions, so one impression earns a thousandth of it: 2.5
    // becomes 0.0025. With precision "exact" the exact value is divided instead of the plain one.
    record->revenue = info.SelectedEcpm() / 1000;
    record->networkName = info.AdSourceName;
    record->adUnitId = info.TpAdUnitId;
    record->adFormat = info.NetworkType;
    record->placement = info.AdSourceId;
    record->platformName = PlatformName;
    // The milestones add revenues up: an unknown one would lower their sums.
    if (record->IsRevenueKnown()) {
        TaichiMgr::S()->CustomEvent30(record->revenue);
        FirebaseMgr::S()->CustomEventWithTaichi30Revenue(record->revenue, info.AdSourceName,
                                                         info.NetworkType);
    }
    DataAnalysisMgr::CustomEventDic("s_ads_" + m_Word + "_imp_tp", params);
    DataAnalysisMgr::CustomEventDic("w_ad_imp", params);
    // Sent whether or not the revenue is known; only the milestone calls above are held back.
    DataAnalysisMgr::AdRevenue(record);
    HubEvent("_displayed_tp", DisplayedLabel());
    return true;
}

bool TradPlusAdsHandler::Clicked(const MediationBInfo& notice) {
    TradPlusAdInfo info(&notice);
    if (!IsMine(info)) return false;
    // Stays set until the next impression clears it.
    m_IsClick = true;
    LogInfo("Clicked", info);
    HubEvent("_displayed_click_tp");
    return true;
}

bool TradPlusAdsHandler::ShowFailed(const MediationBInfo& notice) {
    TradPlusAdInfo info(&notice);
    if (!IsMine(info)) return false;
    // Only logs here, under the word given at construction; true tells the caller that the failure
    // concerns this handler's unit.
    LogInfo(m_ShowFailedWord, info);
    return true;
}

}  // namespace Velorn
