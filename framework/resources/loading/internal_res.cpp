/*
 * Loads an asset from the engine's resource folder, either at once in LoadSync or over several
 * frames in a routine. LoadAsync only marks the resource as loading and posts itself; the
 * manager's queue later runs StartIEnumeratorTask, which does the work. Both ways fill m_Asset
 * before the state becomes kReady.
 */
#include "framework/resources/loading/internal_res.h"

#include "framework/core/log/log.h"
#include "framework/resources/loading/res_loader_strategy.h"

namespace Velorn {

IResPtr InternalRes::Allocate(const std::string& name) {
    std::shared_ptr<InternalRes> res = ObjectPool<InternalRes>::S()->Allocate();
    if (res) res->SetName(name);
    return res;
}

// Cuts by length and does not compare the prefix: "Resources/UI/Icon" gives "UI/Icon", and a name
// of 10 characters or fewer gives an empty path.
std::string InternalRes::Name2Path(const std::string& name) {
    static const size_t prefix = std::string_view(PREFIX_KEY).size();
    return name.size() > prefix ? name.substr(prefix) : std::string();
}

bool InternalRes::LoadSync() {
    if (!CheckLoadAble() || m_Name.empty()) return false;
    m_ResState = eResState::kLoading;
    std::string path = Name2Path(m_Name);
    engine::AssetPtr loaded = engine::Resources::Load(path);
    if (!loaded) {
        Log::e("Failed to Load Asset From Resources:{0}", path);
        OnResLoadFaild();
        return false;
    }
    m_Asset = std::move(loaded);
    resState(eResState::kReady);
    return true;
}

void InternalRes::LoadAsync() {
    if (!CheckLoadAble() || m_Name.empty()) return;
    m_ResState = eResState::kLoading;
    PostLoadTask();
}

engine::Routine InternalRes::StartIEnumeratorTask(std::function<void()> finishCallback) {
    // Keeps the object alive while the routine is suspended between frames.
    auto self = shared_from_this();
    FinishOnce finish(std::move(finishCallback));
    // Every holder may have let go while the task stood in the queue; the load then fails without
    // asking the engine.
    if (refCount() <= 0) {
        OnResLoadFaild();
        co_return;
    }
    auto request = engine::Resources::LoadAsync(Name2Path(m_Name));
    // The member serves CalculateProgress; the local copy keeps the request valid if OnCacheReset
    // drops the member during the wait.
    m_ResourceRequest = request;
    while (!request->isDone())
        co_await engine::WaitForFrame{};
    m_ResourceRequest.reset();
    if (request->isDone() && request->asset) {
        m_Asset = request->asset;
        resState(eResState::kReady);
    } else {
        Log::e("Failed to Load Resources:{0}", m_Name);
        OnResLoadFaild();
    }
}

void InternalRes::AcceptLoaderStrategySync(IResLoader* loader, IResLoaderStrategy* strategy) {
    // Passed from here, this has the type InternalRes, while the loader knows the resource only as
    // an IRes.
    strategy->OnSyncLoadFinish(loader, this);
}

void InternalRes::AcceptLoaderStrategyAsync(IResLoader* loader, IResLoaderStrategy* strategy) {
    strategy->OnAsyncLoadFinish(loader, this);
}

float InternalRes::CalculateProgress() const {
    return m_ResourceRequest ? m_ResourceRequest->progress() : 0.0f;
}

void InternalRes::OnCacheReset() {
    m_ResourceRequest.reset();
    BaseRes::OnCacheReset();
}

}  // namespace Velorn
