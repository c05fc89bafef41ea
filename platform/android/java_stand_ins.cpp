/*
 * Scripts the fake Java side so that calls through the bridge find these classes and get workable
 * answers. InstallStandInJavaClasses defines the outside SDK classes first, then the app's own
 * through InstallAppClasses. The answers are lambdas that run later, when a call arrives, so
 * whatever they use must outlive the installation. The referrer verdict can change between calls
 * and has its own lock, since the setter and the query may run on different threads.
 */
#include "platform/android/java_stand_ins.h"

#include <memory>
#include <mutex>

#include "engine/core/reset_hooks.h"
#include "engine/io/system_info.h"
#include "platform/android/app_java_classes.h"
#include "platform/android/java_bridge_fake.h"

namespace platform {
namespace {

struct ReferrerAnswer {
    std::mutex lock;
    std::optional<bool> isOrganic = true;
};
// Created on first use and never freed, so a late Java call still finds it. The reset hook puts
// the verdict back to organic.
ReferrerAnswer& Referrer() {
    static ReferrerAnswer* answer = [] {
        auto* a = new ReferrerAnswer();
        engine::ResetHooks::AddPersistent([a] {
            std::lock_guard lock(a->lock);
            a->isOrganic = true;
        });
        return a;
    }();
    return *answer;
}

void InstallAppClasses() {
    using Fake = JavaBridgeFake;
    namespace C = AppJavaClasses;
    Fake::DefineClass(C::MainActivity);
    Fake::Script(C::MainActivity, "GetOpenUdid",
                 [](const Fake::Call&) -> JavaValue { return engine::SystemInfo::deviceUniqueIdentifier(); });
    Fake::Script(C::MainActivity, "GetAndroidVersion", [](const Fake::Call&) -> JavaValue { return 30; });
    Fake::Script(C::MainActivity, "AfInitSuccess", [](const Fake::Call&) -> JavaValue { return true; });
    Fake::Script(C::MainActivity, "ApplovinMaxAdsLog", [](const Fake::Call&) -> JavaValue { return true; });

    Fake::DefineClass(C::InstallRefererHelper);
    Fake::Script(C::InstallRefererHelper, "initInstallReferer", [](const Fake::Call& call) -> JavaValue {
        std::optional<bool> verdict;
        {
            // The verdict is copied when the query arrives, so a later SetInstallReferrerAnswer
            // does not alter a callback already posted.
            std::lock_guard lock(Referrer().lock);
            verdict = Referrer().isOrganic;
        }
        // Without a verdict, or without a second argument to call back, the query ends here and no
        // callback follows.
        if (!verdict || call.args.size() < 2) return {};
        JavaObject proxy = JavaBridge::AsObject(call.args[1]);
        bool isOrganic = *verdict;
        Fake::PostFromJavaThread(
            [proxy, isOrganic] { Fake::CallProxy(proxy, "onReceiveRefererResult", {isOrganic}); });
        return {};
    });
    for (const char* helper : {C::AndroidShare, C::MarketHelper, C::SettingsSecure, C::OpenUDIDClient})
        Fake::DefineClass(helper);
    Fake::DefineClass(C::Intent);
    Fake::ScriptBuilder(C::Intent);
    // A static call has no target object to answer with, so the builder script cannot serve it; it
    // gets a new Intent.
    Fake::Script(C::Intent, "createChooser", [](const Fake::Call&) -> JavaValue {
        return JavaBridge::NewObject(AppJavaClasses::Intent);
    });
}

}  // namespace

void SetInstallReferrerAnswer(std::optional<bool> isOrganic) {
    std::lock_guard lock(Referrer().lock);
    Referrer().isOrganic = isOrganic;
}

void InstallStandInJavaClasses() {
    using Fake = JavaBridgeFake;
    const char* plexa = "vantrel.forge.plexa.PlexaSDK";
    Fake::DefineClass(plexa);
    Fake::ScriptBuilder(plexa);
    // Held by shared pointer so that copies of the script share one object: the first getInstance
    // makes it, and a second call answers the same one.
    auto instance = std::make_shared<JavaObject>();
    Fake::Script(plexa, "getInstance", [instance, plexa](const Fake::Call&) -> JavaValue {
        if (!*instance) *instance = JavaBridge::NewObject(plexa);
        return *instance;
    });
    // "init" ends the builder chain.
    Fake::Script(plexa, "init", [](const Fake::Call&) -> JavaValue { return {}; });

    const char* appLog = "com.bytedance.applog.AppLog";
    Fake::DefineClass(appLog);
    Fake::Script(appLog, "getAbConfig", [](const Fake::Call& call) -> JavaValue {
        // The second argument is the caller's default: a call with ("speed", 5) answers 5, and one
        // with just ("speed") answers an empty value.
        return call.args.size() > 1 ? call.args[1] : JavaValue();
    });
    Fake::Script(appLog, "getAbSdkVersion", [](const Fake::Call&) -> JavaValue { return std::string("0"); });
    for (const char* builder : {"com.bytedance.applog.InitConfig", "org.json.JSONObject"}) {
        Fake::DefineClass(builder);
        Fake::ScriptBuilder(builder);
    }
    Fake::DefineClass("com.bytedance.applog.picker.Picker");
    Fake::DefineClass("java.util.HashMap");
    InstallAppClasses();
}

}  // namespace platform
