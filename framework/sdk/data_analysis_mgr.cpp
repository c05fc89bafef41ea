/*
 * Passes analytics calls on to a list of back ends and makes sure that chosen events go out only
 * once. The static event methods wrap their arguments in a closure and give it to FanOut, which
 * either queues it or runs it through Deliver. InitSupportedAdapter fills the list from the
 * configuration, AddAdapter extends it by hand, and both then empty the queue through DeliverKept.
 * The once-only methods meet in SendOnce, which writes its mark from the delivery callback, so an
 * event that reached nobody can be raised again. The queue, the list and the marks are plain
 * members without locks.
 */
#include "framework/sdk/data_analysis_mgr.h"

#include "engine/core/exceptions.h"
#include "engine/core/resettable.h"
#include "engine/io/player_prefs.h"
#include "framework/ads/ad_revenue_data.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/core/extensions/custom_extensions.h"
#include "framework/core/log/log.h"
#include "framework/core/modules/type_registry.h"
#include "framework/core/time/timer.h"
#include "framework/core/time/timer_connection.h"
#include "framework/tables/sdk_config.h"
#include "framework/tables/td_purchase_table.h"
#include "framework/ui/ui_mgr.h"

namespace Velorn {

// The hub seen through the back-end contracts: every operation is the hub's own.
class DataAnalysisMgr::HubAdapter : public IDataAnalysisAdapter, public ISDKAdapter {
  public:
    // The stored hub serves only the quit and focus calls; the other forwarded operations go
    // through static methods and so reach the hub that S() returns. This object must not be put
    // into the hub's own back-end list: each event would come back to FanOut and be delivered to
    // it again without end.
    explicit HubAdapter(DataAnalysisMgr& hub) : m_Hub(hub) {}
    std::string Platform() const override { return ""; }
    int GetPriorityScore() override { throw engine::NotImplementedException(); }
    bool InitWithConfig(SDKConfig*, SDKAdapterConfig*) override { throw engine::NotImplementedException(); }
    void OnApplicationQuit() override { m_Hub.OnApplicationQuit(); }
    void OnApplicationFocus() override { m_Hub.OnApplicationFocus(); }
    void SetUserData(const EventObjectParams& dic) override { DataAnalysisMgr::SetUserData(dic); }
    void LevelBegin(const std::string& levelID) override { DataAnalysisMgr::LevelBegin(levelID); }
    void LevelComplate(const std::string& levelID) override { DataAnalysisMgr::LevelComplate(levelID); }
    void LevelFailed(const std::string& levelID, const std::string& reason) override {
        DataAnalysisMgr::LevelFailed(levelID, reason);
    }
    void CustomEvent(const std::string& eventID, const std::any& label) override {
        DataAnalysisMgr::CustomEvent(eventID, label);
    }
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                          const EventParams& dic) override {
        DataAnalysisMgr::CustomValueEvent(eventID, value, label, dic);
    }
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                          const EventObjectParams& dic) override {
        DataAnalysisMgr::CustomValueEvent(eventID, value, label, dic);
    }
    void CustomEventDurationStart(const std::string& eventID) override {
        DataAnalysisMgr::CustomEventDurationStart(eventID);
    }
    void CustomEventDuration(const std::string& eventID, int64_t duration) override {
        DataAnalysisMgr::CustomEventDuration(eventID, duration);
    }
    void CustomEventMapValue(const std::string& key, const std::string& value) override {
        DataAnalysisMgr::CustomEventMapValue(key, value);
    }
    void CustomEventMapSend(const std::string& eventID) override {
        DataAnalysisMgr::CustomEventMapSend(eventID);
    }
    void Pay(double cash, double coin) override { DataAnalysisMgr::Pay(cash, coin); }
    void AdRevenue(AdRevenueData* data) override {
        // The caller lends a raw pointer, but the event may wait in the queue long after this call
        // returns, so a copy with its own lifetime is passed on. Null is ignored.
        if (data) DataAnalysisMgr::AdRevenue(std::make_shared<AdRevenueData>(*data));
    }
    void SetUserLevel(int level) override { DataAnalysisMgr::SetUserLevel(level); }
    void CustomEventDic(const std::string& eventID, const EventParams& dic) override {
        DataAnalysisMgr::CustomEventDic(eventID, dic);
    }
    void CustomEventDic(const std::string& eventID, const EventObjectParams& dic) override {
        DataAnalysisMgr::CustomEventDic(eventID, dic);
    }
    void CheckRemoteConfig() override { DataAnalysisMgr::CheckRemoteConfig(); }
    void AddIgnoreEvent(const std::string& adapterClassName,
                        const std::vector<std::string>& eventIDs) override {
        DataAnalysisMgr::AddIgnoreEvent(adapterClassName, eventIDs);
    }
    void AddWhiteListEvent(const std::string& adapterClassName,
                           const std::vector<std::string>& eventIDs) override {
        DataAnalysisMgr::AddWhiteListEvent(adapterClassName, eventIDs);
    }

  private:
    DataAnalysisMgr& m_Hub;
};

