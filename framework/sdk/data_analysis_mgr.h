// DataAnalysisMgr: the analytics hub, a component singleton on "[SDK]/DataAnalysisMgr" for the whole
// process. Every event goes to the registered back ends in registration order (the attribution back
// end, platform "appsflyer", only on the paths that name it). Events raised before the first
// registration pass are kept (up to kMaxKeptEvents) and delivered, in order, when it has registered
// its back ends; after that pass an event with no back end to take it reaches nobody. Once-only
// events are marked as sent only when a back end took them. The hub also keeps the install-day clock
// (whole local calendar days since the first launch), the cold-start, retention and launch-count
// events, and the ready-made panel, publisher-taxonomy and key-behaviour events. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/connection.h"
#include "engine/core/date_time.h"
#include "engine/core/object_array.h"
#include "framework/core/singletons/singleton.h"
#include "framework/sdk/i_data_analysis_adapter.h"
#include "framework/sdk/i_sdk_adapter.h"
#include "framework/sdk/ostrel_evt_define.h"
#include "framework/ui/panel_enums.h"

namespace Velorn {

class SDKConfig;
class SDKAdapterConfig;
class TDPurchase;

class DataAnalysisMgr : public TMonoSingleton<DataAnalysisMgr>, public IPanelEventLogger {
  public:
    static constexpr const char* MonoSingletonPath = "[SDK]/DataAnalysisMgr";
    static constexpr const char* kAttributionPlatform = "appsflyer";
    static constexpr const char* KEY_APP_INSTALL_TIME = "key_install1027";
    static constexpr size_t kMaxKeptEvents = 512;

    DataAnalysisMgr();
    ~DataAnalysisMgr() override;

    // Start-up and life cycle.
    // Logger of the panel manager, install-day clock, cold start in 15 s, focus listener.
    void Init();
    // Registers the back ends of the SDK configuration, then runs the 30 s tick and checks the
    // retention 5 s later.
    void InitSupplement();
    // Appends a back end outside a registration pass (and delivers the kept events to it); later
    // passes keep it after their own.
    void AddAdapter(std::shared_ptr<IDataAnalysisAdapter> adapter);
    void InitSupportedAdapter(SDKConfig* config);
    void RegisterAdapter(SDKConfig* config, SDKAdapterConfig* adapterConfig);
    // Day-1 retention: the three retention events once, on the UTC calendar day after the first check.
    void CheckRetention(bool isPauseCheck);
    // Nothing once the application root has seen the quit; otherwise the tick ends and every back
    // end hears it.
    void OnApplicationQuit() override;
    void OnApplicationFocus();
    void OnFocusChanges(int key, const engine::ObjectArray& param);
    void OnAnalysisTimeTick(int tickCount);
    void OnAnalysisTimeTickForEvent(int minutes);
    // Replaces the common data (adding "open_udid" when missing) and sends them as user data.
    void SetCommonData(const EventObjectParams& dic);
    // Where "open_udid" comes from (the account manager sets it); "not_set" until then.
    static void SetOpenUdidSource(std::function<std::string()> source);

    bool isAdapterInited() const { return m_IsAdapterInited; }
    const EventObjectParams& dicCommonData() const { return m_DicCommonData; }
    int installDays() const { return m_InstallDays; }
    // Empty until computed (and after an unreadable install time).
    const std::optional<std::string>& installDaysString() const { return m_InstallDaysString; }
    const std::optional<std::string>& installDaysStringMax() const { return m_InstallDaysStringMax; }
    // Whole days from the install moment to today's local midnight (0 on the install day and the next).
    static int GetPassDay(engine::DateTime installMoment);

