#include "framework/resources/loading/res_mgr.h"

#include <filesystem>

#include "engine/io/player_prefs.h"
#include "framework/core/log/log.h"
#include "framework/resources/files/project_path_config.h"
#include "framework/resources/packages/ab_unit_helper.h"
#include "framework/resources/loading/asset_bundle_res.h"
#include "framework/resources/packages/asset_data_table.h"
#include "framework/resources/files/file_mgr.h"
#include "framework/resources/files/file_path.h"
#include "framework/resources/files/path_helper.h"
#include "framework/resources/loading/res_factory.h"
#include "framework/resources/loading/res_state.h"

namespace Velorn {

void ResMgr::InitResMgr() {
    Log::i("Init[ResMgr]");
    ReloadABTable();
}

IResPtr ResMgr::GetRes(const std::string& name, bool createNew) {
    if (auto it = m_ResDictionary.find(name); it != m_ResDictionary.end()) return it->second;
    if (!createNew) return nullptr;
    IResPtr res = ResFactory::Create(name);
    if (!res) return nullptr;
    m_ResDictionary.emplace(name, res);
    m_ResList.push_back(res);
    return res;
}

void ResMgr::PostIEnumeratorTask(std::shared_ptr<IEnumeratorTask> task) {
    if (!task) return;
    m_IEnumeratorTaskStack.push_back(std::move(task));
    TryStartNextIEnumeratorTask();
}

void ResMgr::TryStartNextIEnumeratorTask() {
    if (m_IEnumeratorTaskStack.empty() || m_CurrentCoroutineCount >= m_MaxCoroutineCount) return;
    std::shared_ptr<IEnumeratorTask> task = std::move(m_IEnumeratorTaskStack.front());
    m_IEnumeratorTaskStack.pop_front();
    ++m_CurrentCoroutineCount;
    engine::Ref<ResMgr> self(this);
    StartCoroutine(task->StartIEnumeratorTask([self] {
        if (ResMgr* mgr = self.get()) mgr->OnIEnumeratorTaskFinish();
    }));
}

void ResMgr::OnIEnumeratorTaskFinish() {
    --m_CurrentCoroutineCount;
    TryStartNextIEnumeratorTask();
}

void ResMgr::PostEnumeratorTask(const EnumeratorTask& task) {
    if (task) StartCoroutine(task());
}

void ResMgr::PostIEnumerator(engine::Routine routine) {
    StartCoroutine(std::move(routine));
}

void ResMgr::Update() {
    if (m_IsWorking && m_IsResMapDirty) RemoveUnusedRes();
}

void ResMgr::RemoveUnusedRes() {
    if (!m_IsResMapDirty) return;
    m_IsResMapDirty = false;
    for (size_t i = m_ResList.size(); i-- > 0;) {
        IResPtr res = m_ResList[i];
        if (res->refCount() <= 0 && res->resState() != eResState::kLoading && res->ReleaseRes()) {
            m_ResList.erase(m_ResList.begin() + static_cast<std::ptrdiff_t>(i));
            m_ResDictionary.erase(res->name());
            res->Recycle2Cache();
        }
    }
}

void ResMgr::Dump() {
    std::string text =
        Format("## BEGIN DUMP ALL AssetBundle State# ActiveCount:{0}\n", AssetBundleRes::s_ActiveCount);
    for (auto& res : m_ResList) {
        if (dynamic_cast<AssetBundleRes*>(res.get())) text += Format("    #ABName:{0}\n", res->name());
    }
    text += "## END DUMP ALL AssetBundle State";
    Log::i(FormatArg(text));
}

void ResMgr::ReloadABTable() {
    AssetDataTable* table = AssetDataTable::S();
    table->Reset();
    std::vector<std::string> shipped;
    FileMgr::S()->GetFileInInner(ProjectPathConfig::abConfigfileName(), shipped);
    for (auto& path : shipped)
        table->LoadPackageFromFile(path);
    ProcessNewInstall();
    LoadDownloadedTables(*table);
    table->SwitchLanguage("cn");
}

void ResMgr::LoadDownloadedTables(AssetDataTable& table) {
    std::vector<std::string> downloaded;
    FilePath::GetFileInFolder(FilePath::persistentDataPath4Res(), ProjectPathConfig::abConfigfileName(),
                              downloaded);
    for (auto& path : downloaded)
        table.LoadPackageFromFile(path);
}

void ResMgr::ProcessNewInstall() {
    bool isNew = CheckIsNewInstall();
    Log::i("Check Is New Install:{0}", BoolText(isNew));
    if (!isNew) return;
    AssetDataTable* table = AssetDataTable::S();
    AssetDataTable scratch;
    LoadDownloadedTables(scratch);
    for (ABUnit* unit : ABUnitHelper::CalculateLateList(&scratch, table, false)) {
        if (!PathHelper::IsSafeRelativePath(unit->abName)) {
            Log::e("Refused asset package name as a file path: {0}", unit->abName);
            continue;
        }
        std::string path = ProjectPathConfig::AssetBundleName2ExterUrl(unit->abName);
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
    }
    const auto& packages = table->allAssetDataPackages();
    if (!packages.empty()) {
        engine::PlayerPrefs::SetString(INNER_RES_PACKAGE, packages.front()->key());
        engine::PlayerPrefs::SetInt(
            INNER_RES_BUILDTIME, static_cast<int32_t>(static_cast<uint32_t>(packages.front()->buildTime())));
        engine::PlayerPrefs::Save();
    }
}

bool ResMgr::CheckIsNewInstall() {
    std::string key = engine::PlayerPrefs::GetString(INNER_RES_PACKAGE, "");
    if (key.empty()) return true;
    int stored = engine::PlayerPrefs::GetInt(INNER_RES_BUILDTIME, 0);
    AssetDataPackage* package = AssetDataTable::S()->GetAssetDataPackage(key);
    if (!package) return true;
    uint32_t low = static_cast<uint32_t>(package->buildTime());
    int32_t diff = static_cast<int32_t>(low - static_cast<uint32_t>(stored));
    return diff < -1 || diff > 1;
}

}  // namespace Velorn
