#include "framework/resources/files/project_path_config.h"

#include "engine/assets/resources.h"
#include "engine/core/reset_hooks.h"
#include "engine/io/application.h"
#include "framework/core/format/json_fields.h"
#include "framework/core/log/log.h"
#include "framework/resources/files/file_path.h"

namespace Velorn {
namespace {

std::shared_ptr<ProjectPathConfig>& Instance() {
    static auto* instance = [] {
        auto* p = new std::shared_ptr<ProjectPathConfig>();
        engine::ResetHooks::AddPersistent([p] { p->reset(); });
        return p;
    }();
    return *instance;
}

}  // namespace

std::shared_ptr<ProjectPathConfig> ProjectPathConfig::LoadAsset(const std::string& path) {
    auto text = engine::Resources::Load<engine::TextAsset>(ProjectPathConfig::ResourcesPath2Path(path));
    if (!text) return nullptr;
    try {
        auto config = ProjectPathConfig::FromJson(text->text());
        config->name(text->name());
        config->m_Source = text;
        return config;
    } catch (const std::exception& e) {
        Log::e("Damaged Project Config File:{0} {1}", path, e.what());
        return nullptr;
    }
}

std::shared_ptr<ProjectPathConfig> ProjectPathConfig::FromJson(const std::string& text) {
    nlohmann::json j = nlohmann::json::parse(text);
    if (!j.is_object())
        throw nlohmann::json::type_error::create(302, "the configuration is not an object", &j);
    auto c = std::make_shared<ProjectPathConfig>();
    ReadField(j, "m_AppConfigPath", c->m_AppConfigPath);
    ReadField(j, "m_UIRootPath", c->m_UIRootPath);
    ReadField(j, "m_ABRelativePath", c->m_ABRelativePath);
    ReadField(j, "m_ExportABConfigFile", c->m_ExportABConfigFile);
    ReadField(j, "m_TableFolder", c->m_TableFolder);
    ReadField(j, "m_BuildTxtDataWinShell", c->m_BuildTxtDataWinShell);
    ReadField(j, "m_BuildLrgDataWinShell", c->m_BuildLrgDataWinShell);
    ReadField(j, "m_BuildTxtDataLinuxShell", c->m_BuildTxtDataLinuxShell);
    ReadField(j, "m_BuildTxtDataUnixShell", c->m_BuildTxtDataUnixShell);
    ReadField(j, "m_BuildLrgDataLinuxShell", c->m_BuildLrgDataLinuxShell);
    ReadField(j, "m_ProjectToolsFolder", c->m_ProjectToolsFolder);
    ReadField(j, "m_BuildCodeWinShell", c->m_BuildCodeWinShell);
    ReadField(j, "m_BuildCodeLinuxShell", c->m_BuildCodeLinuxShell);
    return c;
}

ProjectPathConfig* ProjectPathConfig::S() {
    std::shared_ptr<ProjectPathConfig>& instance = Instance();
    if (instance && !instance->IsDestroyed()) return instance.get();
    std::shared_ptr<ProjectPathConfig> loaded = LoadAsset(PROJECT_CONFIG_PATH);
    if (!loaded) {
        Log::w("Not Find Project Config File, Try Load Default Config.");
        loaded = LoadAsset(DEFAULT_PROJECT_CONFIG_PATH);
    }
    if (!loaded) {
        // Callers never check for none, so the built-in defaults stand in for a missing asset.
        Log::e("Not Find Default Project Config File!");
        loaded = std::make_shared<ProjectPathConfig>();
        loaded->name("DefaultProjectConfig");
    }
    instance = loaded;
    return instance.get();
}

void ProjectPathConfig::Reset() {
    std::shared_ptr<ProjectPathConfig>& instance = Instance();
    if (instance && instance->m_Source) engine::Resources::UnloadAsset(instance->m_Source.get());
    instance.reset();
}

std::string ProjectPathConfig::ResourcesPath2Path(const std::string& path) {
    return path.size() > 10 ? path.substr(10) : std::string();
}

std::string ProjectPathConfig::projectToolsFolder() {
    return engine::Application::dataPath() + S()->m_ProjectToolsFolder;
}

std::string ProjectPathConfig::absExportRootFolder() {
    return FilePath::streamingAssetsPath() + S()->m_ABRelativePath;
}

std::string ProjectPathConfig::AssetBundleUrl2Name(const std::string& url) {
    std::string prefix = FilePath::streamingAssetsPath() + S()->m_ABRelativePath;
    std::string result = url;
    if (prefix.empty()) return result;
    for (size_t at = result.find(prefix); at != std::string::npos; at = result.find(prefix, at))
        result.erase(at, prefix.size());
    return result;
}

std::string ProjectPathConfig::AssetBundleName2Url(const std::string& name) {
    return FilePath::GetResPathInPersistentOrStream(S()->m_ABRelativePath + name);
}

std::string ProjectPathConfig::AssetBundleName2ExterUrl(const std::string& name) {
    return FilePath::persistentDataPath4Res() + S()->m_ABRelativePath + name;
}

}  // namespace Velorn