    // Fan-out: each reaches every back end in order (those without the attribution one say so).
    static void LevelBegin(const std::string& levelID);
    static void LevelComplate(const std::string& levelID);
    static void LevelFailed(const std::string& levelID, const std::string& reason);
    // Every back end except the attribution one.
    static void CustomEvent(const std::string& eventID, const std::any& label);
    static void CustomEventWithAppsflyer(const std::string& eventID, const std::any& label);
    static void CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                 const EventParams& dic);
    static void CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                 const EventObjectParams& dic);
    static void CustomEventDic(const std::string& eventID, const EventParams& dic);
    static void CustomEventDic(const std::string& eventID, const EventObjectParams& dic);
    static void CustomEventDicWithoutAppsflyer(const std::string& eventID, const EventParams& dic);
    static void CustomEventDurationStart(const std::string& eventID);
    static void CustomEventDuration(const std::string& eventID, int64_t duration);
    static void CustomEventMapValue(const std::string& key, const std::string& value);
    static void CustomEventMapSend(const std::string& eventID);
    static void Pay(double cash, double coin);
    static void Pay(const TDPurchase& data);
    // An unknown (negative) revenue reaches no back end: it is logged and dropped.
    static void AdRevenue(const std::shared_ptr<AdRevenueData>& data);
    static void SetUserData(const EventObjectParams& dic);
    static void SetUserLevel(int level);
    static void CheckRemoteConfig();
    static void AddIgnoreEvent(const std::string& adapterClassName, const std::vector<std::string>& eventIDs);
    static void AddWhiteListEvent(const std::string& adapterClassName,
                                  const std::vector<std::string>& eventIDs);

    // Once-only events (an empty label is none). Each answers whether the event went out now, went
    // out before, or waits for the registration.
    // Once per process, keyed by the id and the label.
    bool CustomEventSingleton(const std::string& eventID, const std::string& label);
    // Once per install: the preference int under the id becomes 1.
    bool CustomEventLifeCircleSingle(const std::string& eventID, const std::string& label);
    bool CustomEventDicLifeCircleSingle(const std::string& eventID, const EventParams& dic);
    // Once per install day: the preference int under the id (and label) holds the day number.
    bool CustomEventDailySingle(const std::string& eventID, const std::string& label, bool max);
    bool CustomEventDailySingleDic(const std::string& eventID, const EventParams& dic);
    // The label followed by "_" and the install-day text (capped at 30 when max).
    void CustomEventWithDate(const std::string& eventID, const std::string& label, bool max);

    // Panel events (the panel manager's logger).
    void LogPanelOpen(const std::string& name, PanelEventLogType eventType) override;
    void LogPanelClose(const std::string& name, PanelEventLogType eventType) override;

    // Publisher-taxonomy events.
    void OstrelEvt_Guide(int guideId, const std::string& type);
    void OstrelEvt_CheckIn(int day, const std::string& scene);
    void OstrelEvt_SignUp(const std::string& type, OstrelEvtDefine::CommonResultType result,
                          const std::string& description);
    void OstrelEvt_CoinAquired(const std::string& type, double value, const std::string& source);
    void OstrelEvt_CoinUsed(const std::string& type, double value);
    void OstrelEvt_LevelUp(int value, const std::string& source);
    void OstrelEvt_ToolAcquire(const std::string& type, const std::string& value, const std::string& source);
    void OstrelEvt_ToolUpdate(const std::string& type, const std::string& value);
    void OstrelEvt_ToolUse(const std::string& type, const std::string& value);
    void OstrelEvt_ToolSold(const std::string& type, const std::string& value);
    void OstrelEvt_FinishGameMatch();
    void OstrelEvt_StartPlay(const std::string& stageId);
    void OstrelEvt_EndPlay(const std::string& stageId, OstrelEvtDefine::GameResultType result, int time);
    void OstrelEvt_Task(int taskId, OstrelEvtDefine::GameResultType result, const std::string& des);
    void OstrelEvt_ADRewardSceneShow(const std::string& scene);
    void OstrelEvt_ADRewardRequest(const std::string& clickDesc);
    void OstrelEvt_PageView(const std::string& pageId);
    void OstrelEvt_PageItemClick(const std::string& pageId, const std::string& description,
                                 OstrelEvtDefine::PageClickType clickType, const std::string& target,
                                 const std::string& source);
    // Hands the user id to the attribution package (unless the publisher's SDK does that) and to the
    // publisher's SDK, then reports the login.
    void OstrelEvt_UserLogin(const std::string& userId, const std::string& type,
                             OstrelEvtDefine::CommonResultType resultType, const std::string& des);
    void OstrelEvt_UserLogout(const std::string& userId);
    void OstrelEvt_OpenShare();
    void OstrelEvt_StartShare();
    void OstrelEvt_WithdrawSuccess(const std::string& withdrawId, double value);
    void OstrelEvt_WithdrawFail(const std::string& withdrawId, const std::string& type,
                                const std::string& desc);
    void OstrelEvt_PurchaseRequest(const std::string& itemId, const std::string& orderId,
                                   const std::string& usdPrice);
    void OstrelEvt_PurchaseSuccess(const std::string& itemId, const std::string& orderId,
                                   const std::string& usdPrice);
    void OstrelEvt_PurchaseCancel(const std::string& itemId, const std::string& orderId,
                                  const std::string& usdPrice);
    void OstrelEvt_PurchaseFailed(const std::string& itemId, const std::string& orderId,
                                  const std::string& usdPrice, const std::string& desc);
    void OstrelEvt_FirstGetCoin();
    // "w_key_behavior1" ... "w_key_behavior11"; 3 is taken by the back office and any other index
    // names no event: both only logged.
    void CustomEvent_KeyBehavior(int keyIndex, const std::any& label);

    // The hub as one more back end (platform ""); its priority and its own configuration are not
    // supported.
    IDataAnalysisAdapter& asAdapter();
    ISDKAdapter& asSDKAdapter();

  protected:
    using engine::Component::OnApplicationFocus;
    void OnDestroy() override;

  private:
    using AdapterCall = std::function<void(IDataAnalysisAdapter&)>;
    using OnDelivered = std::function<void(bool taken)>;
    struct KeptEvent {
        bool withAttribution;
        AdapterCall call;
        OnDelivered delivered;
    };
    enum class OnceScope { Process, Install, InstallDay };
    class HubAdapter;

    // Calls every back end (less the attribution one unless withAttribution); before the first
    // registration pass the call is kept instead. `delivered` hears whether a back end took it.
    // True when a back end took it or it is kept.
    static bool FanOut(bool withAttribution, const AdapterCall& call, const OnDelivered& delivered = nullptr);
    // Calls that configure rather than report are never kept.
    static void FanOutNow(const AdapterCall& call);
    bool Deliver(bool withAttribution, const AdapterCall& call, const OnDelivered& delivered);
    void DeliverKept();
    bool SendOnce(OnceScope scope, const std::string& key, bool withAttribution, const AdapterCall& call);
    bool IsMarked(OnceScope scope, const std::string& key) const;
    void Mark(OnceScope scope, const std::string& key, int day);
    std::any DateLabel(const std::string& label, bool max) const;
    void SendParams(const std::string& eventID);

    void InitDataAnalysisEnv();
    void OnColdStart(int tick);
    void OnParseTimeError(int tick);
    void OnRetentionTimer(int tick);
    void CustomEventExtension();
    void RecordLogIn5Days(int days);
    void RecordLogOut7Days(int days);
    void RecordLog5In1Day(int counts);
    void RecordLogOnLineTimeDaily(int minutes);

    std::vector<std::shared_ptr<IDataAnalysisAdapter>> m_Adapters;
    // Those of m_Adapters appended by AddAdapter.
    std::vector<std::shared_ptr<IDataAnalysisAdapter>> m_AddedAdapters;
    std::set<std::string> m_SingleEventMap;
    EventObjectParams m_EvtParamDict;
    engine::Connection m_AnalysisTimer;
    std::vector<int> m_AnalysisLifeFocusMinsList{1, 2, 3, 5, 10, 20, 30, 60, 120};
    int m_InstallDays = 0;
    std::optional<std::string> m_InstallDaysString;
    std::optional<std::string> m_InstallDaysStringMax;
    bool m_IsAdapterInited = false;
    EventObjectParams m_DicCommonData;

    // The first registration pass ran: nothing is kept any more.
    bool m_RegistrationDone = false;
    std::vector<KeptEvent> m_KeptEvents;
    // Once-only events that wait among the kept ones, by scope and key.
    std::set<std::string> m_KeptOnceKeys;
    bool m_WarnedKeptFull = false;
    std::unique_ptr<HubAdapter> m_HubAdapter;
};

}  // namespace Velorn
