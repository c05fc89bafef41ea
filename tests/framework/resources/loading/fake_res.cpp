/*
 * Provides a resource whose loading follows a script, and a strategy that notes which load
 * callbacks it received. A test calls Register first, then enters behaviours by resource name; the
 * factory creates the resources through Allocate, and the load methods look the behaviour up again
 * by name. An asset is set before the state turns ready, so code that sees kReady finds it.
 */
#include "fake_res.h"

#include "framework/resources/loading/asset_bundle_res.h"
#include "framework/resources/loading/asset_res.h"
#include "framework/resources/loading/internal_res.h"
#include "framework/resources/loading/res_factory.h"

namespace testing_support {

int FakeRes::released = 0;

std::map<std::string, FakeBehaviour>& FakeRes::Behaviours() {
    static std::map<std::string, FakeBehaviour> behaviours;
    return behaviours;
}

void FakeRes::Register() {
    // Wipes earlier scripts, so behaviours entered before this call are lost.
    Behaviours().clear();
    released = 0;
    Velorn::ResFactory::RegisterResCreate(PREFIX, Allocate);
}

Velorn::IResPtr FakeRes::Allocate(const std::string& name) {
    auto res = Velorn::ObjectPool<FakeRes>::S()->Allocate();
    // The name must be set first, as Behaviour() looks it up. Dependencies are fixed here; the
    // other settings are read when a load starts.
    res->SetName(name);
    FakeBehaviour behaviour = res->Behaviour();
    res->m_Depends = behaviour.depends;
    res->m_HasDepends = !behaviour.depends.empty();
    return res;
}

FakeBehaviour FakeRes::Behaviour() const {
    auto it = Behaviours().find(m_Name);
    return it == Behaviours().end() ? FakeBehaviour() : it->second;
}

bool FakeRes::LoadSync() {
    if (!CheckLoadAble()) return false;
    m_ResState = Velorn::eResState::kLoading;
    // A dependency that is not finished fails the load at once; there is no waiting here.
    if (!Behaviour().succeed || !IsDependResLoadFinish()) {
        OnResLoadFaild();
        return false;
    }
    m_Asset = std::make_shared<engine::TextAsset>(m_Name, "bytes of " + m_Name);
    resState(Velorn::eResState::kReady);
    return true;
}

void FakeRes::LoadAsync() {
    // cannotStart leaves the state untouched and reports no failure.
    if (!CheckLoadAble() || Behaviour().cannotStart) return;
    m_ResState = Velorn::eResState::kLoading;
    PostLoadTask();
}

engine::Routine FakeRes::StartIEnumeratorTask(std::function<void()> finishCallback) {
    // Keeps the resource alive while the routine is suspended between frames.
    auto self = shared_from_this();
    // No path below calls finish, so the callback depends on this local being destroyed. That
    // happens before self is released.
    FinishOnce finish(std::move(finishCallback));
    if (refCount() <= 0) {
        OnResLoadFaild();
        co_return;
    }
    FakeBehaviour behaviour = Behaviour();
    // With 4 frames, progress goes 0, 0.25, 0.5, 0.75. With 0 the loop and its division are
    // skipped.
    for (int i = 0; i < behaviour.frames; ++i) {
        m_Progress = static_cast<float>(i) / static_cast<float>(behaviour.frames);
        co_await engine::WaitForFrame{};
    }
    if (behaviour.succeed) {
        m_Asset = std::make_shared<engine::TextAsset>(m_Name, "bytes of " + m_Name);
        resState(Velorn::eResState::kReady);
    } else {
        OnResLoadFaild();
    }
}

const std::vector<std::string>* FakeRes::GetDependResList() const {
    // No dependencies means null, not an empty list.
    return m_HasDepends ? &m_Depends : nullptr;
}

void FakeRes::OnReleaseRes() {
    ++released;
    m_Asset.reset();
}

void FakeRes::OnCacheReset() {
    // Pooled objects are reused, so nothing scripted may carry over.
    m_Depends.clear();
    m_HasDepends = false;
    m_Progress = 0;
    AbstractRes::OnCacheReset();
}

void RecordingStrategy::OnSyncLoadFinish(Velorn::IResLoader*, Velorn::InternalRes* r) {
    calls.push_back("sync-internal:" + r->name());
}
void RecordingStrategy::OnAsyncLoadFinish(Velorn::IResLoader*, Velorn::InternalRes* r) {
    calls.push_back("async-internal:" + r->name());
}
void RecordingStrategy::OnSyncLoadFinish(Velorn::IResLoader*, Velorn::AssetBundleRes* r) {
    calls.push_back("sync-bundle:" + r->name());
}
void RecordingStrategy::OnSyncLoadFinish(Velorn::IResLoader*, Velorn::AssetRes* r) {
    calls.push_back("sync-asset:" + r->name());
}
void RecordingStrategy::OnAsyncLoadFinish(Velorn::IResLoader*, Velorn::AssetBundleRes* r) {
    calls.push_back("async-bundle:" + r->name());
}
void RecordingStrategy::OnAsyncLoadFinish(Velorn::IResLoader*, Velorn::AssetRes* r) {
    calls.push_back("async-asset:" + r->name());
}

}  // namespace testing_support
