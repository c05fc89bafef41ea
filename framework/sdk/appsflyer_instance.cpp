/*
 * Takes the attribution answers of AppsFlyer from whichever thread they arrive on and handles them
 * on the main thread. MainThreadReceiver copies each callback's text into a queued task, which
 * looks up the live AppsFlyerInstance and calls the method of the same name. A usable conversion
 * answer is compared with the status in PlayerPrefs, reported to analytics, announced through the
 * event system and finally timed against the stamp taken in Awake. A failed or unreadable answer
 * is announced as not handled.
 */
#include "framework/sdk/appsflyer_instance.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/main_thread_queue.h"
#include "engine/io/application.h"
#include "engine/io/player_prefs.h"
#include "framework/core/extensions/custom_extensions.h"
#include "framework/core/events/event_system.h"
#include "framework/core/extensions/helper.h"
#include "framework/core/log/log.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/core/format/text_case.h"
#include "framework/sdk/data_analysis_mgr.h"

namespace Velorn {
namespace {

using platform::AppsFlyerClient;

// Makes " Non-Organic " and "non-organic" compare equal, which the status tests below depend on.
std::string Normalised(std::string_view status) {
    return TextCase::ToLower(Helper::TrimWhiteSpace(status));
}

// Without a stored status this is empty, which matches neither "organic" nor "non-organic".
std::string StoredStatus() {
    return Normalised(engine::PlayerPrefs::GetString(AppsFlyerInstance::AttributionKey, ""));
}

// Parsing runs with exceptions off, so bad input yields a discarded value. That, and valid JSON
// such as an array or a number, is returned as null; callers only need to test is_object().
nlohmann::json ParseData(const std::string& text) {
    nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
    return data.is_object() ? data : nlohmann::json();
}

// A status that is a number or null is dumped as JSON text, since get<std::string>() would throw
// on it.
std::string StatusText(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// What the log may show of attribution data: its size and status, never its values (they may
// identify the person).
std::string Summary(const nlohmann::json& data, const std::string& text) {
    if (!data.is_object()) return Format("unreadable data of {0} characters", text.size());
    auto status = data.find("af_status");
    return Format("{0} entries, af_status {1}", data.size(),
                  status == data.end() ? "none" : StatusText(*status));
}

void SendConfFetched(bool handled) {
    EventSystem::S()->Send(SDKEventID::OnSDKConfFetched, engine::ObjectArray{handled});
}

}  // namespace

// Holds no pointer to the component, so the package may keep it longer than the component lives.
class AppsFlyerInstance::MainThreadReceiver : public platform::IAppsFlyerReceiver {
  public:
    void onConversionDataSuccess(const std::string& data) override {
        Post([data](AppsFlyerInstance& a) { a.onConversionDataSuccess(data); });
    }
    void onConversionDataFail(const std::string& error) override {
        Post([error](AppsFlyerInstance& a) { a.onConversionDataFail(error); });
    }
    void onAppOpenAttribution(const std::string& data) override {
        Post([data](AppsFlyerInstance& a) { a.onAppOpenAttribution(data); });
    }
    void onAppOpenAttributionFailure(const std::string& error) override {
        Post([error](AppsFlyerInstance& a) { a.onAppOpenAttributionFailure(error); });
    }
    void onOpenStoreLinkGenerated(const std::string& link) override {
        Post([link](AppsFlyerInstance& a) { a.onOpenStoreLinkGenerated(link); });
    }
    void onInviteLinkGenerated(const std::string& link) override {
        Post([link](AppsFlyerInstance& a) { a.onInviteLinkGenerated(link); });
    }
    void onInviteLinkGeneratedFailure(const std::string& error) override {
        Post([error](AppsFlyerInstance& a) { a.onInviteLinkGeneratedFailure(error); });
    }

