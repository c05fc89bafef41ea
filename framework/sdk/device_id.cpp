#include "framework/sdk/device_id.h"

#include <exception>

#include "engine/core/debug_log.h"
#include "engine/io/system_info.h"
#include "framework/core/log/log.h"
#include "platform/android/app_java_classes.h"
#include "platform/android/java_bridge.h"

namespace Velorn {
namespace {

using platform::JavaBridge;

}  // namespace

std::string DeviceID::GetAndroidID() {
    std::string id;
    try {
        platform::JavaObject resolver =
            JavaBridge::AsObject(JavaBridge::Call(JavaBridge::CurrentActivity(), "getContentResolver"));
        id = JavaBridge::AsString(JavaBridge::CallStatic(platform::AppJavaClasses::SettingsSecure,
                                                         "getString", {resolver, std::string("android_id")}));
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
        id.clear();
    }
    return id.empty() ? "android" : id;
}

std::string DeviceID::Get() {
    return GetAndroidID() + "_" + engine::SystemInfo::deviceUniqueIdentifier();
}

std::string DeviceInfo::GetOpenGL() {
    try {
        platform::JavaObject application =
            JavaBridge::AsObject(JavaBridge::Call(JavaBridge::CurrentActivity(), "getApplication"));
        platform::JavaObject manager = JavaBridge::AsObject(
            JavaBridge::Call(application, "getSystemService", {std::string("activity")}));
        platform::JavaObject info =
            JavaBridge::AsObject(JavaBridge::Call(manager, "getDeviceConfigurationInfo"));
        int version = JavaBridge::AsInt(JavaBridge::Call(info, "reqGlEsVersion"));
        return JavaBridge::AsString(JavaBridge::CallStatic("java.lang.Integer", "toString", {version, 16}));
    } catch (const std::exception& e) {
        Log::e("GetOpenGL, Exception: {0}", std::string(e.what()));
        return "0";
    }
}

std::string AndroidDeviceID::GetOpenUdid() {
    try {
        return JavaBridge::AsString(JavaBridge::CallStatic(platform::AppJavaClasses::OpenUDIDClient,
                                                           "getOpenUDID", {JavaBridge::CurrentActivity()}));
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
        return "";
    }
}

}  // namespace Velorn