namespace {

struct OpenUdidTag {};
// Returned by reference so that SetOpenUdidSource can replace the function which SetCommonData
// calls later. An empty function means that no source has been set.
std::function<std::string()>& OpenUdidSource() {
    return engine::Resettable<OpenUdidTag, std::function<std::string()>>();
}

}  // namespace

// Constructor and destructor are defined here, below HubAdapter, because the unique_ptr member
// needs the complete type to destroy it; the header only declares that class.
DataAnalysisMgr::DataAnalysisMgr() = default;
DataAnalysisMgr::~DataAnalysisMgr() = default;

// Start-up and life cycle.

void DataAnalysisMgr::Init() {
    if (UIMgr* ui = UIMgr::TryS()) ui->panelEventLogger(this);
    InitDataAnalysisEnv();
    Log::i("Init[DataAnalysisMgr]");
}

void DataAnalysisMgr::InitSupplement() {
    InitSupportedAdapter(SDKConfig::S());
    // Set once the pass has run, whatever its result: it is true even when the system is disabled
    // or every back end failed to register.
    m_IsAdapterInited = true;
    if (Timer* timer = Timer::TryS()) {
        // The repeating timer is held in its own member so that OnApplicationQuit can end it.
        m_AnalysisTimer =
            TimerConnection(timer->Post2Really(Run<int>(this, &DataAnalysisMgr::OnAnalysisTimeTick), 30, -1));
        Keep(TimerConnection(timer->Post2Really(Run<int>(this, &DataAnalysisMgr::OnRetentionTimer), 5)));
    }
}

void DataAnalysisMgr::OnRetentionTimer(int) {
    CheckRetention(false);
}

void DataAnalysisMgr::AddAdapter(std::shared_ptr<IDataAnalysisAdapter> adapter) {
    if (!adapter) return;
    // Kept in two lists: m_Adapters is rebuilt by every registration pass, and this one restores
    // the entry afterwards. Adding the same object twice makes it hear each event twice.
    m_AddedAdapters.push_back(adapter);
    m_Adapters.push_back(std::move(adapter));
    // A back end added before the first pass receives everything queued so far, and later events
    // go straight to it while it is in the list. Back ends registered afterwards do not hear those
    // events again.
    DeliverKept();
}

