#include "framework/resources/loading/asset_res.h"

#include "framework/core/log/log.h"
#include "framework/resources/loading/asset_bundle_res.h"
#include "framework/resources/packages/asset_data_table.h"
#include "framework/resources/loading/res_loader_strategy.h"
#include "framework/resources/loading/res_mgr.h"

namespace Velorn {

IResPtr AssetRes::Allocate(const std::string& name) {
    std::shared_ptr<AssetRes> res = ObjectPool<AssetRes>::S()->Allocate();
    if (!res) return nullptr;
    res->SetName(name);
    res->InitAssetBundleName();
    return res;
}

void AssetRes::InitAssetBundleName() {
    m_AssetBundleArray.reset();
    const AssetData* data = AssetDataTable::S()->GetAssetData(m_Name);
    if (!data) {
        Log::e("Not Find AssetData For Asset:{0}", m_Name);
        return;
    }
    std::string package = AssetDataTable::S()->GetAssetBundleName(data->m_AssetName, data->m_AbIndex);
    if (package.empty()) {
        Log::e("Not Find AssetBundle In Config:{0}", data->m_AbIndex);
        return;
    }
    m_AssetBundleArray = std::vector<std::string>{package};
}

std::string AssetRes::assetBundleName() const {
    return m_AssetBundleArray ? m_AssetBundleArray->front() : std::string();
}

std::shared_ptr<engine::AssetBundle> AssetRes::FindOpenPackage() const {
    std::string package = assetBundleName();
    ResMgr* mgr = ResMgr::TryS();
    IResPtr res = mgr ? mgr->GetRes(package, false) : nullptr;
    auto* bundleRes = dynamic_cast<AssetBundleRes*>(res.get());
    std::shared_ptr<engine::AssetBundle> bundle = bundleRes ? bundleRes->assetBundle() : nullptr;
    if (!bundle) Log::e("Failed to Load Asset, Not Find AssetBundleImage:{0}", package);
    return bundle;
}

bool AssetRes::LoadSync() {
    if (!CheckLoadAble() || assetBundleName().empty()) return false;
    std::shared_ptr<engine::AssetBundle> bundle = FindOpenPackage();
    if (!bundle) return false;
    m_ResState = eResState::kLoading;
    HoldDependRes();
    engine::AssetPtr loaded = bundle->LoadAsset(m_Name);
    UnHoldDependRes();
    if (!loaded) {
        Log::e("Failed Load Asset:{0}", m_Name);
        OnResLoadFaild();
        return false;
    }
    m_Asset = std::move(loaded);
    resState(eResState::kReady);
    return true;
}

void AssetRes::LoadAsync() {
    if (!CheckLoadAble() || assetBundleName().empty()) return;
    m_ResState = eResState::kLoading;
    PostLoadTask();
}

engine::Routine AssetRes::StartIEnumeratorTask(std::function<void()> finishCallback) {
    auto self = shared_from_this();
    FinishOnce finish(std::move(finishCallback));
    if (refCount() <= 0) {
        OnResLoadFaild();
        co_return;
    }
    std::shared_ptr<engine::AssetBundle> bundle = FindOpenPackage();
    if (!bundle) {
        OnResLoadFaild();
        co_return;
    }
    HoldDependRes();
    auto request = bundle->LoadAssetAsync(m_Name);
    m_AssetBundleRequest = request;
    while (!request->isDone())
        co_await engine::WaitForFrame{};
    m_AssetBundleRequest.reset();
    UnHoldDependRes();
    if (refCount() <= 0) {
        OnResLoadFaild();
    } else if (request->isDone() && request->asset) {
        m_Asset = request->asset;
        resState(eResState::kReady);
    } else {
        Log::e("Failed Load Asset:{0}", m_Name);
        OnResLoadFaild();
    }
}

const std::vector<std::string>* AssetRes::GetDependResList() const {
    return m_AssetBundleArray ? &*m_AssetBundleArray : nullptr;
}

void AssetRes::AcceptLoaderStrategySync(IResLoader* loader, IResLoaderStrategy* strategy) {
    strategy->OnSyncLoadFinish(loader, this);
}

void AssetRes::AcceptLoaderStrategyAsync(IResLoader* loader, IResLoaderStrategy* strategy) {
    strategy->OnAsyncLoadFinish(loader, this);
}

float AssetRes::CalculateProgress() const {
    return m_AssetBundleRequest ? m_AssetBundleRequest->progress() : 0.0f;
}

void AssetRes::OnCacheReset() {
    m_AssetBundleArray.reset();
    m_AssetBundleRequest.reset();
    BaseRes::OnCacheReset();
}

}  // namespace Velorn
