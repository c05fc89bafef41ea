#include "framework/resources/loading/abstract_res.h"

#include "framework/resources/loading/res_loader_strategy.h"
#include "framework/resources/loading/res_mgr.h"

namespace Velorn {

void AbstractRes::resState(short state) {
    m_ResState = state;
    if (state == eResState::kReady) NotifyResEvent(true);
}

float AbstractRes::progress() const {
    if (m_ResState == eResState::kLoading) return CalculateProgress();
    return m_ResState == eResState::kReady ? 1.0f : 0.0f;
}

void AbstractRes::AddOrCall(ListenerList& list, const ResListener& listener, short state, IRes* self) {
    if (!listener) return;
    if (state == eResState::kReady) {
        listener(true, self);
        return;
    }
    list += listener;
}

void AbstractRes::RegisteResListener(const ResListener& listener) {
    AddOrCall(m_ResListener, listener, m_ResState, this);
}

void AbstractRes::LoaderRegisteListener(const ResListener& listener) {
    AddOrCall(m_LoaderListener, listener, m_ResState, this);
}

void AbstractRes::UnRegisteResListener(const ResListener& listener) {
    if (listener) m_ResListener -= listener;
}

void AbstractRes::LoaderUnRegisteListener(const ResListener& listener) {
    if (listener) m_LoaderListener -= listener;
}

void AbstractRes::NotifyResEvent(bool result) {
    // A listener may let go of this resource; keep it alive until every listener has run.
    auto self = shared_from_this();
    if (!m_ResListener.empty()) {
        m_ResListener.Invoke(result, this);
        m_ResListener.Clear();
    }
    if (!m_LoaderListener.empty()) {
        m_LoaderListener.Invoke(result, this);
        m_LoaderListener.Clear();
    }
}

void AbstractRes::OnResLoadFaild() {
    m_ResState = eResState::kWaiting;
    NotifyResEvent(false);
}

void AbstractRes::ClearListeners() {
    m_ResListener.Clear();
    m_LoaderListener.Clear();
}

void AbstractRes::HoldDependRes() {
    const std::vector<std::string>* depends = GetDependResList();
    if (!depends || depends->empty()) return;
    for (size_t i = depends->size(); i-- > 0;) {
        if (IResPtr res = ResMgr::S()->GetRes((*depends)[i], false)) res->AddRef();
    }
}

void AbstractRes::UnHoldDependRes() {
    const std::vector<std::string>* depends = GetDependResList();
    if (!depends || depends->empty()) return;
    for (size_t i = depends->size(); i-- > 0;) {
        if (IResPtr res = ResMgr::S()->GetRes((*depends)[i], false)) res->SubRef();
    }
}

bool AbstractRes::IsDependResLoadFinish() const {
    const std::vector<std::string>* depends = GetDependResList();
    if (!depends || depends->empty()) return true;
    ResMgr* mgr = ResMgr::TryS();
    for (size_t i = depends->size(); i-- > 0;) {
        IResPtr res = mgr ? mgr->GetRes((*depends)[i], false) : nullptr;
        if (!res || res->resState() != eResState::kReady) return false;
    }
    return true;
}

bool AbstractRes::ReleaseRes() {
    ClearListeners();
    if (m_ResState == eResState::kLoading) return false;
    if (m_ResState == eResState::kReady) {
        OnReleaseRes();
        m_ResState = eResState::kWaiting;
    }
    return true;
}

void AbstractRes::OnZeroRef() {
    if (m_ResState == eResState::kLoading) return;
    ClearListeners();
    if (m_ResState == eResState::kReady) {
        OnReleaseRes();
        m_ResState = eResState::kWaiting;
    }
}

void AbstractRes::OnCacheReset() {
    m_Name.clear();
    m_ResListener.Clear();
}

void AbstractRes::AcceptLoaderStrategySync(IResLoader* loader, IResLoaderStrategy* strategy) {
    strategy->OnSyncLoadFinish(loader, static_cast<IRes*>(this));
}

void AbstractRes::AcceptLoaderStrategyAsync(IResLoader* loader, IResLoaderStrategy* strategy) {
    strategy->OnAsyncLoadFinish(loader, static_cast<IRes*>(this));
}

engine::Routine AbstractRes::StartIEnumeratorTask(std::function<void()> finishCallback) {
    FinishOnce finish(std::move(finishCallback));
    co_return;
}

void AbstractRes::PostLoadTask() {
    if (ResMgr* mgr = ResMgr::TryS()) mgr->PostIEnumeratorTask(shared_from_this());
}

}  // namespace Velorn