void DataAnalysisMgr::InitSupportedAdapter(SDKConfig* config) {
    // A further pass starts from nothing: back ends created from the configuration are dropped
    // here and created anew, not reused.
    m_Adapters.clear();
    DataAnalysisConfig& analysis = config->dataAnalysisConfig;
    if (!analysis.isEnable) {
        Log::w("DataAnalysis System Is Not Enable.");
    } else {
        bool hasUdid = false;
        for (const auto& entry : m_DicCommonData)
            hasUdid = hasUdid || entry.first == "open_udid";
        // Only fills a gap, so a value already given through SetCommonData stays. The next
        // SetCommonData replaces the whole list and with it this placeholder.
        if (!hasUdid) m_DicCommonData.emplace_back("open_udid", std::string("not_set"));
        SDKAdapterConfig* sections[] = {&analysis.thinkingDataConfig, &analysis.adjustConfig,
                                        &analysis.appsflyerConfig,    &analysis.facebookConfig,
                                        &analysis.talkingDataConfig,  &analysis.rangersConfig,
                                        &analysis.plexasdkConfig};
        // The order of the sections is the order of delivery, since Deliver walks the list from
        // the front.
        for (SDKAdapterConfig* section : sections)
            RegisterAdapter(config, section);
    }
    // A back end appended on its own is no section of the configuration: a pass keeps it.
    m_Adapters.insert(m_Adapters.end(), m_AddedAdapters.begin(), m_AddedAdapters.end());
    // From here on an empty list no longer means "wait". If the system is disabled and nothing was
    // added by hand, DeliverKept reports false for each queued event, which frees its once-only
    // key, and later events are not queued.
    m_RegistrationDone = true;
    DeliverKept();
}

void DataAnalysisMgr::RegisterAdapter(SDKConfig* config, SDKAdapterConfig* adapterConfig) {
    if (!adapterConfig->isEnable) return;
    std::string name(adapterConfig->adapterClassName());
    const TypeRegistry::TypeInfo* type = TypeRegistry::FindByFullName(name);
    if (!type) {
        Log::w("Not Support DataAnalysis:{0}", name);
        return;
    }
    std::shared_ptr<IDataAnalysisAdapter> adapter = type->CreateAs<IDataAnalysisAdapter>();
    // Cross-cast to the second interface of the same object: ISDKAdapter is needed to configure
    // it, IDataAnalysisAdapter to send events to it. A null adapter gives a null result here, so
    // one check below covers both failures.
    auto sdkAdapter = std::dynamic_pointer_cast<ISDKAdapter>(adapter);
    if (!adapter || !sdkAdapter) {
        Log::e("DataAnalysis Adapter Create Failed:{0}", name);
        return;
    }
    // The back end enters the list only after it accepted its configuration. On refusal the two
    // local pointers are the only ones held here and go when the method returns.
    if (sdkAdapter->InitWithConfig(config, adapterConfig)) {
        m_Adapters.push_back(adapter);
        Log::i("Success Register DataAnalysisAdapter:{0}", name);
    } else {
        Log::w("Failed Register DataAnalysisAdapter:{0}", name);
    }
}

void DataAnalysisMgr::OnApplicationQuit() {
    if (MonoSingleton::isApplicationQuit()) return;
    m_AnalysisTimer.Reset();
    for (size_t i = 0; i < m_Adapters.size(); ++i) {
        std::shared_ptr<IDataAnalysisAdapter> adapter = m_Adapters[i];
        adapter->OnApplicationQuit();
    }
}

void DataAnalysisMgr::OnApplicationFocus() {
    for (size_t i = 0; i < m_Adapters.size(); ++i) {
        std::shared_ptr<IDataAnalysisAdapter> adapter = m_Adapters[i];
        adapter->OnApplicationFocus();
    }
}

void DataAnalysisMgr::OnFocusChanges(int, const engine::ObjectArray& param) {
    // Only a true first argument continues; a missing one counts as false. The event is sent
    // before the back ends get their focus call.
    if (!engine::ArgOr<bool>(param, 0, false)) return;
    CustomEventWithAppsflyer("AppStart", std::string("hotLa"));
    OnApplicationFocus();
}

void DataAnalysisMgr::OnAnalysisTimeTick(int) {}

