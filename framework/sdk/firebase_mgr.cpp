/*
 * Starts Firebase in stages and hands its remote values to the ad, milestone and install managers.
 * Init subscribes, copies the defaults and starts a worker, which waits for the dependency check,
 * opens the gate for events and begins the fetch. FetchComplete then runs through the main-thread
 * queue, applies the values and tells the listeners. The two atomic flags cross the threads, while
 * the two remote flags are plain because FetchComplete writes them on the main thread. Events
 * logged before the gate opens are dropped, not queued.
 */
#include "framework/sdk/firebase_mgr.h"

#include <algorithm>
#include <cctype>

#include "engine/core/exceptions.h"
#include "engine/core/main_thread_queue.h"
#include "engine/io/player_prefs.h"
#include "framework/ads/ads_mgr.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/events/event_system.h"
#include "framework/core/extensions/helper.h"
#include "framework/core/log/log.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/sdk/account_mgr.h"
#include "framework/sdk/data_analysis_define.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/sdk/gg_mgr.h"
#include "framework/sdk/install_referrer_mgr.h"
#include "framework/sdk/taichi_mgr.h"
#include "framework/tables/sdk_config.h"
#include "platform/analytics/adjust_client.h"
#include "platform/android/app_java_classes.h"
#include "platform/android/java_bridge.h"
#include "platform/firebase/cloud_messaging.h"
#include "platform/firebase/remote_config.h"

