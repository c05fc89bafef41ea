// ResPackageHandler: checks and updates one asset package from the resource server: it downloads the
// package's current asset-bundle table, lists the units that are new or changed against the loaded
// table, downloads them in passes (each failed unit again in the next pass, a bounded number of
// times), records every finished unit, and moves the new table into the persistent resource folder.
// A downloaded unit is used only when its size and md5 are those its table states, and a unit whose
// name could leave the resource folder is never downloaded. While it holds a loader it is working.
// Held by a shared pointer (its callbacks hold it weakly), made by the hot update's manager; main
// thread only.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/events/run.h"
#include "framework/resources/packages/ab_unit.h"
#include "framework/resources/loading/i_res.h"

namespace Velorn {

class AssetDataTable;
class ResLoader;
class ResPackage;
class ResUpdateRecord;

class ResPackageHandler : public std::enable_shared_from_this<ResPackageHandler> {
  public:
    using Listener = Run<ResPackageHandler*>;
    // Passes that repeat the failed units of the pass before; then the update gives up.
    static constexpr int kMaxRetryPass = 3;
    // Expected sizes given to the downloader for files whose size no table states.
    static constexpr int kConfigFileSize = 1000;
    static constexpr int kPackageZipSize = 10000;

    explicit ResPackageHandler(std::shared_ptr<ResPackage> package);
    ~ResPackageHandler();

    // "HotUpdateRes:" + the asset name: the resource under which the factory makes a HotUpdateRes.
    static std::string AssetName2ResName(const std::string& assetName);

    bool updateResult() const { return m_UpdateResult; }
    const std::shared_ptr<ResPackage>& package() const { return m_Package; }
    bool needUpdate() const { return m_NeedUpdateFileList && !m_NeedUpdateFileList->empty(); }
    int needUpdateFileCount() const { return m_NeedUpdateFileCount; }
    int alreadyUpdateFileCount() const { return m_AlreadyUpdateFileCount; }
    float alreadyUpdateFileSize() const { return m_AlreadyUpdateFileSize; }
    float needUpdateFileSize() const { return m_NeedUpdateFileSize; }
    // The URL downloader's current target file.
    std::string currentUpdateFile() const;
    const std::optional<std::vector<ABUnit>>& needUpdateFileList() const { return m_NeedUpdateFileList; }
    bool isWorking() const { return m_Loader != nullptr; }

    // Downloads the remote table and computes the need list; `callBack` hears once.
    void CheckUpdateList(const Listener& callBack);
    // Downloads the need list; `callBack` hears once, after a pass without failure or when the
    // update gave up.
    void StartUpdate(const Listener& callBack);
    // The package as one zip file into the download folder; `callback` hears once.
    void DownloadPackage(const Listener& callback);
    // Extracts the downloaded zip file into the package's parent folder under the resource folder;
    // `callback` hears once when the extraction ended, whatever its result.
    void UnZipPackage(const Listener& callback);
    // The local units (last to first) that the remote table lacks; none when either table is
    // missing or the remote one has no units.
    static std::optional<std::vector<ABUnit>> CalculateDeleteList(const AssetDataTable* local,
                                                                  const AssetDataTable* remote);
    void Dump() const;
    // The retry step as a timer callback would run it; nothing schedules it.
    void OnFailedStartTimeReach(int count);

  private:
    std::shared_ptr<ResLoader> TakeLoader();
    void RecycleLoader();
    // Adds `resName` to the loader and gives its resource where and what to download.
    void AddDownload(const std::string& resName, const std::string& localPath, const std::string& url,
                     int fileSize, const ResListener& listener, const ABUnit* checkedUnit);
    void OnRemoteConfigLoaded(bool result);
    void ComputeNeedList(const AssetDataTable& remote);
    void InnerStartUpdate(const std::vector<ABUnit>& list);
    void OnUnitLoaded(bool result, IRes* res);
    void OnPassFinished();
    void RetryFailed();
    void FinishUpdate();
    void MoveConfigIntoUse();
    template <class F>
    ResListener Weak(F&& call);

    bool m_UpdateResult = false;
    std::shared_ptr<ResPackage> m_Package;
    std::optional<std::vector<ABUnit>> m_NeedUpdateFileList;
    std::unordered_map<std::string, ABUnit> m_UpdateUnitMap;
    std::shared_ptr<ResLoader> m_Loader;
    Listener m_CheckListener;
    Listener m_DownloadListener;
    Listener m_UpdateListener;
    std::unique_ptr<ResUpdateRecord> m_Record;
    std::vector<ABUnit> m_UpdateFailedList;
    float m_NeedUpdateFileSize = 0;
    int m_NeedUpdateFileCount = 0;
    float m_AlreadyUpdateFileSize = 0;
    int m_AlreadyUpdateFileCount = 0;
    // Passes of this update that repeated failed units.
    int m_RetryPass = 0;
};

}  // namespace Velorn