void DataAnalysisMgr::OnAnalysisTimeTickForEvent(int minutes) {
    for (int listed : m_AnalysisLifeFocusMinsList) {
        // The minute must match a listed value exactly: 5 sends "life_time_minute_5", while 4
        // sends nothing. The id is also the once-per-install key, so each listed minute is
        // reported at most once per install even if this is called again with the same number.
        if (listed == minutes) {
            CustomEventLifeCircleSingle("life_time_minute_" + std::to_string(minutes), "");
            return;
        }
    }
}

void DataAnalysisMgr::SetCommonData(const EventObjectParams& dic) {
    m_DicCommonData = dic;
    bool hasUdid = false;
    for (const auto& entry : m_DicCommonData)
        hasUdid = hasUdid || entry.first == "open_udid";
    if (!hasUdid) {
        const auto& source = OpenUdidSource();
        // The source is asked again on each call that brings no "open_udid" of its own; a value
        // supplied by the caller wins over it.
        m_DicCommonData.emplace_back("open_udid", source ? source() : std::string("not_set"));
    }
    SetUserData(m_DicCommonData);
}

void DataAnalysisMgr::SetOpenUdidSource(std::function<std::string()> source) {
    OpenUdidSource() = std::move(source);
}

void DataAnalysisMgr::OnDestroy() {
    // Cleared only if this hub is still the logger, so one installed later is left in place.
    // Without this the panel manager would keep a pointer to a destroyed object.
    if (UIMgr* ui = UIMgr::Existing(); ui && ui->panelEventLogger() == this) ui->panelEventLogger(nullptr);
}

IDataAnalysisAdapter& DataAnalysisMgr::asAdapter() {
    // Created on first use and owned by the hub, so the returned reference is valid only as long
    // as the hub lives.
    if (!m_HubAdapter) m_HubAdapter = std::make_unique<HubAdapter>(*this);
    return *m_HubAdapter;
}

ISDKAdapter& DataAnalysisMgr::asSDKAdapter() {
    asAdapter();
    return *m_HubAdapter;
}

// Fan-out.

bool DataAnalysisMgr::FanOut(bool withAttribution, const AdapterCall& call, const OnDelivered& delivered) {
    DataAnalysisMgr* hub = S();
    if (!hub) {
        if (delivered) delivered(false);
        return false;
    }
    // Both conditions are needed: a back end added by hand ends the waiting even before the first
    // pass, and a finished pass ends it even with an empty list.
    if (!hub->m_RegistrationDone && hub->m_Adapters.empty()) {
        if (hub->m_KeptEvents.size() >= kMaxKeptEvents) {
            if (!hub->m_WarnedKeptFull)
                Log::w("DataAnalysis: {0} events wait for the back ends already, later ones are dropped",
                       kMaxKeptEvents);
            // Never reset, so the warning is logged once per hub however many events are dropped.
            // With 512 events queued, the 513th is refused, and its callback hears false at once.
            hub->m_WarnedKeptFull = true;
            if (delivered) delivered(false);
            return false;
        }
        // True here means "queued", not "sent"; the callback runs later, from DeliverKept, with
        // the real outcome.
        hub->m_KeptEvents.push_back({withAttribution, call, delivered});
        return true;
    }
    return hub->Deliver(withAttribution, call, delivered);
}

bool DataAnalysisMgr::Deliver(bool withAttribution, const AdapterCall& call, const OnDelivered& delivered) {
    bool taken = false;
    // The list is read afresh at every step: a back end may change it while it handles the call.
    for (size_t i = 0; i < m_Adapters.size(); ++i) {
        // The shared pointer is copied so that the back end stays alive through its own call even
        // if that call empties or rebuilds the list.
        std::shared_ptr<IDataAnalysisAdapter> adapter = m_Adapters[i];
        if (!withAttribution && adapter->Platform() == kAttributionPlatform) continue;
        call(*adapter);
        // Reported once, right after the first back end was called, so a once-only mark already
        // stands when the second one runs. "Taken" means that a back end was called; the calls
        // return no result. If the attribution back end is the only one and is left out, the
        // answer is false.
        if (!taken && delivered) delivered(true);
        taken = true;
    }
    if (!taken && delivered) delivered(false);
    return taken;
}