namespace Velorn {
namespace {

using Service = platform::RemoteConfig;

// A key without a value reads as empty text, so callers cannot tell the two apart.
std::string Text(const std::string& key) {
    return Service::GetString(key).value_or("");
}

// A decimal integer as int.Parse reads it (blanks and a sign allowed); FormatException otherwise.
int ParseInt(const std::string& text) {
    // Read at 64 bits so that the range check can work: 2147483648 parses, exceeds INT32_MAX and
    // throws instead of wrapping to a negative number.
    std::optional<int64_t> value = Helper::TryParseInt64(text);
    if (!value || *value < INT32_MIN || *value > INT32_MAX) throw engine::FormatException();
    return static_cast<int>(*value);
}

// Runs on the main thread while the manager lives.
void OnMain(std::function<void(FirebaseMgr&)> action) {
    // The manager is looked up when the action runs, not when it is posted, so an action still
    // queued after the manager has gone does nothing.
    engine::MainThreadQueue::Post([action = std::move(action)] {
        if (FirebaseMgr* mgr = FirebaseMgr::Existing()) action(*mgr);
    });
}

std::vector<std::pair<std::string, Service::Default>> Defaults() {
    const FirebaseConfig& config = SDKConfig::S()->firebaseConfig;
    // The type of each default matters, because Registered finds it by key and type: a switch must
    // stay a bool and organic_set a long long. Texts are wrapped in std::string since a bare
    // literal could become a bool in the variant under older language rules.
    return {{"open_ads", true},
            {"open_ads_all", true},
            {"organic_set", 0LL},
            {"Taichi25_Top50Percent", std::string("id=32")},
            {"Taichi25_Top40Percent", std::string("id=46")},
            {"Taichi25_Top30Percent", std::string("id=65")},
            {"Taichi25_Top20Percent", std::string("id=96")},
            {"Taichi25_Top10Percent", std::string("id=162")},
            {"LevelEvents_Top40Percent", std::string("id=14")},
            {"LevelEvents_Top35Percent", std::string("id=16")},
            {"LevelEvents_Top30Percent", std::string("id=18")},
            {"RewardVideo_Top40Percent", std::string("id=1")},
            {"RewardVideo_Top35Percent", std::string("id=5")},
            {"RewardVideo_Top30Percent", std::string("id=6")},
            {"Max_TP_test", std::string("2")},
            {config.remoteName, std::string("a")},
            {"intervideo_config", config.remoteInter}};
}

}  // namespace

void AndroidFirebaseAdapter::AfInitSuccessEvent() {
    // A notice only: its failure must not stop the listeners of the fetch's completion.
    try {
        platform::JavaBridge::CallStatic(platform::AppJavaClasses::MainActivity, "AfInitSuccess",
                                         {platform::JavaBridge::CurrentActivity()});
    } catch (const platform::JavaException& e) {
        Log::w("AfInitSuccess: {0}", std::string(e.what()));
    }
}

void FirebaseMgr::Init() {
    m_Init.store(false, std::memory_order_release);
    m_Adapter = std::make_shared<AndroidFirebaseAdapter>();
    // Subscribed before the worker starts, because the fetch it begins ends in this very event.
    Keep(Listen(SDKEventID::OnSDKConfSuccFetched, OnEvent(this, &FirebaseMgr::OnSDKConfSuccFetched)));
    // Read here so that the worker never touches the configuration.
    m_Defaults = Defaults();
    auto check = Service::CheckAndFixDependenciesAsync();
    // Assigning over a joinable std::thread terminates the process, so a worker from an earlier
    // Init is joined first.
    if (m_Worker.joinable()) m_Worker.join();
    // The wait for the check happens in get() on the worker, so Init does not block on it.
    m_Worker = std::thread(
        [this, check = std::move(check)]() mutable { OnDependencies(static_cast<int>(check.get())); });
}

void FirebaseMgr::OnDestroy() {
    // The worker uses this object and its defaults, so it must end before they are destroyed. The
    // join can last as long as the dependency check.
    if (m_Worker.joinable()) m_Worker.join();
}

void FirebaseMgr::OnDependencies(int statusCode) {
    auto status = static_cast<Service::DependencyStatus>(statusCode);
    // On this path m_Init stays false, so the event methods keep doing nothing. The finish event
    // carries the status name here, whereas FetchComplete sends it without arguments.
    if (status != Service::DependencyStatus::Available) {
        std::string name(platform::EnumName(status));
        Log::e("Could not resolve all Firebase dependencies: {0}", name);
        // Those who wait for the remote configuration hear that it will not come.
        OnMain([name](FirebaseMgr&) {
            EventSystem::S()->Send(SDKEventID::OnFirebaseRemoteFinish, engine::ObjectArray{name});
        });
        return;
    }
    // Set before SetDefaultsAsync, which refuses to run without it. The login event is logged
    // directly, ahead of m_Init, so events from other threads that pass the isInit gate come after
    // it.
    m_App.store(true, std::memory_order_release);
    Log::i("Firebase init");
    Service::LogEvent("login");
    m_Init.store(true, std::memory_order_release);
    // An exception that left the thread function would terminate the process; a Max_TP_test that
    // is not an integer throws one.
    try {
        SetDefaultsAsync();
        InitCloudMsg();
    } catch (const std::exception&) {
    }
}

void FirebaseMgr::SetDefaultsAsync() {
    if (!m_App.load(std::memory_order_acquire)) {
        Log::e("Firebase init error!");
        return;
    }
    Service::SetDefaultsAsync(m_Defaults);
    FetchDataAsync();
    // These reads do not wait for the fetch just started, so they give the ad manager early
    // values. InitDataMgr sets the same two settings again when the fetch has ended.
    std::string spacing = Text("intervideo_config");
    OnMain([spacing](FirebaseMgr&) { AdsMgr::S()->InitRemoteInterCd(spacing); });
    int period = ParseInt(Text("Max_TP_test"));
    OnMain([period](FirebaseMgr&) { AdsMgr::S()->m_GroupWaitTick = period; });
}

void FirebaseMgr::FetchDataAsync() {
    Log::i("[tamrel] firebase Fetching data...");
    // The callback only posts, so FetchComplete runs on the main thread whichever thread the
    // service calls back on.
    Service::FetchAsync(0, [] { OnMain([](FirebaseMgr& mgr) { mgr.FetchComplete(); }); });
}

void FirebaseMgr::FetchComplete() {
    // Means that the fetch has ended, not that it succeeded. It must be set before the event
    // below, whose handler returns at once while it is false.
    m_RemoteFinish = true;
    Service::LastFetchStatus status = Service::lastFetchStatus();
    Log::i("remoteconfig " + std::string(platform::EnumName(status)));
    if (status == Service::LastFetchStatus::Failure) {
        Log::e("Firebase.RemoteConfig.LastFetchStatus.Failure");
    } else if (status == Service::LastFetchStatus::Success) {
        // Set before the send, because CustomABTestEvent, reached through that event, requires it.
        m_RemoteSuccess = true;
        EventSystem::S()->Send(SDKEventID::OnSDKConfSuccFetched);
    }
    // A value that cannot be parsed must not keep the finish event below from those who wait for
    // it.
    try {
        InitDataMgr();
    } catch (const std::exception&) {
    }
    // The activation is not awaited: the reads above must see the values active before it, so it
    // starts once they are done rather than racing them on the service's thread.
    if (status == Service::LastFetchStatus::Success) Service::FetchAndActivateAsync();
    // Sent whatever the status was, so a failed fetch also releases the listeners.
    EventSystem::S()->Send(SDKEventID::OnFirebaseRemoteFinish);
}

template <class T>
T FirebaseMgr::Registered(const std::string& key, std::optional<T> value) const {
    // If open_ads holds text that is no bool, the value is empty and the registered true is
    // returned. A plain T{} would be false, which InitDataMgr would turn into the no-ads mode. T{}
    // remains only for a key with no default of that type.
    if (value) return *value;
    // A value the service cannot read as its type must not switch anything for everybody.
    T fallback{};
    for (const auto& [name, registered] : m_Defaults)
        if (name == key && std::holds_alternative<T>(registered)) fallback = std::get<T>(registered);
    Log::w("[kx]:remote value {0} unreadable: \"{1}\"; its default {2} is kept", key, Text(key), fallback);
    return fallback;
}

void FirebaseMgr::InitDataMgr() {
    engine::ObjectArray taichi;
    for (const char* key : {"Taichi25_Top50Percent", "Taichi25_Top40Percent", "Taichi25_Top30Percent",
                            "Taichi25_Top20Percent", "Taichi25_Top10Percent"})
        taichi.push_back(Text(key));
    TaichiMgr::S()->Init25(taichi);
    // The order is a contract: GgMgr::Init takes the first half as level texts and the rest as
    // rewarded-video texts. Keep both groups equally long when adding keys.
    engine::ObjectArray gg;
    for (const char* key :
         {"LevelEvents_Top40Percent", "LevelEvents_Top35Percent", "LevelEvents_Top30Percent",
          "RewardVideo_Top40Percent", "RewardVideo_Top35Percent", "RewardVideo_Top30Percent"})
        gg.push_back(Text(key));
    GgMgr::S()->Init(gg);
    AdsMgr* ads = AdsMgr::S();
    ads->InitRemoteInterCd(Text("intervideo_config"));
    // Throws on a text that is not an integer; the settings below are then not applied, and
    // FetchComplete catches the exception.
    ads->m_GroupWaitTick = ParseInt(Text("Max_TP_test"));
    // The remote switch says that ads are open while the ad manager takes the no-ads mode, hence
    // the negation.
    ads->isRemoteOrNoAdsMode(!Registered<bool>("open_ads", Service::GetBool("open_ads")));
    ads->isRemoteAllNoAdsMode(!Registered<bool>("open_ads_all", Service::GetBool("open_ads_all")));
    long long organic = Registered<long long>("organic_set", Service::GetLong("organic_set"));
    // 0 leaves the attribution as it is, 1 forces organic, and another number such as 2 forces
    // non-organic.
    if (organic != 0) InstallReferrerMgr::S()->SetOrganic(organic == 1);
}

void FirebaseMgr::OnSDKConfSuccFetched(int, const engine::ObjectArray&) {
    // The event has an effect only once this manager's own fetch has ended.
    if (!m_RemoteFinish) return;
    AfInitSuccessEvent();
    CustomABTestEvent();
}

void FirebaseMgr::AfInitSuccessEvent() {
    const DataAnalysisConfig& analytics = SDKConfig::S()->dataAnalysisConfig;
    // Adjust wins when both services are enabled; its device id is then stored under the
    // appsflyer_device_id property.
    if (analytics.adjustConfig.isEnable) {
        Service::SetUserProperty("appsflyer_device_id", platform::AdjustClient::getAdid());
        Service::SetUserProperty("openudid", AccountMgr::S()->GetOpenUdid());
        Log::i("[tamrel] firebase set device_id");
    } else if (analytics.appsflyerConfig.isEnable) {
        if (m_Adapter) m_Adapter->AfInitSuccessEvent();
    }
}

void FirebaseMgr::CustomABTestEvent() {
    if (!isInit()) return;
    std::string attribution = Helper::TrimWhiteSpace(engine::PlayerPrefs::GetString("AppsFlyerAttr", ""));
    if (!m_RemoteFinish || !m_RemoteSuccess) return;
    // Lowercased after trimming, so " Organic " counts as organic. The unsigned char parameter
    // matters, as tolower is undefined for negative values.
    std::transform(attribution.begin(), attribution.end(), attribution.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // Organic installs are not reported. An attribution not stored yet is empty and passes as
    // non-organic.
    if (attribution == "organic") return;
    const FirebaseConfig& config = SDKConfig::S()->firebaseConfig;
    // The order of the entries is used below: index 0 is the description and index 1 the type.
    EventParams map{{"description", config.description}, {"type", Text(config.remoteName)}};
    // The key contains the remote name, so an experiment under a new name is reported once again.
    std::string onceKey = "ABTest" + config.remoteName;
    if (engine::PlayerPrefs::GetInt(onceKey, 0) != 0) return;
    DataAnalysisMgr::CustomEventDic("w_user_segment", map);
    Service::LogEvent("w_user_segment", {{"description", map[0].second}, {"type", map[1].second}});
    // Marked only after both sends, so an exception in either leaves the report to be tried again.
    engine::PlayerPrefs::SetInt(onceKey, 1);
}

bool FirebaseMgr::GetABTest() {
    // False until the fetch has ended, and false for the registered default "a". The comparison is
    // exact, so "B" does not count.
    return m_RemoteFinish && Text(SDKConfig::S()->firebaseConfig.remoteName) == "b";
}

void FirebaseMgr::InitCloudMsg() {
    // The handlers capture nothing and so do not depend on the manager's lifetime. The token
    // itself is kept out of the log.
    platform::CloudMessaging::SetHandlers(
        [](const std::string&) { Log::i("tamrel Received Registration Token"); },
        [](const std::string& from) { Log::i("tamrel Received a new message from: " + from); });
}

bool FirebaseMgr::InitWithConfig(SDKConfig*, SDKAdapterConfig*) {
    // This manager is started through Init; the adapter entry point throws.
    throw engine::NotImplementedException();
}

void FirebaseMgr::CustomEvent(const std::string& _event) {
    if (isInit()) Service::LogEvent(_event);
}

void FirebaseMgr::CustomEvent(const std::string& _event, const std::string& _key, double _value) {
    if (isInit()) Service::LogEvent(_event, {{_key, _value}});
}

void FirebaseMgr::CustomEvent(const std::string& _event, const std::string& _key, int _value) {
    if (isInit()) Service::LogEvent(_event, {{_key, _value}});
}

void FirebaseMgr::CustomEvent(const std::string& _event, const std::string& _key, const std::string& _value) {
    if (isInit()) Service::LogEvent(_event, {{_key, _value}});
}

void FirebaseMgr::CustomEventWithStruct(const std::string& _event,
                                        const std::vector<std::pair<std::string, std::string>>& _dic) {
    if (!isInit()) return;
    // Entries are assigned by key, so the last of several with the same name is the one sent.
    platform::SdkParams params = platform::SdkParams::object();
    for (const auto& [key, value] : _dic)
        params[key] = value;
    Service::LogEvent(_event, std::move(params));
}

void FirebaseMgr::CustomEventWithTaichi25(const std::string& _event, double _ecpm) {
    // The amount is labelled USD without conversion, so it must be in dollars.
    if (isInit()) Service::LogEvent(_event, {{"value", _ecpm}, {"currency", "USD"}});
}

void FirebaseMgr::CustomEventWithTaichi30(double _ecpm) {
    if (isInit())
        Service::LogEvent(DataAnalysisDefine::Total_Ads_Revenue_001, {{"value", _ecpm}, {"currency", "USD"}});
}

void FirebaseMgr::CustomEventWithTaichi30Revenue(double _rev, const std::string& adnetwork,
                                                 const std::string& adformat) {
    if (isInit())
        Service::LogEvent(
            "Ad_Impression_Revenue",
            {{"value", _rev}, {"currency", "USD"}, {"adNetwork", adnetwork}, {"adFormat", adformat}});
}

}  // namespace Velorn
