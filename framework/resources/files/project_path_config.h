// ProjectPathConfig: the project path settings (where the application configuration, the user-
// interface root, the asset packages and their table lie), a built-in JSON asset read on first use
// of S(): "Resources/Config/ProjectConfig", else the default asset, else (with an error line) the
// built-in defaults below. A damaged asset is reported and treated as missing.
#pragma once
#include <memory>
#include <string>

#include "engine/assets/asset.h"

namespace Velorn {

class ProjectPathConfig : public engine::Asset {
  public:
    static constexpr const char* PROJECT_CONFIG_PATH = "Resources/Config/ProjectConfig";
    static constexpr const char* DEFAULT_PROJECT_CONFIG_PATH = "Resources/Config/DefaultProjectConfig";
    static constexpr const char* DEFAULT_APP_CONFIG_PATH = "Resources/Config/DefaultAppConfig";
    static constexpr const char* DEFAULT_TABLE_EXPORT_PATH = "StreamingAssets/config";

    std::string m_AppConfigPath = "Resources/Config/AppConfig";
    std::string m_UIRootPath = "Resources/UI/UIRoot";
    std::string m_ABRelativePath = "Assets/";
    std::string m_ExportABConfigFile = "asset_bindle_config.bin";
    std::string m_TableFolder = "config/";
    std::string m_BuildTxtDataWinShell = "table/output_txt.bat";
    std::string m_BuildLrgDataWinShell = "table/output_xc.bat";
    std::string m_BuildTxtDataLinuxShell = "table/output_txt.sh";
    std::string m_BuildTxtDataUnixShell = "table/output_txt_unix.sh";
    std::string m_BuildLrgDataLinuxShell = "table/output_xc.sh";
    std::string m_ProjectToolsFolder = "/../../../Tools/";
    std::string m_BuildCodeWinShell = "table/output_code.bat";
    std::string m_BuildCodeLinuxShell = "table/output_code.sh";

    static ProjectPathConfig* S();
    static void Reset();
    // The path without its first 10 characters (drops "Resources/").
    static std::string ResourcesPath2Path(const std::string& path);

    static std::string appConfigPath() { return S()->m_AppConfigPath; }
    static std::string uiRootPath() { return S()->m_UIRootPath; }
    static std::string tableFolder() { return S()->m_TableFolder; }
    static std::string abRelativePath() { return S()->m_ABRelativePath; }
    static std::string abConfigfileName() { return S()->m_ExportABConfigFile; }
    static std::string buildTxtDataWinShell() { return S()->m_BuildTxtDataWinShell; }
    static std::string buildLrgDataWinShell() { return S()->m_BuildLrgDataWinShell; }
    static std::string buildTxtDataLinuxShell() { return S()->m_BuildTxtDataLinuxShell; }
    static std::string buildTxtDataUnixShell() { return S()->m_BuildTxtDataUnixShell; }
    static std::string buildLrgDataLinuxShell() { return S()->m_BuildLrgDataLinuxShell; }
    static std::string buildCodeWinShell() { return S()->m_BuildCodeWinShell; }
    static std::string buildCodeLinuxShell() { return S()->m_BuildCodeLinuxShell; }
    static std::string projectToolsFolder();
    static std::string exportRootFolder() { return "StreamingAssets/" + S()->m_ABRelativePath; }
    static std::string absExportRootFolder();
    static std::string AssetBundleUrl2Name(const std::string& url);
    static std::string AssetBundleName2Url(const std::string& name);
    static std::string AssetBundleName2ExterUrl(const std::string& name);

    // The asset from JSON text; throws nlohmann::json::exception on damaged text.
    static std::shared_ptr<ProjectPathConfig> FromJson(const std::string& text);

  private:
    // The asset at a "Resources/" path, or nullptr when it is missing or (with an error line) damaged.
    static std::shared_ptr<ProjectPathConfig> LoadAsset(const std::string& path);
    // The engine asset the values were read from; Reset unloads it.
    std::shared_ptr<engine::Asset> m_Source;
};

}  // namespace Velorn
