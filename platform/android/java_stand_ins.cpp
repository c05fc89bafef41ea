#include "platform/android/java_stand_ins.h"

#include <memory>

#include "platform/android/java_bridge_fake.h"

namespace platform {

void InstallStandInJavaClasses() {
    using Fake = JavaBridgeFake;
    const char* plexa = "vantrel.forge.plexa.PlexaSDK";
    Fake::DefineClass(plexa);
    Fake::ScriptBuilder(plexa);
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
        return call.args.size() > 1 ? call.args[1] : JavaValue();
    });
    Fake::Script(appLog, "getAbSdkVersion", [](const Fake::Call&) -> JavaValue { return std::string("0"); });
    for (const char* builder : {"com.bytedance.applog.InitConfig", "org.json.JSONObject"}) {
        Fake::DefineClass(builder);
        Fake::ScriptBuilder(builder);
    }
    Fake::DefineClass("com.bytedance.applog.picker.Picker");
    Fake::DefineClass("java.util.HashMap");

    // The system share sheet and the maker's share and store helpers of the social manager.
    const char* intent = "android.content.Intent";
    Fake::DefineClass(intent);
    Fake::ScriptBuilder(intent);
    Fake::Script(intent, "createChooser",
                 [intent](const Fake::Call&) -> JavaValue { return JavaBridge::NewObject(intent); });
    Fake::DefineClass("com.quenby.share.AndroidShare");
    Fake::DefineClass("com.quenby.share.MarketHelper");
}

}  // namespace platform