  private:
    template <class F>
    static void Post(F handle) {
        // The task runs later, so the text is captured by value; the component is looked up when
        // the task runs, not when it is queued.
        engine::MainThreadQueue::Post([handle] {
            if (AppsFlyerInstance* instance = AppsFlyerInstance::Existing()) handle(*instance);
        });
    }
};

void AppsFlyerInstance::Awake() {
    SetAfAwakeTime();
}

// Created on first request; later calls share the same receiver.
std::shared_ptr<platform::IAppsFlyerReceiver> AppsFlyerInstance::receiver() {
    if (!m_Receiver) m_Receiver = std::make_shared<MainThreadReceiver>();
    return m_Receiver;
}

void AppsFlyerInstance::SetAfAwakeTime() {
    m_AfAwakeTimeString = CustomExtensions::GetTimeStamp();
}

// The first status is kept for good: a later, different one is logged and reported but not stored.
// With "organic" stored and "non-organic" arriving, IsNonOrganicUser() stays false.
void AppsFlyerInstance::onConversionDataSuccess(const std::string& conversionData) {
    nlohmann::json data = ParseData(conversionData);
    AppsFlyerClient::AFLog("didReceiveConversionData", Summary(data, conversionData));
    auto statusEntry = data.is_object() ? data.find("af_status") : data.end();
    // The object test comes first, so the entry is only examined when there is an object to hold
    // it.
    if (!data.is_object() || statusEntry == data.end()) {
        SendConfFetched(false);
        return;
    }
    std::string status = Normalised(StatusText(*statusEntry));
    try {
        std::string stored = engine::PlayerPrefs::GetString(AttributionKey, "");
        // An empty stored text counts as no status, so an answer whose status is blank leaves the
        // next one to be treated as the first.
        if (stored.empty()) {
            engine::PlayerPrefs::SetString(AttributionKey, status);
            DataAnalysisMgr::CustomEvent("AppsFlyerAttribute", status);
        } else if (stored != status) {
            Log::e("AppsFlyerTrackerCallbacks SaveAttr:{0}   CurrentAttr:{1}", stored, status);
            DataAnalysisMgr::CustomEvent("AppsFlyerTrackerExpection", status);
        }
        // The status is stored before this is sent, so listeners that ask IsNonOrganicUser()
        // already see the result.
        EventSystem::S()->Send(SDKEventID::OnSDKConfSuccFetched);
        SendConfFetched(true);
        CheckAfCallbackTime();
    } catch (const std::exception& e) {
        // A C++ failure carries no stack text: its message is the whole of it.
        Log::e("AppsFlyerTrackerCallbacks:{0}", e.what());
        SendConfFetched(false);
    }
}

void AppsFlyerInstance::onConversionDataFail(const std::string& error) {
    AppsFlyerClient::AFLog("didReceiveConversionDataWithError", error);
    SendConfFetched(false);
}

// Only logs the summary; nothing is stored or announced.
void AppsFlyerInstance::onAppOpenAttribution(const std::string& attributionData) {
    nlohmann::json data = ParseData(attributionData);
    AppsFlyerClient::AFLog("onAppOpenAttribution", Summary(data, attributionData));
}

void AppsFlyerInstance::onAppOpenAttributionFailure(const std::string& error) {
    AppsFlyerClient::AFLog("onAppOpenAttributionFailure", error);
}

void AppsFlyerInstance::onOpenStoreLinkGenerated(const std::string& link) {
    if (!IsStoreLink(link)) {
        Log::w(
            "onOpenStoreLinkGenerated: the link is not an https address of an app store, it is not opened");
        return;
    }
    engine::Application::OpenURL(link);
}

bool AppsFlyerInstance::IsNonOrganicUser() const {
    return StoredStatus() == "non-organic";
}

// Accepts only an exact host match, so a subdomain or a longer name that contains a store's host
// is refused. The scheme and host may be in any letter case; the scheme alone, with nothing after
// it, is refused.
bool AppsFlyerInstance::IsStoreLink(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size() || TextCase::ToLower(url.substr(0, scheme.size())) != scheme)
        return false;
    std::string_view rest = url.substr(scheme.size());
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // No user part and no port: the host alone decides.
    if (authority.find_first_of("@:\\") != std::string_view::npos) return false;
    // Rejects blanks and control characters anywhere in the address. The cast matters where char
    // is signed: bytes above 127 would otherwise be negative and be rejected too.
    if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; }))
        return false;
    std::string host = TextCase::ToLower(authority);
    return host == "play.google.com" || host == "apps.apple.com" || host == "itunes.apple.com";
}

void AppsFlyerInstance::CheckAfCallbackTime() {
    if (m_CheckedAfCallbackTime) return;
    // Set before the report, so the time is taken once per component, even when there is no hub to
    // receive it.
    m_CheckedAfCallbackTime = true;
    int64_t seconds = CustomExtensions::GetSecFromTimestamps(m_AfAwakeTimeString);
    // Three seconds with "organic" stored gives "organic_3"; every other status, an empty one
    // included, gives "nonOrganic_3".
    std::string pattern = StoredStatus() == "organic" ? "organic_{0}" : "nonOrganic_{0}";
    if (DataAnalysisMgr* hub = DataAnalysisMgr::TryS())
        hub->CustomEventLifeCircleSingle("c_appflyer_return_time", Format(pattern, seconds));
}

}  // namespace Velorn
