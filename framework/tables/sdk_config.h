// SDKConfig: which outside services the application uses and with which identifiers and keys, a
// built-in JSON asset ("Resources/Config/SDKConfig") read through a resource loader on first use of
// S() and kept as a working copy. A missing (or damaged) asset is reported and every member keeps
// its default: services enabled, no identifiers, no keys. The analytics back ends' keys, ids and
// receiving address are deployment settings (DeploySettings, each block names its own), which S()
// puts over what the asset says; a new block holds none. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"

namespace Velorn {

// The settings every service block shares; each block names the adapter class that serves it.
class SDKAdapterConfig {
  public:
    virtual ~SDKAdapterConfig() = default;
    bool isEnable = true;
    bool isDebugMode = false;
    int priority = 1;
    virtual std::string_view adapterClassName() const { return ""; }
};

class ApplovinMaxConfig : public SDKAdapterConfig {
  public:
    static constexpr const char* SdkKeySetting = "applovinMaxSdkKey";
    // The application's key for mediation client A: a deployment setting, never in the asset.
    std::string sdk_key;
    std::string_view adapterClassName() const override { return "Velorn.ApplovinMaxAdsAdapter"; }
};
class TradPlusConfig : public SDKAdapterConfig {
  public:
    std::string sdk_key;
    std::string_view adapterClassName() const override { return "Velorn.TradPlusAdsAdapter"; }
};
class AppsflyerConfig : public SDKAdapterConfig {
  public:
    static constexpr const char* AppKeySetting = "appsflyerAppKey";
    std::string appKey;
    std::string_view adapterClassName() const override { return "Velorn.AppsflyerDataAdapter"; }
};
class AdjustConfig : public SDKAdapterConfig {
  public:
    static constexpr const char* AppTokenSetting = "adjustAppToken";
    std::string appToken;
    bool isSandbox = false;
    std::string_view adapterClassName() const override { return "Velorn.AdjustDataAdapter"; }
};
class FacebookDataConfig : public SDKAdapterConfig {
  public:
    std::string_view adapterClassName() const override { return "Velorn.FacebookDataAdapter"; }
};
class FirebaseDataConfig : public SDKAdapterConfig {
  public:
    std::string_view adapterClassName() const override { return "Velorn.FirebaseDataAdapter"; }
};
class TalkingDataConfig : public SDKAdapterConfig {
  public:
    static constexpr const char* AppIdSetting = "talkingDataAppId";
    std::string appId;
    std::string_view adapterClassName() const override { return "Velorn.TalkingDataAdapter"; }
};
class TTEvtConfig : public SDKAdapterConfig {
  public:
    std::string_view adapterClassName() const override { return "Velorn.TTEvtAdapter"; }
};
class RangersConfig : public SDKAdapterConfig {
  public:
    static constexpr const char* AppIdSetting = "rangersAppId";
    std::string appId;
    std::string channel;
    std::string_view adapterClassName() const override { return "Velorn.RangersAdapter"; }
};
class PlexaSDKConfig : public SDKAdapterConfig {
  public:
    static constexpr const char* AfAppKeySetting = "plexaAfAppKey";
    // The publisher's SDK reports to the attribution service itself (and is given the user id).
    bool enableAF = true;
    // The attribution developer key handed to the publisher's event SDK.
    std::string afAppKey;
    std::string_view adapterClassName() const override { return "Velorn.PlexaSDKAdapter"; }
};
class ThinkingDataConfig : public SDKAdapterConfig {
  public:
    static constexpr const char* AppIdSetting = "thinkingDataAppId";
    static constexpr const char* ServerUrlSetting = "thinkingDataServerUrl";
    std::string appId;
    // The analytics service's receiving address.
    std::string serverUrl;
    std::string_view adapterClassName() const override { return "Velorn.ThinkingDataAdapter"; }
};

struct DataAnalysisConfig {
    bool isEnable = true;
    AppsflyerConfig appsflyerConfig;
    AdjustConfig adjustConfig;
    FacebookDataConfig facebookConfig;
    TalkingDataConfig talkingDataConfig;
    RangersConfig rangersConfig;
    PlexaSDKConfig plexasdkConfig;
    ThinkingDataConfig thinkingDataConfig;
};

struct AdsConfig {
    bool isEnable = true;
    // The ad placement table is also fetched from the cloud.
    bool isRemote = false;
    ApplovinMaxConfig applovinMaxConfig;
    TradPlusConfig tradPlusConfig;
};

struct FBConfig {
    std::string appLinkAndroid;
    std::string appLinkiOS;
    std::string previewImageAndroid;
    std::string previewImageiOS;
    std::string shareLink;
};

struct SocialConfig {
    bool isEnable = true;
    FBConfig fbConfig;
};

struct PayAccountConfig {
    bool isEnable = true;
    std::string app_id;
};

struct AccountConfig {
    bool isEnable = true;
    PayAccountConfig payConfig;
};

struct FirebaseConfig {
    std::string description = "Ecpm_bonus_events";
    std::string remoteName = "Ecpm_bonus";
    std::string remoteInter = "-1|22|-1|-1";
};

class SDKConfig : public engine::Asset {
  public:
    static constexpr const char* AssetPath = "Resources/Config/SDKConfig";

    std::string bundleIDIos;
    std::string bundleIDAndroid;
    std::string iosAppID;
    std::string channelID;
    DataAnalysisConfig dataAnalysisConfig;
    AdsConfig adsConfig;
    SocialConfig socialConfig;
    AccountConfig accountConfig;
    FirebaseConfig firebaseConfig;

    static SDKConfig* S();
    // Test support: forget the working copy; the next S() reads the asset again.
    static void Reset();
    // The configuration from JSON text; members the text lacks keep their defaults. Throws
    // nlohmann::json::exception on damaged text.
    static std::shared_ptr<SDKConfig> FromJson(const std::string& text);

    const std::string& bundleID() const { return bundleIDAndroid; }
    // The deployment settings of the analytics keys, where set, replace the asset's values.
    void ApplyDeploySettings();
    void InitSDKConfig();
};

}  // namespace Velorn
