/*
 * Settles whether the install is organic and records the verdict. GetInstallReferer starts the
 * Java query with a proxy object; the answer enters the proxy on the Java thread, crosses to the
 * main thread through the queue and reaches the manager's handler, which stores the text, reports
 * it and sends OnAFStatusFetched. SetOrganic takes a shorter path to the same state. Once either
 * has set m_Init, later answers from the helper are dropped.
 */
#include "framework/sdk/install_referrer_mgr.h"

#include "engine/core/main_thread_queue.h"
#include "engine/core/time.h"
#include "engine/io/player_prefs.h"
#include "framework/core/events/event_system.h"
#include "framework/core/log/log.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/core/format/string_format.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "platform/android/app_java_classes.h"

namespace Velorn {
namespace {

// Renaming the key would make known installs look new, and their attribution would be reported as
// a first one again.
constexpr const char* ATTR_KEY = "AppsFlyerAttr";

// These texts are stored and compared with the stored one at later starts, so changing either
// makes existing installs count as a mismatch.
const char* AttributionText(bool isOrganic) {
    return isOrganic ? "organic" : "non-organic";
}

}  // namespace

// The posted task holds only a weak reference: if the proxy is gone or was replaced before the
// queue runs, the answer is dropped. weak_from_this works only while a shared_ptr owns the proxy,
// as GetInstallReferer arranges.
void InstallResultAndroidProxy::onReceiveRefererResult(bool isOrganic) {
    std::weak_ptr<InstallResultAndroidProxy> self = weak_from_this();
    engine::MainThreadQueue::Post([self, isOrganic] {
        std::shared_ptr<InstallResultAndroidProxy> proxy = self.lock();
        if (proxy && proxy->OnReceiveRefererResult) proxy->OnReceiveRefererResult(proxy.get(), isOrganic);
    });
}

platform::JavaObject InstallResultAndroidProxy::javaObject() {
    if (!m_JavaObject) {
        // Captured weakly because the proxy holds the Java object; a strong capture in its
        // callback could keep the proxy alive through itself.
        std::weak_ptr<InstallResultAndroidProxy> self = weak_from_this();
        m_JavaObject = platform::JavaBridge::NewProxy(
            result_Interface_Name,
            [self](const std::string& method, const platform::JavaArgs& args) -> platform::JavaValue {
                std::shared_ptr<InstallResultAndroidProxy> proxy = self.lock();
                if (proxy && method == "onReceiveRefererResult" && !args.empty())
                    proxy->onReceiveRefererResult(platform::JavaBridge::AsBool(args[0]));
                return {};
            });
    }
    return m_JavaObject;
}

void InstallReferrerMgr::GetInstallReferer() {
    m_Proxy = std::make_shared<InstallResultAndroidProxy>();
    m_Proxy->OnReceiveRefererResult =
        InstallResultAndroidProxy::Handler(this, &InstallReferrerMgr::OnReceiveRefererResult);
    if (!m_ActivityObject) m_ActivityObject = platform::JavaBridge::CurrentActivity();
    if (!m_HelperClass)
        m_HelperClass = platform::JavaBridge::FindClass(platform::AppJavaClasses::InstallRefererHelper);
    // Without the helper no verdict comes and the install stays organic; the start goes on.
    try {
        platform::JavaBridge::CallStatic(platform::AppJavaClasses::InstallRefererHelper, "initInstallReferer",
                                         {m_ActivityObject, m_Proxy->javaObject()});
    } catch (const platform::JavaException& e) {
        Log::w("install referer query not started: {0}", std::string(e.what()));
    }
}

// The verdict is set before the try block, so a failure while storing or reporting leaves it in
// force, though OnAFStatusFetched is then not sent if the failure came first.
void InstallReferrerMgr::OnReceiveRefererResult(const void*, bool e) {
    if (m_Init) return;
    m_UserStatus = e;
    m_Init = true;
    try {
        std::string attribution = AttributionText(e);
        Log::i("install referer geted => " + BoolText(e) + attribution);
        std::string stored = engine::PlayerPrefs::GetString(ATTR_KEY, "");
        // No stored text means a first verdict, which is saved and reported. If "organic" is
        // stored and "non-organic" arrives, the stored text stays and the mismatch is logged and
        // reported, while m_UserStatus follows the new answer. Equal texts report nothing.
        if (stored.empty()) {
            engine::PlayerPrefs::SetString(ATTR_KEY, attribution);
            DataAnalysisMgr::CustomEvent("AppsFlyerAttribute", attribution);
            DataAnalysisMgr::CustomEventWithAppsflyer("g_attribute_get_time",
                                                      engine::Time::realtimeSinceStartup());
        } else if (stored != attribution) {
            Log::e("{0}", "AppsFlyerTrackerCallbacks SaveAttr:" + stored + "   CurrentAttr:" + attribution);
            DataAnalysisMgr::CustomEvent("AppsFlyerTrackerExpection", attribution);
        }
        EventSystem::S()->Send(SDKEventID::OnAFStatusFetched);
    } catch (const std::exception& ex) {
        Log::e("{0}", std::string(ex.what()));
    }
}

// There is no m_Init check here: the override replaces an earlier verdict and its stored text, and
// listeners get OnAFStatusFetched again.
void InstallReferrerMgr::SetOrganic(bool e) {
    m_UserStatus = e;
    m_Init = true;
    std::string attribution = AttributionText(e);
    Log::i("af set install referer geted => " + BoolText(e) + attribution);
    engine::PlayerPrefs::SetString(ATTR_KEY, attribution);
    DataAnalysisMgr::CustomEvent("AppsFlyerAttribute_firebase", attribution);
    EventSystem::S()->Send(SDKEventID::OnAFStatusFetched);
}

}  // namespace Velorn
