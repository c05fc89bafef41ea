#include "framework/resources/loading/asset_bundle_res.h"

#include "framework/core/log/log.h"
#include "framework/resources/files/project_path_config.h"
#include "framework/resources/packages/asset_data_table.h"
#include "framework/resources/files/path_helper.h"
#include "framework/resources/loading/res_loader_strategy.h"

namespace Velorn {

IResPtr AssetBundleRes::Allocate(const std::string& name) {
    std::shared_ptr<AssetBundleRes> res = ObjectPool<AssetBundleRes>::S()->Allocate();
    if (!res) return nullptr;
    res->SetName(name);
    res->m_DependResList = AssetDataTable::S()->GetAllDependenciesByUrl(name);
    return res;
}

std::shared_ptr<engine::AssetBundle> AssetBundleRes::assetBundle() const {
    return std::dynamic_pointer_cast<engine::AssetBundle>(m_Asset);
}

std::string AssetBundleRes::PackagePath() const {
    if (!PathHelper::IsSafeRelativePath(m_Name)) {
        Log::e("Refused asset package name as a file path: {0}", m_Name);
        return {};
    }
    return ProjectPathConfig::AssetBundleName2Url(m_Name);
}

void AssetBundleRes::Opened(std::shared_ptr<engine::AssetBundle> bundle) {
    m_Asset = std::move(bundle);
    ++s_ActiveCount;
    resState(eResState::kReady);
}

bool AssetBundleRes::LoadSync() {
    if (!CheckLoadAble()) return false;
    m_ResState = eResState::kLoading;
    std::string path = PackagePath();
    std::shared_ptr<engine::AssetBundle> bundle =
        path.empty() ? nullptr : engine::AssetBundle::LoadFromFile(path);
    m_UnloadFlag = true;
    if (!bundle) {
        Log::e("Failed Load AssetBundle:{0}", m_Name);
        OnResLoadFaild();
        return false;
    }
    Opened(std::move(bundle));
    return true;
}

void AssetBundleRes::LoadAsync() {
    if (!CheckLoadAble()) return;
    m_ResState = eResState::kLoading;
    PostLoadTask();
}

engine::Routine AssetBundleRes::StartIEnumeratorTask(std::function<void()> finishCallback) {
    auto self = shared_from_this();
    FinishOnce finish(std::move(finishCallback));
    if (refCount() <= 0) {
        OnResLoadFaild();
        co_return;
    }
    std::string path = PackagePath();
    if (path.empty()) {
        Log::e("Failed Load AssetBundle:{0}", m_Name);
        OnResLoadFaild();
        co_return;
    }
    auto request = engine::AssetBundle::LoadFromFileAsync(path);
    m_AssetBundleCreateRequest = request;
    while (!request->isDone())
        co_await engine::WaitForFrame{};
    m_AssetBundleCreateRequest.reset();
    if (!request->isDone()) {
        Log::e("AssetBundleCreateRequest Not Done! Path:{0}", m_Name);
        OnResLoadFaild();
    } else if (!request->assetBundle) {
        Log::e("Failed Load AssetBundle:{0}", m_Name);
        OnResLoadFaild();
    } else {
        Opened(request->assetBundle);
    }
}

const std::vector<std::string>* AssetBundleRes::GetDependResList() const {
    return m_DependResList ? &*m_DependResList : nullptr;
}

bool AssetBundleRes::UnloadImage(bool flag) {
    if (assetBundle()) m_UnloadFlag = flag;
    return true;
}

void AssetBundleRes::AcceptLoaderStrategySync(IResLoader* loader, IResLoaderStrategy* strategy) {
    strategy->OnSyncLoadFinish(loader, this);
}

void AssetBundleRes::AcceptLoaderStrategyAsync(IResLoader* loader, IResLoaderStrategy* strategy) {
    strategy->OnAsyncLoadFinish(loader, this);
}

float AssetBundleRes::CalculateProgress() const {
    return m_AssetBundleCreateRequest ? m_AssetBundleCreateRequest->progress() : 0.0f;
}

void AssetBundleRes::OnReleaseRes() {
    if (auto bundle = assetBundle()) {
        bundle->Unload(m_UnloadFlag);
        m_Asset.reset();
        --s_ActiveCount;
    }
}

void AssetBundleRes::OnCacheReset() {
    AbstractRes::OnCacheReset();
    m_UnloadFlag = true;
    m_DependResList.reset();
    m_AssetBundleCreateRequest.reset();
}

}  // namespace Velorn
