#include "framework/resources/hotupdate/res_package_handler.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/main_thread_queue.h"
#include "framework/core/log/log.h"
#include "framework/core/format/string_format.h"
#include "framework/resources/packages/ab_unit_helper.h"
#include "framework/resources/packages/asset_data_table.h"
#include "framework/resources/saves/encrypt_util.h"
#include "framework/resources/files/file_path.h"
#include "framework/resources/loading/hot_update_res.h"
#include "framework/resources/files/path_helper.h"
#include "framework/resources/loading/res_loader.h"
#include "framework/resources/loading/res_mgr.h"
#include "framework/resources/hotupdate/res_package.h"
#include "framework/resources/hotupdate/res_update_record.h"
#include "framework/resources/download/www_downloader.h"
#include "framework/resources/hotupdate/zip_mgr.h"

namespace Velorn {
namespace {

namespace fs = std::filesystem;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The received bytes of a unit are used only when they are the file its table describes.
bool MatchesItsTable(const std::string& abName, int32_t fileSize, const std::string& md5,
                     const std::string& raw) {
    if (fileSize < 0 || raw.size() != static_cast<size_t>(fileSize)) {
        Log::e("Downloaded package {0} has {1} bytes, its table states {2}", abName, raw.size(), fileSize);
        return false;
    }
    if (!md5.empty() && Lower(EncryptUtil::Md532(raw)) != Lower(md5)) {
        Log::e("Downloaded package {0} does not have the md5 its table states ({1})", abName, md5);
        return false;
    }
    return true;
}

}  // namespace

ResPackageHandler::ResPackageHandler(std::shared_ptr<ResPackage> package) : m_Package(std::move(package)) {}

ResPackageHandler::~ResPackageHandler() {
    if (m_Loader) m_Loader->Recycle2Cache();
}

std::string ResPackageHandler::AssetName2ResName(const std::string& assetName) {
    return Format("HotUpdateRes:{0}", assetName);
}

std::string ResPackageHandler::currentUpdateFile() const {
    WWWDownloader* downloader = WWWDownloader::TryS();
    return downloader ? downloader->targetFile() : std::string();
}

// Loader and resource callbacks may come after the manager let go of this handler.
template <class F>
ResListener ResPackageHandler::Weak(F&& call) {
    std::weak_ptr<ResPackageHandler> weak = weak_from_this();
    return ResListener([weak, call = std::forward<F>(call)](bool result, IRes* res) {
        if (auto self = weak.lock()) call(*self, result, res);
    });
}

std::shared_ptr<ResLoader> ResPackageHandler::TakeLoader() {
    m_Loader = ResLoader::Allocate("ResPackageHolder");
    return m_Loader;
}

void ResPackageHandler::RecycleLoader() {
    std::shared_ptr<ResLoader> loader = std::move(m_Loader);
    m_Loader.reset();
    if (loader) loader->Recycle2Cache();
}

void ResPackageHandler::AddDownload(const std::string& resName, const std::string& localPath,
                                    const std::string& url, int fileSize, const ResListener& listener,
                                    const ABUnit* checkedUnit) {
    m_Loader->Add2Load(resName, listener, true);
    auto res = ResMgr::S()->GetRes<HotUpdateRes>(resName);
    if (!res) return;
    OnDownloadValidCheck check;
    if (checkedUnit) {
        check = OnDownloadValidCheck([name = checkedUnit->abName, size = checkedUnit->fileSize,
                                      md5 = checkedUnit->md5.value_or("")](const std::string& raw) {
            return MatchesItsTable(name, size, md5, raw);
        });
    }
    res->SetUpdateInfo(localPath, url, fileSize, check);
}

void ResPackageHandler::CheckUpdateList(const Listener& callBack) {
    if (m_Loader) {
        Log::w("Package Handler is Working.");
        return;
    }
    if (m_Record) m_Record->Close();
    m_Record = std::make_unique<ResUpdateRecord>(m_Package);
    m_Record->Load();
    m_Record->ModifyAssetDataTable(AssetDataTable::S());
    m_Record->Close();

    TakeLoader();
    m_CheckListener = callBack;
    std::string configFile = m_Package->configFile();
    AddDownload(AssetName2ResName(configFile), FilePath::persistentDownloadCachePath() + configFile,
                ResPackage::GetAssetUrl(configFile), kConfigFileSize,
                Weak([](ResPackageHandler& self, bool result, IRes*) { self.OnRemoteConfigLoaded(result); }),
                nullptr);
    m_Loader->LoadAsync();
}

void ResPackageHandler::OnRemoteConfigLoaded(bool result) {
    if (result) {
        AssetDataTable remote;
        try {
            remote.LoadPackageFromFile(FilePath::persistentDownloadCachePath() + m_Package->configFile());
        } catch (const std::exception& e) {
            Log::e(e);
        }
        ComputeNeedList(remote);
    } else {
        Log::e("Download remote abConfig File Failed.");
    }
    RecycleLoader();
    Listener listener = std::move(m_CheckListener);
    m_CheckListener = nullptr;
    if (listener) listener(this);
}

void ResPackageHandler::ComputeNeedList(const AssetDataTable& remote) {
    std::vector<ABUnit> need;
    for (const ABUnit* unit : ABUnitHelper::CalculateLateList(AssetDataTable::S(), &remote, true)) {
        // A name from the server becomes a local path: one that could leave the folder is refused.
        if (!PathHelper::IsSafeRelativePath(unit->abName)) {
            Log::e("Refused asset package name as a file path: {0}", unit->abName);
            continue;
        }
        need.push_back(*unit);
    }
    if (m_Package->m_UpdateBlackList) {
        for (const std::string& name : *m_Package->m_UpdateBlackList) {
            auto last =
                std::find_if(need.rbegin(), need.rend(), [&](const ABUnit& u) { return u.abName == name; });
            if (last != need.rend()) need.erase(std::next(last).base());
        }
    }
    m_NeedUpdateFileCount = static_cast<int>(need.size());
    m_NeedUpdateFileSize = 0;
    for (const ABUnit& unit : need)
        m_NeedUpdateFileSize += static_cast<float>(unit.fileSize);
    m_NeedUpdateFileList = std::move(need);
}

void ResPackageHandler::StartUpdate(const Listener& callBack) {
    if (!needUpdate()) {
        Log::i("No Update List For Update");
        if (callBack) callBack(this);
        return;
    }
    m_UpdateListener = callBack;
    m_AlreadyUpdateFileSize = 0;
    m_AlreadyUpdateFileCount = 0;
    m_RetryPass = 0;
    InnerStartUpdate(*m_NeedUpdateFileList);
}

void ResPackageHandler::InnerStartUpdate(const std::vector<ABUnit>& list) {
    if (list.empty()) return;
    if (m_Loader) {
        Log::w("Package Handler is Working.");
        return;
    }
    TakeLoader();
    m_UpdateUnitMap.clear();
    std::string resFolder = FilePath::persistentDataPath4Res();
    for (const ABUnit& unit : list) {
        std::string resName = AssetName2ResName(unit.abName);
        m_UpdateUnitMap[resName] = unit;
        std::string relative = m_Package->GetABLocalRelativePath(unit.abName);
        AddDownload(
            resName, resFolder + relative, ResPackage::GetAssetUrl(relative), unit.fileSize,
            Weak([](ResPackageHandler& self, bool result, IRes* res) { self.OnUnitLoaded(result, res); }),
            &unit);
    }
    std::weak_ptr<ResPackageHandler> weak = weak_from_this();
    m_Loader->LoadAsync(Run<>([weak] {
        if (auto self = weak.lock()) self->OnPassFinished();
    }));
}

void ResPackageHandler::OnUnitLoaded(bool result, IRes* res) {
    if (!res) return;
    auto it = m_UpdateUnitMap.find(res->name());
    if (it == m_UpdateUnitMap.end()) return;
    const ABUnit& unit = it->second;
    if (result) {
        m_AlreadyUpdateFileSize += static_cast<float>(unit.fileSize);
        ++m_AlreadyUpdateFileCount;
        if (!m_Record) m_Record = std::make_unique<ResUpdateRecord>(m_Package);
        m_Record->AddRecord(unit.abName, unit.md5.value_or(""), unit.fileSize, unit.buildTime);
    } else {
        Log::e("Update Res Failed:{0}", res->name());
        m_UpdateFailedList.push_back(unit);
    }
}

void ResPackageHandler::OnPassFinished() {
    if (!m_UpdateFailedList.empty()) {
        if (m_RetryPass >= kMaxRetryPass) {
            RecycleLoader();
            Log::e("Update of package {0} given up: {1} units still failed after {2} retries",
                   m_Package->packageName(), m_UpdateFailedList.size(), kMaxRetryPass);
            m_UpdateFailedList.clear();
            m_UpdateResult = false;
            // The record keeps what did arrive, for the next check.
            if (m_Record) m_Record->Close();
            Listener listener = std::move(m_UpdateListener);
            m_UpdateListener = nullptr;
            if (listener) listener(this);
            return;
        }
        ++m_RetryPass;
        // The next pass starts in the next frame: the failed resources are still telling their
        // listeners, and a resource added again from inside that would lose its new listeners.
        std::weak_ptr<ResPackageHandler> weak = weak_from_this();
        engine::MainThreadQueue::Post([weak] {
            if (auto self = weak.lock()) {
                self->RecycleLoader();
                self->RetryFailed();
            }
        });
        return;
    }
    FinishUpdate();
}

void ResPackageHandler::RetryFailed() {
    Log::w("## Try Start Update Failed Res.");
    // Taken before the pass starts: a unit that fails at once belongs to the new pass.
    std::vector<ABUnit> units = std::move(m_UpdateFailedList);
    m_UpdateFailedList.clear();
    InnerStartUpdate(units);
}

void ResPackageHandler::OnFailedStartTimeReach(int count) {
    RetryFailed();
}

void ResPackageHandler::FinishUpdate() {
    m_UpdateResult = m_Loader && m_Loader->IsAllResLoadSuccess();
    if (m_UpdateResult) {
        m_NeedUpdateFileList.reset();
        m_UpdateUnitMap.clear();
    }
    RecycleLoader();
    MoveConfigIntoUse();
    if (!m_Record) m_Record = std::make_unique<ResUpdateRecord>(m_Package);
    m_Record->Delete();
    Listener listener = std::move(m_UpdateListener);
    m_UpdateListener = nullptr;
    if (listener) listener(this);
}

void ResPackageHandler::MoveConfigIntoUse() {
    std::string configFile = m_Package->configFile();
    fs::path target = FilePath::persistentDataPath4Res() + configFile;
    fs::path source = FilePath::persistentDownloadCachePath() + configFile;
    std::error_code ec;
    if (fs::exists(target, ec)) fs::remove(target, ec);
    // A package whose units all live in other folders has no folder of its own yet.
    fs::create_directories(target.parent_path(), ec);
    fs::rename(source, target, ec);
    if (ec) Log::e("Could not move {0} to {1}: {2}", source.string(), target.string(), ec.message());
}

void ResPackageHandler::DownloadPackage(const Listener& callback) {
    if (m_Loader) {
        Log::w("Package Handler is Working.");
        return;
    }
    TakeLoader();
    m_DownloadListener = callback;
    std::string local = FilePath::persistentDownloadCachePath() + m_Package->relativeLocalParentFolder() +
                        m_Package->zipFileName();
    AddDownload(AssetName2ResName(m_Package->packageName()), local, m_Package->zipUrl(), kPackageZipSize,
                Weak([](ResPackageHandler& self, bool, IRes*) {
                    self.RecycleLoader();
                    Listener listener = std::move(self.m_DownloadListener);
                    self.m_DownloadListener = nullptr;
                    if (listener) listener(&self);
                }),
                nullptr);
    m_Loader->LoadAsync();
}

void ResPackageHandler::UnZipPackage(const Listener& callback) {
    std::string zipFile = FilePath::persistentDownloadCachePath() + m_Package->relativeLocalParentFolder() +
                          m_Package->zipFileName();
    std::string folder = FilePath::persistentDataPath4Res() + m_Package->relativeLocalParentFolder();
    // The caller hears once the extraction ended, whatever its result (ZipMgr logs a failure).
    std::weak_ptr<ResPackageHandler> weak = weak_from_this();
    auto tell = [weak, callback] {
        if (auto self = weak.lock(); self && callback) callback(self.get());
    };
    ZipMgr::S()->UnZip(
        zipFile, folder, OnZipFinished([tell](const std::string&, const std::string&) { tell(); }),
        OnZipError([tell](const std::string&, const std::string&, const std::string&) { tell(); }), nullptr);
}

std::optional<std::vector<ABUnit>> ResPackageHandler::CalculateDeleteList(const AssetDataTable* local,
                                                                          const AssetDataTable* remote) {
    if (!local || !remote) return std::nullopt;
    if (remote->GetAllABUnit().empty()) return std::nullopt;
    std::vector<ABUnit> result;
    std::vector<ABUnit*> units = local->GetAllABUnit();
    for (size_t i = units.size(); i-- > 0;) {
        if (!remote->GetABUnit(units[i]->abName)) result.push_back(*units[i]);
    }
    return result;
}

void ResPackageHandler::Dump() const {
    if (!m_NeedUpdateFileList) {
        Log::i("Not Need 2 Update");
        return;
    }
    std::string text = "#Package:" + m_Package->packageName();
    for (const ABUnit& unit : *m_NeedUpdateFileList)
        text += "\n    :" + unit.ToString();
    Log::i(FormatArg(text));
}

}  // namespace Velorn
