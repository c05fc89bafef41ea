/*
 * Builds the settings object for outside services and lays deployment settings over it. S()
 * returns the kept object or loads one, falls back to defaults when loading gives nothing, and
 * then calls ApplyDeploySettings. FromJson fills a fresh object block by block through Block and
 * ReadAdapter and applies no deployment settings, so its result alone is not the final
 * configuration. Reset empties the slot that S() reads.
 */
#include "framework/tables/sdk_config.h"

#include "engine/core/resettable.h"
#include "framework/resources/config/deploy_settings.h"
#include "framework/core/format/json_fields.h"
#include "framework/core/log/log.h"
#include "framework/tables/config_asset_loader.h"

namespace Velorn {
namespace {

using nlohmann::json;

// An absent key and a key set to null both give nullptr, so callers treat them alike. The pointer
// leads into j and is valid only while j lives unchanged.
const json* Block(const json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() || it->is_null() ? nullptr : &*it;
}

// Accepts the nullptr that Block gives and then leaves c untouched, so a missing block keeps
// isEnable true and priority 1.
void ReadAdapter(const json* j, SDKAdapterConfig& c) {
    if (!j) return;
    ReadField(*j, "isEnable", c.isEnable);
    ReadField(*j, "isDebugMode", c.isDebugMode);
    ReadField(*j, "priority", c.priority);
}

// Declared but never defined: it serves only as a template argument. S() and Reset() must use the
// same tag and pointer type to reach the same instance.
struct InstanceTag;

}  // namespace

std::shared_ptr<SDKConfig> SDKConfig::FromJson(const std::string& text) {
    json j = json::parse(text);
    // Text such as [1] parses but has no named members; it is refused with a json exception, as
    // unparsable text is.
    if (!j.is_object()) throw json::type_error::create(302, "the configuration is not an object", &j);
    auto c = std::make_shared<SDKConfig>();
    ReadField(j, "bundleIDIos", c->bundleIDIos);
    ReadField(j, "bundleIDAndroid", c->bundleIDAndroid);
    ReadField(j, "iosAppID", c->iosAppID);
    ReadField(j, "channelID", c->channelID);

    if (const json* d = Block(j, "dataAnalysisConfig")) {
        DataAnalysisConfig& da = c->dataAnalysisConfig;
        ReadField(*d, "isEnable", da.isEnable);
        const json* b = Block(*d, "appsflyerConfig");
        ReadAdapter(b, da.appsflyerConfig);
        // ReadAdapter copes with a null b by itself, but this line dereferences it, hence the
        // check. b is reused from service to service, so it must be reassigned before the next
        // block is read.
        if (b) ReadField(*b, "appKey", da.appsflyerConfig.appKey);
        b = Block(*d, "adjustConfig");
        ReadAdapter(b, da.adjustConfig);
        if (b) {
            ReadField(*b, "appToken", da.adjustConfig.appToken);
            ReadField(*b, "isSandbox", da.adjustConfig.isSandbox);
        }
        ReadAdapter(Block(*d, "facebookConfig"), da.facebookConfig);
        b = Block(*d, "talkingDataConfig");
        ReadAdapter(b, da.talkingDataConfig);
        if (b) ReadField(*b, "appId", da.talkingDataConfig.appId);
        b = Block(*d, "rangersConfig");
        ReadAdapter(b, da.rangersConfig);
        if (b) {
            ReadField(*b, "appId", da.rangersConfig.appId);
            ReadField(*b, "channel", da.rangersConfig.channel);
        }
        b = Block(*d, "plexasdkConfig");
        ReadAdapter(b, da.plexasdkConfig);
        if (b) {
            ReadField(*b, "enableAF", da.plexasdkConfig.enableAF);
            ReadField(*b, "afAppKey", da.plexasdkConfig.afAppKey);
        }
        b = Block(*d, "thinkingDataConfig");
        ReadAdapter(b, da.thinkingDataConfig);
        if (b) {
            ReadField(*b, "appId", da.thinkingDataConfig.appId);
            ReadField(*b, "serverUrl", da.thinkingDataConfig.serverUrl);
        }
    }
    if (const json* a = Block(j, "adsConfig")) {
        ReadField(*a, "isEnable", c->adsConfig.isEnable);
        ReadField(*a, "isRemote", c->adsConfig.isRemote);
        const json* b = Block(*a, "applovinMaxConfig");
        // Only the shared fields are read here. sdk_key is left to ApplyDeploySettings, so a key
        // for this block in the text has no effect.
        ReadAdapter(b, c->adsConfig.applovinMaxConfig);
        b = Block(*a, "tradPlusConfig");
        ReadAdapter(b, c->adsConfig.tradPlusConfig);
        if (b) ReadField(*b, "sdk_key", c->adsConfig.tradPlusConfig.sdk_key);
    }
    if (const json* s = Block(j, "socialConfig")) {
        ReadField(*s, "isEnable", c->socialConfig.isEnable);
        if (const json* fb = Block(*s, "fbConfig")) {
            FBConfig& f = c->socialConfig.fbConfig;
            ReadField(*fb, "appLinkAndroid", f.appLinkAndroid);
            ReadField(*fb, "appLinkiOS", f.appLinkiOS);
            ReadField(*fb, "previewImageAndroid", f.previewImageAndroid);
            ReadField(*fb, "previewImageiOS", f.previewImageiOS);
            ReadField(*fb, "shareLink", f.shareLink);
        }
    }
    if (const json* ac = Block(j, "accountConfig")) {
        ReadField(*ac, "isEnable", c->accountConfig.isEnable);
        if (const json* p = Block(*ac, "payConfig")) {
            ReadField(*p, "isEnable", c->accountConfig.payConfig.isEnable);
            ReadField(*p, "app_id", c->accountConfig.payConfig.app_id);
        }
    }
    if (const json* f = Block(j, "firebaseConfig")) {
        ReadField(*f, "description", c->firebaseConfig.description);
        ReadField(*f, "remoteName", c->firebaseConfig.remoteName);
        ReadField(*f, "remoteInter", c->firebaseConfig.remoteInter);
    }
    return c;
}

SDKConfig* SDKConfig::S() {
    std::shared_ptr<SDKConfig>& instance = engine::Resettable<InstanceTag, std::shared_ptr<SDKConfig>>();
    // A kept instance that reports itself destroyed counts as absent and is loaded again. The slot
    // owns the object, so a returned pointer must not be kept across Reset().
    if (instance && !instance->IsDestroyed()) return instance.get();
    instance = LoadConfigAsset<SDKConfig>("AppConfig", AssetPath);
    if (!instance) {
        Log::e("Not Find SDK Config, Will Use Default App Config.");
        // The default object is kept like a loaded one, so a failed load is not tried again on
        // each call.
        instance = std::make_shared<SDKConfig>();
    }
    instance->ApplyDeploySettings();
    return instance.get();
}

void SDKConfig::Reset() {
    engine::Resettable<InstanceTag, std::shared_ptr<SDKConfig>>().reset();
}

void SDKConfig::ApplyDeploySettings() {
    DataAnalysisConfig& d = dataAnalysisConfig;
    const std::pair<const char*, std::string*> settings[] = {
        {ThinkingDataConfig::AppIdSetting, &d.thinkingDataConfig.appId},
        {ThinkingDataConfig::ServerUrlSetting, &d.thinkingDataConfig.serverUrl},
        {AdjustConfig::AppTokenSetting, &d.adjustConfig.appToken},
        {AppsflyerConfig::AppKeySetting, &d.appsflyerConfig.appKey},
        {TalkingDataConfig::AppIdSetting, &d.talkingDataConfig.appId},
        {RangersConfig::AppIdSetting, &d.rangersConfig.appId},
        {PlexaSDKConfig::AfAppKeySetting, &d.plexasdkConfig.afAppKey},
        {ApplovinMaxConfig::SdkKeySetting, &adsConfig.applovinMaxConfig.sdk_key},
    };
    for (const auto& [name, field] : settings) {
        std::string value = DeploySettings::Get(name);
        // An empty setting keeps the asset's value: with appId "a" from the asset, a setting "b"
        // replaces it, while an unset one leaves "a".
        if (!value.empty()) *field = std::move(value);
    }
}

void SDKConfig::InitSDKConfig() {
    Log::i("Init[SDKConfig]");
}

}  // namespace Velorn
