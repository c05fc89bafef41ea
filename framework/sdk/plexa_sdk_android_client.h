// PlexaSDKAndroidClient: the publisher event SDK reached on the Java side, in the manager class
// "vantrel.forge.plexa.PlexaSDK". Without that class every call is skipped; failures the Java side
// raises reach the caller.
#pragma once
#include "framework/sdk/i_plexa_sdk_client.h"
#include "platform/android/java_bridge.h"

namespace PlexaSDK::Platforms {

class PlexaSDKAndroidClient : public IPlexaSDKClient {
  public:
    static constexpr const char* PlexaClass = "vantrel.forge.plexa.PlexaSDK";

    PlexaSDKAndroidClient();
    void Init(Velorn::PlexaSDKConfig* config) override;
    void SetWhitelist(const std::vector<std::string>& evtNames) override;
    void SetBlacklist(const std::vector<std::string>& evtNames) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void SetUserAppId(const std::string& userAppId) override;
    void ReportSignUpSuccess(const std::string& type) override;
    void ReportSignUpFailed(const std::string& type, const std::string& description) override;
    void ReportLogInSuccess(const std::string& type) override;
    void ReportLogInFailed(const std::string& type, const std::string& description) override;
    void ReportLogOutSuccess(const std::string& context) override;
    void ReportLogOutFailed(const std::string& description) override;
    void ReportUserADReward(const std::string& itemId, const std::string& itemType,
                            const std::string& description, const std::string& value) override;
    void ReportCustomEvent(const std::string& eventName, const EventValues* eventValues) override;
    void SetEventProperty(const std::string& key, const std::string& value) override;
    void RemoveEventProperty(const std::string& key) override;

  private:
    // The Java instance's builder chain, then "init"(context); nothing without the instance.
    void InitWithPlatforms(bool debug, bool af, bool umeng, bool facebook, bool firebase);
    // A static call on the manager class with the application context first.
    void CallWithContext(const std::string& method, platform::JavaArgs args);

    platform::JavaObject mPlexaMgrClass;
    platform::JavaObject mPlexaMgrInstance;
    platform::JavaObject mContext;
};

namespace Android {

class Utils {
  public:
    // A new "java.util.HashMap" holding the entries in order; null for a null map.
    static platform::JavaObject DictToMap(const EventValues* dictionary);
};

}  // namespace Android

}  // namespace PlexaSDK::Platforms
