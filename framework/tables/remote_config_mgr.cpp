#include "framework/tables/remote_config_mgr.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "engine/core/exceptions.h"
#include "engine/io/application.h"
#include "engine/io/player_prefs.h"
#include "framework/core/extensions/custom_extensions.h"
#include "framework/core/extensions/helper.h"
#include "framework/core/log/log.h"
#include "framework/core/time/time_helper.h"
#include "framework/core/time/timer_connection.h"
#include "framework/resources/config/app_config.h"
#include "framework/resources/config/deploy_settings.h"
#include "framework/resources/download/download_url_policy.h"
#include "framework/resources/files/file_path.h"
#include "framework/resources/hotupdate/res_package_handler.h"
#include "framework/resources/loading/hot_update_res.h"
#include "framework/resources/loading/res_loader.h"
#include "framework/resources/loading/res_mgr.h"
#include "framework/tables/remote_config_hooks.h"
#include "framework/tables/sdk_config.h"
#include "framework/tables/table_hooks.h"
#include "framework/tables/table_mgr.h"
#include "framework/tables/td_ad_config_table.h"
#include "framework/tables/td_remote_config_table.h"

namespace Velorn {
namespace {

std::string Trim(const std::string& text) {
    size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return {};
    size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(start, end - start + 1);
}

}  // namespace

void RemoteConfigMgr::Init() {
    if (m_HasInit) return;
    m_HasInit = true;
    m_ResLoader = ResLoader::Allocate("RemoteConfig");
    m_CheckFuns = {[this] { UpdateConfigFiles(); }, [this] { WaitRemoteAdConfig(); }};
}

void RemoteConfigMgr::AddExtendConfig(const std::string& name) {
    m_ExtendConfigs.push_back(name);
}

void RemoteConfigMgr::StartChecker(const Run<>& listener) {
    Init();
    m_Listener = listener;
    AppConfig* config = AppConfig::S();
    if (config && config->isResUpdateActive()) {
        // The steps start over: a wait left from the run before would advance this one.
        m_CancleId.Reset();
        m_CheckIndex = -1;
        Advance();
    } else if (listener) {
        listener();
    }
    RemoteConfigHooks::CheckRemoteConfig();
}

void RemoteConfigMgr::Advance() {
    ++m_CheckIndex;
    if (m_CheckIndex >= 0 && m_CheckIndex < static_cast<int>(m_CheckFuns.size())) {
        m_CheckFuns[static_cast<size_t>(m_CheckIndex)]();
        return;
    }
    if (m_Listener) {
        Run<> listener = m_Listener;
        m_Listener = nullptr;
        listener();
    }
    Log::i("Config Update Finish.");
    RemoteConfigHooks::CheckRemoteConfig();
}

bool RemoteConfigMgr::IsRefreshDue() const {
    std::string stored = engine::PlayerPrefs::GetString(KEY_LAST_UPDATE_TIME, "");
    try {
        return TimeHelper::PassSecond(stored) > kRefreshSeconds;
    } catch (const engine::Exception&) {
        // Not a stamp this program wrote (not a number, or no date at all): as if the files were
        // never downloaded, instead of never again.
        Log::w("The stored time of the last configuration update is damaged: {0}", stored);
        return true;
    }
}

std::string RemoteConfigMgr::GetDownloadUrl(const std::string& fileName) {
    std::string base = DeploySettings::Get(DeploySettings::RemoteConfigUrl);
    SDKConfig* sdk = SDKConfig::S();
    std::string bundle = Trim(sdk ? sdk->bundleIDAndroid : std::string());
    std::string relative = "config/" + fileName;
    AppConfig* config = AppConfig::S();
    std::string version = config ? Trim(config->resUpdateVersion()) : std::string();
    if (version.empty()) return base + Format("/{0}/{1}", bundle, relative);
    return base + Format("/{0}/{1}/{2}", bundle, version, relative);
}

std::string RemoteConfigMgr::GetLocalPath(const std::string& fileName) const {
    return FilePath::persistentDataPath4Res() + m_RelativePath + fileName;
}

bool RemoteConfigMgr::CheckConfigFile(const std::string& raw) {
    return !raw.empty() && raw.starts_with("ID");
}

void RemoteConfigMgr::UpdateConfigFiles() {
    if (!IsRefreshDue()) {
        Advance();
        return;
    }
    std::vector<std::string> files{"app_config.txt", "remote_config.txt", "ad_config.txt"};
    files.insert(files.end(), m_ExtendConfigs.begin(), m_ExtendConfigs.end());
    bool allQueued = true;
    for (const std::string& file : files) {
        std::string resName = ResPackageHandler::AssetName2ResName(file);
        std::string url = GetDownloadUrl(file);
        if (!DownloadUrlPolicy::Check(url)) {
            allQueued = false;
            Log::w("Update Config Error:{0}", resName);
            continue;
        }
        m_ResLoader->Add2Load(resName, engine::Bind(this, &RemoteConfigMgr::OnConfigFileLoaded), true);
        if (auto res = ResMgr::S()->GetRes<HotUpdateRes>(resName))
            res->SetUpdateInfo(GetLocalPath(file), url, kExpectedFileSize,
                               OnDownloadValidCheck(&CheckConfigFile));
    }
    m_IsDownloadRemoteSuccess = allQueued;
    m_ResLoader->LoadAsync(engine::Bind(this, &RemoteConfigMgr::OnAllConfigFilesLoaded));
}

void RemoteConfigMgr::OnConfigFileLoaded(bool result, IRes* res) {
    if (result) {
        Log::i("Update Config Success:{0}", res->name());
    } else {
        m_IsDownloadRemoteSuccess = false;
        Log::w("Update Config Error:{0}", res->name());
    }
}

void RemoteConfigMgr::OnAllConfigFilesLoaded() {
    if (m_IsDownloadRemoteSuccess) {
        engine::PlayerPrefs::SetString(KEY_LAST_UPDATE_TIME,
                                       std::to_string(engine::WallClock::Now().Ticks()));
        std::vector<TDTableMetaData> tables{TDRemoteConfigTable::metaData(), TDAdConfigTable::metaData()};
        ResMgr::S()->PostIEnumerator(
            TableMgr::S()->ReadAll(std::move(tables), [] { TableHooks::ReInitAllAdData(); }));
    }
    Advance();
}

void RemoteConfigMgr::WaitRemoteAdConfig() {
    m_CancleId = TimerConnection(Timer::S()->Post2Scale(Run<int>([this](int tick) {
                                                            if (tick >= kAdConfigWaitTicks) Advance();
                                                        }),
                                                        kAdConfigWaitPeriod, kAdConfigWaitTicks));
}

void RemoteConfigMgr::OpenAppDownloadUrl(const std::shared_ptr<TDAppConfigTable::ConfigHandler>& data) {
    if (!data) return;
    std::string url = data->download_url();
    // The address comes with the downloaded configuration: one the download rule refuses (logged)
    // is not opened, and the store page stands in for it.
    if (!url.empty() && DownloadUrlPolicy::Check(url))
        engine::Application::OpenURL(url);
    else
        RemoteConfigHooks::OpenMarketDownloadPage(data->identifier);
}

bool RemoteConfigMgr::CheckAppHasNewVersion() {
    auto handler = TDAppConfigTable::GetConfigHandler(engine::Application::identifier());
    if (!handler) return false;
    std::string version = handler->version();
    return !version.empty() && CompareVersion(version, engine::Application::version()) > 0;
}

float RemoteConfigMgr::SafetyParseFloat(const std::string& value) {
    size_t dot = value.find('.');
    if (dot == std::string::npos) return CustomExtensions::Parse2Float(value);
    std::string rest = value.substr(dot);
    std::replace(rest.begin(), rest.end(), '.', '0');
    return CustomExtensions::Parse2Float(value.substr(0, dot) + "." + rest);
}

int RemoteConfigMgr::CompareVersion(const std::string& a, const std::string& b) {
    std::vector<std::string> left = Helper::String2ListString(Trim(a), ".");
    std::vector<std::string> right = Helper::String2ListString(Trim(b), ".");
    for (size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
        int64_t x = i < left.size() ? Helper::String2Int64(left[i]) : 0;
        int64_t y = i < right.size() ? Helper::String2Int64(right[i]) : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

}  // namespace Velorn