void DataAnalysisMgr::DeliverKept() {
    // The queue is moved to a local first, so that events raised by a back end during delivery
    // cannot change the vector being walked. Each queued event gets its callback here, whether or
    // not anyone took it.
    std::vector<KeptEvent> kept = std::move(m_KeptEvents);
    m_KeptEvents.clear();
    for (const KeptEvent& event : kept)
        Deliver(event.withAttribution, event.call, event.delivered);
}

void DataAnalysisMgr::FanOutNow(const AdapterCall& call) {
    if (DataAnalysisMgr* hub = S()) hub->Deliver(true, call, nullptr);
}

void DataAnalysisMgr::LevelBegin(const std::string& levelID) {
    // Here and in the methods below, [=] copies the arguments into the closure, though they are
    // references. This is required because FanOut may keep the closure beyond the caller's
    // strings.
    FanOut(true, [=](IDataAnalysisAdapter& a) { a.LevelBegin(levelID); });
}

void DataAnalysisMgr::LevelComplate(const std::string& levelID) {
    FanOut(true, [=](IDataAnalysisAdapter& a) { a.LevelComplate(levelID); });
}

void DataAnalysisMgr::LevelFailed(const std::string& levelID, const std::string& reason) {
    FanOut(true, [=](IDataAnalysisAdapter& a) { a.LevelFailed(levelID, reason); });
}

void DataAnalysisMgr::CustomEvent(const std::string& eventID, const std::any& label) {
    FanOut(false, [=](IDataAnalysisAdapter& a) { a.CustomEvent(eventID, label); });
}

void DataAnalysisMgr::CustomEventWithAppsflyer(const std::string& eventID, const std::any& label) {
    FanOut(true, [=](IDataAnalysisAdapter& a) { a.CustomEvent(eventID, label); });
}

void DataAnalysisMgr::CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                       const EventParams& dic) {
    FanOut(true, [=](IDataAnalysisAdapter& a) { a.CustomValueEvent(eventID, value, label, dic); });
}

void DataAnalysisMgr::CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                       const EventObjectParams& dic) {
    FanOut(true, [=](IDataAnalysisAdapter& a) { a.CustomValueEvent(eventID, value, label, dic); });
}

void DataAnalysisMgr::CustomEventDic(const std::string& eventID, const EventParams& dic) {
    FanOut(true, [=](IDataAnalysisAdapter& a) { a.CustomEventDic(eventID, dic); });
}

void DataAnalysisMgr::CustomEventDic(const std::string& eventID, const EventObjectParams& dic) {
    FanOut(true, [=](IDataAnalysisAdapter& a) { a.CustomEventDic(eventID, dic); });
}

void DataAnalysisMgr::CustomEventDicWithoutAppsflyer(const std::string& eventID, const EventParams& dic) {
    FanOut(false, [=](IDataAnalysisAdapter& a) { a.CustomEventDic(eventID, dic); });
}

void DataAnalysisMgr::CustomEventDurationStart(const std::string& eventID) {
    FanOut(true, [=](IDataAnalysisAdapter& a) { a.CustomEventDurationStart(eventID); });
}

void DataAnalysisMgr::CustomEventDuration(const std::string& eventID, int64_t duration) {
    FanOut(true, [=](IDataAnalysisAdapter& a) { a.CustomEventDuration(eventID, duration); });
}

void DataAnalysisMgr::CustomEventMapValue(const std::string& key, const std::string& value) {
    FanOut(true, [=](IDataAnalysisAdapter& a) { a.CustomEventMapValue(key, value); });
}

void DataAnalysisMgr::CustomEventMapSend(const std::string& eventID) {
    FanOut(true, [=](IDataAnalysisAdapter& a) { a.CustomEventMapSend(eventID); });
}

