// RemoteConfigMgr: refreshes three tables after release from the configuration server: the
// application configuration ("app_config"), the remote values ("remote_config") and the ad
// placements ("ad_config"), at most once every 10800 seconds, into "config/" under the persistent
// "Res/" folder, where the table loader finds them before the shipped copies. When every file
// arrived, the remote values and the ad placements are read again and the ad manager rebuilds its
// placements; the application configuration takes effect at the next start. The checker runs its
// steps (the refresh, then a 9-second wait for the remote ad configuration) and then calls its
// listener once. The server's base address is the deployment setting "remoteConfigUrl"; files are
// fetched only from secure addresses (DownloadUrlPolicy). A plain singleton; main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/connection.h"
#include "framework/core/events/run.h"
#include "framework/core/singletons/singleton.h"
#include "framework/resources/loading/i_res.h"
#include "framework/tables/td_app_config_table.h"

namespace Velorn {

class ResLoader;

class RemoteConfigMgr : public TSingleton<RemoteConfigMgr> {
  public:
    // The local tick count (100 ns units since the start of year 1) of the last complete refresh.
    static constexpr const char* KEY_LAST_UPDATE_TIME = "k_lpt123";
    static constexpr int kRefreshSeconds = 10800;
    static constexpr int kExpectedFileSize = 1000;
    static constexpr float kAdConfigWaitPeriod = 3.0f;
    static constexpr int kAdConfigWaitTicks = 3;

    // Once: the loader and the steps.
    void Init();
    // A further file (name with extension) to download with the three.
    void AddExtendConfig(const std::string& name);
    // Runs the steps when the application configuration turns the refresh on, else calls the
    // listener at once.
    void StartChecker(const Run<>& listener);
    // Opens the store page of the application the row handler describes: its download address
    // when it has one that DownloadUrlPolicy allows, otherwise the market page of its identifier.
    void OpenAppDownloadUrl(const std::shared_ptr<TDAppConfigTable::ConfigHandler>& data);
    // Whether the application configuration table lists a newer version of this application.
    bool CheckAppHasNewVersion();
    // The text up to its first ".", then ".", then the rest with every "." turned into "0", as a
    // number: "1.2.3" gives 1.0203, "2.5" gives 2.05, "3" gives 3. FormatException for other text.
    static float SafetyParseFloat(const std::string& value);
    // Compares versions number by number ("1.10" is newer than "1.9"); missing parts count as 0.
    static int CompareVersion(const std::string& a, const std::string& b);

    // The address of one file of the "config/" folder on the configuration server.
    static std::string GetDownloadUrl(const std::string& fileName);
    // Where the downloaded copy of that file is kept.
    std::string GetLocalPath(const std::string& fileName) const;
    // A downloaded table is accepted when it is not empty and begins with "ID", its header line.
    static bool CheckConfigFile(const std::string& raw);

    int checkIndex() const { return m_CheckIndex; }
    bool isDownloadRemoteSuccess() const { return m_IsDownloadRemoteSuccess; }

  private:
    friend class TSingleton<RemoteConfigMgr>;
    RemoteConfigMgr() = default;

    void Advance();
    void UpdateConfigFiles();
    void WaitRemoteAdConfig();
    bool IsRefreshDue() const;
    void OnConfigFileLoaded(bool result, IRes* res);
    void OnAllConfigFilesLoaded();

    std::vector<std::function<void()>> m_CheckFuns;
    int m_CheckIndex = -1;
    std::string m_RelativePath = "config/";
    std::shared_ptr<ResLoader> m_ResLoader;
    Run<> m_Listener;
    std::vector<std::string> m_ExtendConfigs;
    bool m_HasInit = false;
    bool m_IsDownloadRemoteSuccess = true;
    // The waiting step's timer.
    engine::Connection m_CancleId;
};

}  // namespace Velorn
