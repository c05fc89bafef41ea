/*
 * Drives the Java event SDK through the bridge. The constructor fetches the activity and its
 * application, InitConf builds the configuration from them and starts the SDK, and from then on
 * mInited lets events, the user id and the A/B reads through.
 */
#include "framework/sdk/rangers_android_client.h"

#include "framework/sdk/analytics_values.h"

namespace Velorn {

using platform::JavaBridge;
using platform::JavaObject;
using platform::JavaValue;

RangersAndroidClient::RangersAndroidClient()
    : mRangersLogClass(JavaBridge::FindClass(AppLogClass)), mContext(JavaBridge::CurrentActivity()) {
    mApplication = JavaBridge::AsObject(JavaBridge::Call(mContext, "getApplication"));
}

void RangersAndroidClient::InitConf(const std::string& appId, const std::string& channel) {
    mRangersInitConf =
        JavaBridge::NewObject("com.bytedance.applog.InitConfig", {platform::JavaSecretText{appId}, channel});
    // Without a configuration object a first start ends here with mInited still false, so later
    // calls stay dropped.
    if (!mRangersInitConf) return;
    // Most of these setters hand back the configuration, and that result becomes the handle for
    // the next step; the result of setAbEnable is not taken, so the handle stays the one from
    // setPicker.
    mRangersInitConf = JavaBridge::AsObject(JavaBridge::Call(mRangersInitConf, "setUriConfig", {int32_t{1}}));
    JavaObject picker =
        JavaBridge::NewObject("com.bytedance.applog.picker.Picker", {mApplication, mRangersInitConf});
    mRangersInitConf = JavaBridge::AsObject(JavaBridge::Call(mRangersInitConf, "setPicker", {picker}));
    JavaBridge::Call(mRangersInitConf, "setAbEnable", {true});
    mRangersInitConf = JavaBridge::AsObject(JavaBridge::Call(mRangersInitConf, "setEnablePlay", {true}));
    mRangersInitConf = JavaBridge::AsObject(JavaBridge::Call(mRangersInitConf, "setAutoStart", {true}));
    JavaBridge::CallStatic(AppLogClass, "init", {mContext, mRangersInitConf});
    // Set last, so a failure raised by a step above leaves a first start marked as not done.
    mInited = true;
}

void RangersAndroidClient::SetUserId(const std::string& uuid) {
    if (mInited) JavaBridge::CallStatic(AppLogClass, "setUserUniqueID", {uuid});
}

void RangersAndroidClient::SendEvent(const std::string& label, const EventObjectParams* dictParams) {
    if (!mInited) return;
    if (!dictParams) {
        JavaBridge::CallStatic(AppLogClass, "onEventV3", {label});
        return;
    }
    JavaObject json = JavaBridge::NewObject("org.json.JSONObject");
    // JSONObject.put returns the object itself, so putOn and json name the same Java object, and
    // json holds the full set when it is sent.
    JavaObject putOn = json;
    for (const auto& [key, value] : *dictParams) {
        JavaValue javaValue;
        // The cast matches the exact type: int 3 goes as 3 and float 1.5f as the double 1.5, but a
        // double or a bool held in the value falls through to ObjectText and goes as text.
        if (const int* i = std::any_cast<int>(&value))
            javaValue = int32_t{*i};
        else if (const float* f = std::any_cast<float>(&value))
            javaValue = static_cast<double>(*f);
        else
            javaValue = ObjectText(value);
        // A key that occurs twice keeps its last value, since put replaces.
        putOn = JavaBridge::AsObject(JavaBridge::Call(putOn, "put", {key, javaValue}));
    }
    JavaBridge::CallStatic(AppLogClass, "onEventV3", {label, json});
}

int RangersAndroidClient::GetABIntValue(const std::string& key, int defaultVal) {
    if (!mInited) return defaultVal;
    return JavaBridge::AsInt(JavaBridge::CallStatic(AppLogClass, "getAbConfig", {key, int32_t{defaultVal}}));
}

std::string RangersAndroidClient::GetABStringValue(const std::string& key, const std::string& defaultVal) {
    if (!mInited) return defaultVal;
    return JavaBridge::AsString(JavaBridge::CallStatic(AppLogClass, "getAbConfig", {key, defaultVal}));
}

bool RangersAndroidClient::GetABBoolValue(const std::string& key, bool defaultVal) {
    if (!mInited) return defaultVal;
    return JavaBridge::AsBool(JavaBridge::CallStatic(AppLogClass, "getAbConfig", {key, defaultVal}));
}

std::optional<std::string> RangersAndroidClient::GetABVersion() {
    // No value means the SDK has not been started, which a caller can tell from an empty version
    // text.
    if (!mInited) return std::nullopt;
    return JavaBridge::AsString(JavaBridge::CallStatic(AppLogClass, "getAbSdkVersion"));
}

}  // namespace Velorn