void DataAnalysisMgr::Pay(double cash, double coin) {
    FanOut(true, [=](IDataAnalysisAdapter& a) { a.Pay(cash, coin); });
}

void DataAnalysisMgr::Pay(const TDPurchase& data) {
    Pay(static_cast<double>(data.price()), static_cast<double>(data.itemNum()));
}

void DataAnalysisMgr::AdRevenue(const std::shared_ptr<AdRevenueData>& data) {
    if (!data) return;
    // Checked before queuing, so an unknown revenue never takes up a place in the queue.
    if (!data->IsRevenueKnown()) {
        Log::w("AdRevenue: the revenue of an impression of {0} ({1}) is unknown, no back end hears it",
               data->platformName, data->networkName);
        return;
    }
    // Capturing the shared pointer keeps the record alive while the event waits. The record is
    // shared, not copied, so a change made before delivery is what the back ends see.
    FanOut(true, [data](IDataAnalysisAdapter& a) { a.AdRevenue(data.get()); });
}

void DataAnalysisMgr::SetUserData(const EventObjectParams& dic) {
    FanOut(true, [=](IDataAnalysisAdapter& a) { a.SetUserData(dic); });
}

void DataAnalysisMgr::SetUserLevel(int level) {
    FanOut(true, [=](IDataAnalysisAdapter& a) { a.SetUserLevel(level); });
}

void DataAnalysisMgr::CheckRemoteConfig() {
    FanOutNow([](IDataAnalysisAdapter& a) { a.CheckRemoteConfig(); });
}

void DataAnalysisMgr::AddIgnoreEvent(const std::string& adapterClassName,
                                     const std::vector<std::string>& eventIDs) {
    // Capturing by reference is enough here and in AddWhiteListEvent, because FanOutNow runs the
    // closure before it returns and never stores it.
    FanOutNow([&](IDataAnalysisAdapter& a) { a.AddIgnoreEvent(adapterClassName, eventIDs); });
}

void DataAnalysisMgr::AddWhiteListEvent(const std::string& adapterClassName,
                                        const std::vector<std::string>& eventIDs) {
    FanOutNow([&](IDataAnalysisAdapter& a) { a.AddWhiteListEvent(adapterClassName, eventIDs); });
}

// Once-only events.

bool DataAnalysisMgr::IsMarked(OnceScope scope, const std::string& key) const {
    switch (scope) {
        case OnceScope::Process:
            return m_SingleEventMap.contains(key);
        case OnceScope::Install:
            return engine::PlayerPrefs::GetInt(key, 0) > 0;
        // The default must be a number that is no install day. On the first day m_InstallDays is
        // 0, so a default of 0 would make an event never sent look as if it had already gone out.
        case OnceScope::InstallDay:
            return engine::PlayerPrefs::GetInt(key, -1) == m_InstallDays;
    }
    return false;
}

void DataAnalysisMgr::Mark(OnceScope scope, const std::string& key, int day) {
    switch (scope) {
        case OnceScope::Process:
            m_SingleEventMap.insert(key);
            break;
        case OnceScope::Install:
            engine::PlayerPrefs::SetInt(key, 1);
            break;
        case OnceScope::InstallDay:
            engine::PlayerPrefs::SetInt(key, day);
            engine::PlayerPrefs::Save();
            break;
    }
}

