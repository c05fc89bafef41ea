/*
 * Carries the client's operations to the Java manager class through the bridge. The constructor
 * looks up the class and its instance, Init fetches the application context and runs the builder
 * chain on that instance, and the later operations are static calls on the class. CallWithContext
 * is the shared path for those that need the context; the two name lists go without it.
 */
#include "framework/sdk/plexa_sdk_android_client.h"

#include "framework/tables/sdk_config.h"

namespace PlexaSDK::Platforms {

using platform::JavaArgs;
using platform::JavaBridge;
using platform::JavaObject;

namespace {

// The comma goes before every name but the first: {"a","b","c"} gives "a,b,c", and an empty list
// gives an empty text.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i)
        text += (i ? "," : "") + names[i];
    return text;
}

}  // namespace

// Defined beside the Android client so that the interface header needs no Java bridge types.
std::unique_ptr<IPlexaSDKClient> ClientFactory::GetPlexaSDKClient() {
    return std::make_unique<PlexaSDKAndroidClient>();
}

// The result is a hash map, so the order of the entries is lost to a Java reader and a repeated
// key keeps its last value.
JavaObject Android::Utils::DictToMap(const EventValues* dictionary) {
    if (!dictionary) return JavaObject();
    JavaObject map = JavaBridge::NewObject("java.util.HashMap");
    for (const auto& [key, value] : *dictionary)
        JavaBridge::Call(map, "put", {key, value});
    return map;
}

// The instance is asked for only when the class was found; otherwise both members stay empty, and
// the checks on them turn later calls into no-ops.
PlexaSDKAndroidClient::PlexaSDKAndroidClient() : mPlexaMgrClass(JavaBridge::FindClass(PlexaClass)) {
    if (mPlexaMgrClass)
        mPlexaMgrInstance = JavaBridge::AsObject(JavaBridge::CallStatic(PlexaClass, "getInstance"));
}

void PlexaSDKAndroidClient::Init(Velorn::PlexaSDKConfig* config) {
    // Fetched before the chain because "init" takes it last, and kept because CallWithContext
    // needs it from then on. The application is used rather than the activity, as it lives as long
    // as the process.
    mContext = JavaBridge::AsObject(JavaBridge::Call(JavaBridge::CurrentActivity(), "getApplication"));
    // Only debug mode can be switched on from the configuration; the four other platforms are
    // passed as off.
    InitWithPlatforms(config && config->isDebugMode, false, false, false, false);
}

void PlexaSDKAndroidClient::InitWithPlatforms(bool debug, bool af, bool umeng, bool facebook, bool firebase) {
    if (!mPlexaMgrInstance) return;
    JavaObject builder = mPlexaMgrInstance;
    const std::pair<const char*, bool> steps[] = {{"enableDebugMode", debug},
                                                  {"enableAppsFlyer", af},
                                                  {"enableUmeng", umeng},
                                                  {"enableFacebook", facebook},
                                                  {"enableFireBase", firebase}};
    // Each step is called on the object the previous one returned, and a flag that is off is still
    // sent, as false. "init" then goes to the last object returned.
    for (const auto& [method, on] : steps)
        builder = JavaBridge::AsObject(JavaBridge::Call(builder, method, {on}));
    JavaBridge::Call(builder, "init", {mContext});
}

// The arguments are taken by value so that the context can be put in front without touching the
// caller's list: {key, value} becomes {context, key, value}.
void PlexaSDKAndroidClient::CallWithContext(const std::string& method, JavaArgs args) {
    if (!mPlexaMgrClass) return;
    args.insert(args.begin(), mContext);
    JavaBridge::CallStatic(PlexaClass, method, args);
}

void PlexaSDKAndroidClient::SetWhitelist(const std::vector<std::string>& evtNames) {
    if (mPlexaMgrClass) JavaBridge::CallStatic(PlexaClass, "setWhitelist", {Joined(evtNames)});
}

void PlexaSDKAndroidClient::SetBlacklist(const std::vector<std::string>& evtNames) {
    if (mPlexaMgrClass) JavaBridge::CallStatic(PlexaClass, "setBlacklist", {Joined(evtNames)});
}

void PlexaSDKAndroidClient::SetUserProperty(const std::string& key, const std::string& value) {
    CallWithContext("setUserProperty", {key, value});
}

void PlexaSDKAndroidClient::SetUserAppId(const std::string& userAppId) {
    CallWithContext("setUserAppId", {userAppId});
}

void PlexaSDKAndroidClient::ReportSignUpSuccess(const std::string& type) {
    CallWithContext("reportSignUpSuccess", {type});
}

void PlexaSDKAndroidClient::ReportSignUpFailed(const std::string& type, const std::string& description) {
    CallWithContext("reportSignUpFailed", {type, description});
}

void PlexaSDKAndroidClient::ReportLogInSuccess(const std::string& type) {
    CallWithContext("reportLogInSuccess", {type});
}

void PlexaSDKAndroidClient::ReportLogInFailed(const std::string& type, const std::string& description) {
    CallWithContext("reportLogInFailed", {type, description});
}

// The text passed in is not sent; the Java method gets the application context alone.
void PlexaSDKAndroidClient::ReportLogOutSuccess(const std::string&) {
    CallWithContext("reportLogOutSuccess", {});
}

void PlexaSDKAndroidClient::ReportLogOutFailed(const std::string& description) {
    CallWithContext("reportLogOutFailed", {description});
}

void PlexaSDKAndroidClient::ReportUserADReward(const std::string& itemId, const std::string& itemType,
                                               const std::string& description, const std::string& value) {
    CallWithContext("reportUserADReward", {itemId, itemType, description, value});
}

void PlexaSDKAndroidClient::ReportCustomEvent(const std::string& eventName, const EventValues* eventValues) {
    // CallWithContext checks the class too, but its arguments are built first; checking here
    // avoids creating a Java map for a call that would be skipped.
    if (!mPlexaMgrClass) return;
    CallWithContext("reportCustomEvent", {eventName, Android::Utils::DictToMap(eventValues)});
}

void PlexaSDKAndroidClient::SetEventProperty(const std::string& key, const std::string& value) {
    CallWithContext("setEventProperty", {key, value});
}

void PlexaSDKAndroidClient::RemoveEventProperty(const std::string& key) {
    CallWithContext("removeEventProperty", {key});
}

}  // namespace PlexaSDK::Platforms
