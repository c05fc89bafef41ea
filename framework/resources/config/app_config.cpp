#include "framework/resources/config/app_config.h"

#include "engine/core/reset_hooks.h"
#include "framework/core/format/json_fields.h"
#include "framework/resources/files/project_path_config.h"
#include "framework/resources/loading/res_loader.h"

namespace Velorn {
namespace {

std::shared_ptr<AppConfig>& Instance() {
    static auto* instance = [] {
        auto* p = new std::shared_ptr<AppConfig>();
        engine::ResetHooks::AddPersistent([p] { p->reset(); });
        return p;
    }();
    return *instance;
}

// A working copy of the asset at `path`, or nullptr when it is missing or (logged) damaged.
std::shared_ptr<AppConfig> LoadCopy(ResLoader& loader, const std::string& path) {
    auto text = loader.LoadSync<engine::TextAsset>(path);
    if (!text) return nullptr;
    try {
        auto config = AppConfig::FromJson(text->text());
        config->name(text->name());
        return config;
    } catch (const std::exception& e) {
        Log::e("Damaged App Config File:{0} {1}", path, e.what());
        return nullptr;
    }
}

}  // namespace

std::string_view EnumName(APP_MODE mode) {
    switch (mode) {
        case APP_MODE::DebugMode:
            return "DebugMode";
        case APP_MODE::TestMode:
            return "TestMode";
        case APP_MODE::ReleaseMode:
            return "ReleaseMode";
    }
    return "Unknown";
}

std::string_view EnumName(eServerMode mode) {
    return mode == eServerMode::kLocal ? "kLocal" : mode == eServerMode::kRemote ? "kRemote" : "Unknown";
}

std::shared_ptr<AppConfig> AppConfig::FromJson(const std::string& text) {
    nlohmann::json j = nlohmann::json::parse(text);
    if (!j.is_object())
        throw nlohmann::json::type_error::create(302, "the configuration is not an object", &j);
    auto c = std::make_shared<AppConfig>();
    ReadField(j, "m_ServerIp", c->m_ServerIp);
    ReadField(j, "m_ServerPort", c->m_ServerPort);
    ReadField(j, "m_ServerMode", c->m_ServerMode);
    ReadField(j, "m_AppMode", c->m_AppMode);
    if (auto it = j.find("m_DebugSetting"); it != j.end() && !it->is_null()) {
        ReadField(*it, "m_DumpPath", c->m_DebugSetting.m_DumpPath);
        ReadField(*it, "m_DumpToScreen", c->m_DebugSetting.m_DumpToScreen);
        ReadField(*it, "m_DumpToFile", c->m_DebugSetting.m_DumpToFile);
    }
    ReadField(j, "m_LogLevel", c->m_LogLevel);
    ReadField(j, "m_IsGuideActive", c->m_IsGuideActive);
    ReadField(j, "m_IsResUpdateActive", c->m_IsResUpdateActive);
    ReadField(j, "m_ResUpdateVersion", c->m_ResUpdateVersion);
    ReadField(j, "m_KesmoAppKey", c->m_KesmoAppKey);
    ReadField(j, "m_KesmoChannelID", c->m_KesmoChannelID);
    ReadField(j, "m_WebsocketUri", c->m_WebsocketUri);
    ReadField(j, "m_CloudUtl", c->m_CloudUtl);
    ReadField(j, "m_IsCloudLanguage", c->m_IsCloudLanguage);
    ReadField(j, "m_IsCloudCashout", c->m_IsCloudCashout);
    ReadField(j, "m_IsCloudLevel", c->m_IsCloudLevel);
    ReadField(j, "m_TestServerIp", c->m_TestServerIp);
    ReadField(j, "m_TestWebsocketUri", c->m_TestWebsocketUri);
    ReadField(j, "m_KvsServerIp", c->m_KvsServerIp);
    ReadField(j, "m_TestKvsServerIp", c->m_TestKvsServerIp);
    ReadField(j, "m_AppCode", c->m_AppCode);
    return c;
}

AppConfig* AppConfig::S() {
    std::shared_ptr<AppConfig>& instance = Instance();
    if (instance && !instance->IsDestroyed()) return instance.get();
    std::shared_ptr<ResLoader> loader = ResLoader::Allocate("AppConfig");
    std::shared_ptr<AppConfig> copy = LoadCopy(*loader, ProjectPathConfig::appConfigPath());
    if (!copy) {
        Log::w("Not Find App Config, Will Use Default App Config.");
        loader->ReleaseAllRes();
        copy = LoadCopy(*loader, ProjectPathConfig::DEFAULT_APP_CONFIG_PATH);
    }
    if (!copy) {
        // Callers never check for none, so the built-in defaults stand in for a missing asset.
        Log::e("Not Find Default App Config File!");
        copy = std::make_shared<AppConfig>();
        copy->name("DefaultAppConfig");
    }
    loader->Recycle2Cache();
    instance = copy;
    return instance.get();
}

void AppConfig::Reset() {
    Instance().reset();
}

void AppConfig::InitAppConfig() {
    Log::i("Init[AppConfig]");
    Log::Level(m_LogLevel);
}

}  // namespace Velorn