bool DataAnalysisMgr::SendOnce(OnceScope scope, const std::string& key, bool withAttribution,
                               const AdapterCall& call) {
    // The scope number keeps equal keys apart: "gift" waiting once per process is "0:gift", once
    // per install "1:gift" and once per install day "2:gift".
    std::string keptKey = std::to_string(static_cast<int>(scope)) + ":" + key;
    // A waiting event has no mark yet, so its key is checked too; otherwise raising it twice
    // before registration would queue it twice. Both cases answer true without sending.
    if (IsMarked(scope, key) || m_KeptOnceKeys.contains(keptKey)) return true;
    // The day is fixed when the event is raised. If it is raised on day 2 and delivered on day 3,
    // the mark stores 2, and the event can still go out for day 3.
    int day = m_InstallDays;
    if (!m_RegistrationDone && m_Adapters.empty()) {
        // The key must be inserted before FanOut: a full queue calls the callback at once, and its
        // erase would then find nothing, leaving the key behind to block the event for the rest of
        // the process.
        m_KeptOnceKeys.insert(keptKey);
        return FanOut(withAttribution, call, [this, scope, key, keptKey, day](bool taken) {
            m_KeptOnceKeys.erase(keptKey);
            if (taken) Mark(scope, key, day);
        });
    }
    return FanOut(withAttribution, call, [this, scope, key, day](bool taken) {
        if (taken) Mark(scope, key, day);
    });
}

bool DataAnalysisMgr::CustomEventSingleton(const std::string& eventID, const std::string& label) {
    // The label is part of the key, so one id can go out once for each different label. An empty
    // label is sent as an empty std::any, not as an empty string.
    std::string key = label.empty() ? eventID : eventID + label;
    std::any sent = label.empty() ? std::any() : std::any(label);
    return SendOnce(OnceScope::Process, key, true,
                    [=](IDataAnalysisAdapter& a) { a.CustomEvent(eventID, sent); });
}

bool DataAnalysisMgr::CustomEventLifeCircleSingle(const std::string& eventID, const std::string& label) {
    if (eventID.empty()) return false;
    std::any sent = label.empty() ? std::any() : std::any(label);
    // Unlike in CustomEventSingleton, the key is the id alone: after "tutorial" went out with
    // label "a", a call with label "b" answers true and sends nothing.
    return SendOnce(OnceScope::Install, eventID, true,
                    [=](IDataAnalysisAdapter& a) { a.CustomEvent(eventID, sent); });
}

bool DataAnalysisMgr::CustomEventDicLifeCircleSingle(const std::string& eventID, const EventParams& dic) {
    if (eventID.empty()) return false;
    return SendOnce(OnceScope::Install, eventID, true,
                    [=](IDataAnalysisAdapter& a) { a.CustomEventDic(eventID, dic); });
}

bool DataAnalysisMgr::CustomEventDailySingle(const std::string& eventID, const std::string& label, bool max) {
    std::string key = label.empty() ? eventID : eventID + label;
    // The date text is taken now, not at delivery, so a queued event carries the day on which it
    // was raised. It is not part of the key.
    std::any sent = DateLabel(label, max);
    return SendOnce(OnceScope::InstallDay, key, true,
                    [=](IDataAnalysisAdapter& a) { a.CustomEvent(eventID, sent); });
}

bool DataAnalysisMgr::CustomEventDailySingleDic(const std::string& eventID, const EventParams& dic) {
    return SendOnce(OnceScope::InstallDay, eventID, true,
                    [=](IDataAnalysisAdapter& a) { a.CustomEventDic(eventID, dic); });
}

void DataAnalysisMgr::CustomEventWithDate(const std::string& eventID, const std::string& label, bool max) {
    // Nothing is checked or marked here, so repeated calls on one day are all sent.
    CustomEventWithAppsflyer(eventID, DateLabel(label, max));
}

std::any DataAnalysisMgr::DateLabel(const std::string& label, bool max) const {
    const std::optional<std::string>& day = max ? m_InstallDaysStringMax : m_InstallDaysString;
    // Without a label the day text stands alone, or the result is empty if no text has been
    // computed. With one, the separator is always there: label "vip" and text "3" give "vip_3",
    // and a missing text gives "vip_".
    if (label.empty()) return day ? std::any(*day) : std::any();
    return std::any(Format("{0}_{1}", label, day.value_or("")));
}

}  // namespace Velorn
