/*
 * Loads a set of resources for one owner and holds one counted reference to each. Add2Load gets a
 * resource from ResMgr, adds its dependencies and puts what is not ready on the waiting list.
 * LoadSync empties that list in order; LoadAsync walks it in passes and starts each resource whose
 * dependencies are ready. A started resource moves to m_InFlight and reports to OnResLoadFinish,
 * which leads to another pass or to FinishAll. m_LoadingCount covers waiting and started resources
 * together, so whoever takes one out for good must also lower the count.
 */
#include "framework/resources/loading/res_loader.h"

#include <algorithm>

#include "engine/core/reset_hooks.h"
#include "framework/core/log/log.h"
#include "framework/resources/loading/res_mgr.h"
#include "framework/resources/loading/res_state.h"

namespace Velorn {
namespace {

std::vector<ResLoader*>& ActiveLoaders() {
    static auto* list = [] {
        // Never deleted, so a loader destroyed during program exit can still take itself off the
        // list. The entries are plain pointers and do not keep a loader alive.
        auto* l = new std::vector<ResLoader*>();
        engine::ResetHooks::AddPersistent([l] { l->clear(); });
        return l;
    }();
    return *list;
}

// A loader that is not listed is no error, so both OnCacheReset and the destructor can call this.
void Unlist(ResLoader* loader) {
    auto& list = ActiveLoaders();
    list.erase(std::remove(list.begin(), list.end(), loader), list.end());
}

}  // namespace

ResLoader::ResLoader() : m_FinishHandler(this, &ResLoader::OnResLoadFinish) {
    m_Strategy = defaultStrategy();
}

ResLoader::~ResLoader() {
    Unlist(this);
}

std::shared_ptr<ResLoader> ResLoader::Allocate(const std::string& name, IResLoaderStrategy* strategy) {
    std::shared_ptr<ResLoader> loader = AllocateRecord();
    if (!loader) return nullptr;
    loader->m_LoaderName = name;
    ActiveLoaders().push_back(loader.get());
    loader->SetStrategy(strategy);
    return loader;
}

IResLoaderStrategy* ResLoader::defaultStrategy() {
    static DefaultLoaderStrategy strategy;
    return &strategy;
}

int ResLoader::activeResLoaderCount() {
    return static_cast<int>(ActiveLoaders().size());
}

void ResLoader::SetStrategy(IResLoaderStrategy* strategy) {
    // Null selects the shared default, so m_Strategy can be used without a null check.
    m_Strategy = strategy ? strategy : defaultStrategy();
}

IResPtr ResLoader::FindHeld(const std::string& name) const {
    for (size_t i = m_ResArray.size(); i-- > 0;) {
        if (m_ResArray[i]->name() == name) return m_ResArray[i];
    }
    return nullptr;
}

void ResLoader::AddCallback(const ResListener& listener, const IResPtr& res) {
    // Recorded as well as registered, so that RemoveCallbacksOf can find the listeners of one
    // resource later.
    m_CallbackRecardList.push_back({listener, res});
    res->RegisteResListener(listener);
}

bool ResLoader::Add2Load(const std::string& name, const ResListener& listener, bool lastOrder) {
    if (name.empty()) {
        Log::e("Res Name Is Null.");
        return false;
    }
    if (IResPtr held = FindHeld(name)) {
        if (listener) AddCallback(listener, held);
        return true;
    }
    // m_Adding is the chain of names whose dependencies are being added. If A needs B and B needs
    // A, the chain is A, B when A comes up again, and the recursion stops here. Both are still
    // added, and DoLoadAsync later fails them as stuck.
    if (std::find(m_Adding.begin(), m_Adding.end(), name) != m_Adding.end()) {
        Log::e("Res Depend On Itself:{0}", name);
        return false;
    }
    ResMgr* mgr = ResMgr::TryS();
    IResPtr res = mgr ? mgr->GetRes(name, true) : nullptr;
    if (!res) return false;
    if (listener) AddCallback(listener, res);
    if (const std::vector<std::string>* depends = res->GetDependResList()) {
        // The loop walks a copy, so nested calls cannot change the list under it.
        std::vector<std::string> names = *depends;
        m_Adding.push_back(name);
        for (auto& depend : names)
            Add2Load(depend, nullptr, true);
        m_Adding.pop_back();
    }
    AddRes2Array(res, lastOrder);
    return true;
}

void ResLoader::Add2Load(const std::vector<std::string>& names) {
    for (size_t i = names.size(); i-- > 0;)
        Add2Load(names[i], nullptr, true);
}

void ResLoader::AddRes2Array(const IResPtr& res, bool lastOrder) {
    // However often a name is added, the loader takes a single reference, which ReleaseRes,
    // ReleaseAllRes or UnloadImage gives back.
    if (FindHeld(res->name())) return;
    res->AddRef();
    m_ResArray.push_back(res);
    if (res->resState() == eResState::kReady) return;
    ++m_LoadingCount;
    if (lastOrder)
        m_WaitLoadList.push_back(res);
    else
        m_WaitLoadList.push_front(res);
}

bool ResLoader::TakeFromWaitList(const IRes* res) {
    auto it = std::find_if(m_WaitLoadList.begin(), m_WaitLoadList.end(),
                           [res](const IResPtr& r) { return r.get() == res; });
    if (it == m_WaitLoadList.end()) return false;
    m_WaitLoadList.erase(it);
    return true;
}

bool ResLoader::TakeFromInFlight(const IRes* res) {
    auto it = std::find(m_InFlight.begin(), m_InFlight.end(), res);
    if (it == m_InFlight.end()) return false;
    m_InFlight.erase(it);
    return true;
}

// A resource that fails is passed over without telling the strategy; OnAllTaskFinish is called in
// any case, even for an empty list.
void ResLoader::LoadSync() {
    while (!m_WaitLoadList.empty()) {
        IResPtr res = m_WaitLoadList.front();
        m_WaitLoadList.pop_front();
        --m_LoadingCount;
        if (res->LoadSync()) res->AcceptLoaderStrategySync(this, m_Strategy);
    }
    m_Strategy->OnAllTaskFinish(this);
}

// Loads everything this loader has waiting, not the named resource alone.
engine::AssetPtr ResLoader::LoadSync(const std::string& name) {
    Add2Load(name, nullptr, true);
    LoadSync();
    ResMgr* mgr = ResMgr::TryS();
    IResPtr res = mgr ? mgr->GetRes(name, false) : nullptr;
    if (!res) {
        Log::e("Failed to Load Res:{0}", name);
        return nullptr;
    }
    return res->asset();
}

void ResLoader::LoadAsync(const Run<>& callback) {
    m_Listener = callback;
    DoLoadAsync();
}

void ResLoader::DoLoadAsync() {
    if (m_LoadingCount == 0 && !m_InPass) {
        // Moved out of the member before the call, so the listener can start a new load with a
        // listener of its own.
        Run<> listener = std::move(m_Listener);
        m_Listener = nullptr;
        if (listener) listener();
        return;
    }
    m_AsyncActive = true;
    if (m_InPass) {
        // A resource that finished inside the running pass: that pass walks the list again.
        m_PassAgain = true;
        return;
    }
    // Listeners run inside the passes and may drop the last outside reference to this loader.
    auto self = shared_from_this();
    m_InPass = true;
    do {
        m_PassAgain = false;
        LoadPass();
        // Nothing on its way and still waiting: they wait for each other (a dependency cycle) and
        // nothing would ever start another pass.
        if (!m_PassAgain && m_AsyncActive && m_InFlight.empty() && !m_WaitLoadList.empty()) {
            // Taken out of the waiting list first, because the listeners that FailForThisLoader
            // calls may change that list.
            std::vector<IResPtr> stuck(m_WaitLoadList.begin(), m_WaitLoadList.end());
            m_WaitLoadList.clear();
            for (auto& res : stuck)
                FailForThisLoader(res);
        }
    } while (m_PassAgain && m_AsyncActive);
    m_InPass = false;
    // Covers the case where the last resource finished or failed inside a pass; OnResLoadFinish
    // leaves the completion to this line.
    if (m_AsyncActive && m_LoadingCount == 0) FinishAll();
}

// A dependency that is not ready can still arrive only while this loader has it waiting or
// started. One that failed earlier is in neither list, and a resource needing it would wait
// without end.
bool ResLoader::HasBrokenDependency(const IRes& res) const {
    const std::vector<std::string>* depends = res.GetDependResList();
    if (!depends) return false;
    ResMgr* mgr = ResMgr::TryS();
    for (auto& name : *depends) {
        IResPtr depend = mgr ? mgr->GetRes(name, false) : nullptr;
        if (!depend) return true;
        if (depend->resState() == eResState::kReady) continue;
        bool waiting = std::any_of(m_WaitLoadList.begin(), m_WaitLoadList.end(),
                                   [&](const IResPtr& r) { return r.get() == depend.get(); });
        bool started = std::find(m_InFlight.begin(), m_InFlight.end(), depend.get()) != m_InFlight.end();
        if (!waiting && !started) return true;
    }
    return false;
}

void ResLoader::LoadPass() {
    // The pass walks a copy, since starting or failing a resource can change m_WaitLoadList. The
    // copy also keeps each resource alive during its turn.
    m_PassScratch.assign(m_WaitLoadList.begin(), m_WaitLoadList.end());
    for (const IResPtr& res : m_PassScratch) {
        if (!m_AsyncActive) break;
        // Taken meanwhile by a listener (a release, a synchronous load): nothing to do.
        if (std::find(m_WaitLoadList.begin(), m_WaitLoadList.end(), res) == m_WaitLoadList.end()) continue;
        if (res->IsDependResLoadFinish()) {
            TakeFromWaitList(res.get());
            if (res->resState() == eResState::kReady) {
                --m_LoadingCount;
                continue;
            }
            // Listed and registered before LoadAsync, because a resource may finish inside that
            // call and OnResLoadFinish must then find it here.
            m_InFlight.push_back(res.get());
            res->LoaderRegisteListener(m_FinishHandler);
            res->LoadAsync();
            // A kind that could not even start (no package named for it) would never report.
            if (res->resState() == eResState::kWaiting && TakeFromInFlight(res.get())) {
                res->LoaderUnRegisteListener(m_FinishHandler);
                FailForThisLoader(res);
            }
        } else if (HasBrokenDependency(*res)) {
            TakeFromWaitList(res.get());
            FailForThisLoader(res);
        }
    }
    m_PassScratch.clear();
}

// The caller must already have taken res out of the waiting and in-flight lists. The loader keeps
// its reference: res stays in m_ResArray until it is released.
void ResLoader::FailForThisLoader(const IResPtr& res) {
    --m_LoadingCount;
    Log::e("Failed to Load Res:{0}", res->name());
    RemoveCallbacksOf(res.get(), true);
    res->AcceptLoaderStrategyAsync(this, m_Strategy);
    // Whatever depends on it fails in the next walk.
    m_PassAgain = true;
}

void ResLoader::RemoveCallbacksOf(const IRes* res, bool callWithFailure) {
    for (auto it = m_CallbackRecardList.begin(); it != m_CallbackRecardList.end();) {
        if (!it->IsRes(res)) {
            ++it;
            continue;
        }
        // Copied and erased before the listener runs, so the call does not depend on the list
        // entry.
        CallBackWrap record = *it;
        it = m_CallbackRecardList.erase(it);
        record.Release();
        if (callWithFailure) record.m_Listener(false, record.m_Res.get());
    }
}

// A failed load counts as finished too, so result is not examined; the strategy can look at the
// resource itself.
void ResLoader::OnResLoadFinish(bool result, IRes* res) {
    auto self = shared_from_this();
    TakeFromInFlight(res);
    --m_LoadingCount;
    res->AcceptLoaderStrategyAsync(this, m_Strategy);
    if (m_LoadingCount != 0) {
        DoLoadAsync();
        return;
    }
    // Inside a pass, the pass completes the loader when it ends.
    if (m_InPass) return;
    if (m_AsyncActive) FinishAll();
}

void ResLoader::FinishAll() {
    // The strategy or the listener may let go of the loader; this reference keeps it valid to the
    // end of the method.
    auto self = shared_from_this();
    m_AsyncActive = false;
    m_CallbackRecardList.clear();
    m_Strategy->OnAllTaskFinish(this);
    Run<> listener = std::move(m_Listener);
    m_Listener = nullptr;
    if (listener) listener();
}

// A started resource that was taken away will not report to this loader any more. If it was the
// last one pending, the run must be completed here, or the listener would never be called.
void ResLoader::CompleteIfDrained(bool lostPending) {
    if (lostPending && m_LoadingCount == 0 && m_AsyncActive && !m_InPass) FinishAll();
}

void ResLoader::ReleaseRes(const std::string& name) {
    if (name.empty()) return;
    ResMgr* mgr = ResMgr::TryS();
    IResPtr res = mgr ? mgr->GetRes(name, false) : nullptr;
    if (!res) return;
    if (TakeFromWaitList(res.get())) {
        --m_LoadingCount;
        // When the last pending resource was still waiting, the run ends here and its listener is
        // dropped without a call.
        if (m_LoadingCount == 0) {
            m_Listener = nullptr;
            m_AsyncActive = false;
        }
    }
    // Counted as finished, so that the loader still completes.
    bool wasInFlight = TakeFromInFlight(res.get());
    if (wasInFlight) --m_LoadingCount;
    auto held = std::find(m_ResArray.begin(), m_ResArray.end(), res);
    if (held != m_ResArray.end()) {
        m_ResArray.erase(held);
        res->LoaderUnRegisteListener(m_FinishHandler);
        res->SubRef();
        // mgr cannot be null here, because res was found through it.
        mgr->SetResMapDirty();
    }
    CompleteIfDrained(wasInFlight);
}

void ResLoader::ReleaseRes(const std::vector<std::string>& names) {
    for (size_t i = names.size(); i-- > 0;)
        ReleaseRes(names[i]);
}

// Ends a running load without calling its listener. While the application quits nothing is
// released.
void ResLoader::ReleaseAllRes() {
    if (MonoSingleton::isApplicationQuit()) return;
    m_Listener = nullptr;
    m_AsyncActive = false;
    m_LoadingCount = 0;
    m_WaitLoadList.clear();
    m_InFlight.clear();
    if (!m_ResArray.empty()) {
        // Moved to a local list, so the calls below work on entries that no longer belong to the
        // loader's own state.
        std::vector<IResPtr> held = std::move(m_ResArray);
        m_ResArray.clear();
        for (auto& res : held) {
            res->LoaderUnRegisteListener(m_FinishHandler);
            res->SubRef();
        }
        if (ResMgr* mgr = ResMgr::TryS()) mgr->SetResMapDirty();
    }
    while (!m_CallbackRecardList.empty()) {
        CallBackWrap record = m_CallbackRecardList.back();
        m_CallbackRecardList.pop_back();
        record.Release();
    }
}

void ResLoader::UnloadImage(bool flag) {
    bool heldAny = !m_ResArray.empty();
    bool lostPending = false;
    // Runs backwards, so erasing entry i leaves the indexes still to be visited unchanged. A
    // resource whose UnloadImage returns false stays held.
    for (size_t i = m_ResArray.size(); i-- > 0;) {
        IResPtr res = m_ResArray[i];
        if (!res->UnloadImage(flag)) continue;
        if (TakeFromWaitList(res.get())) --m_LoadingCount;
        if (TakeFromInFlight(res.get())) {
            --m_LoadingCount;
            lostPending = true;
        }
        // These listeners are removed without being called.
        RemoveCallbacksOf(res.get(), false);
        res->LoaderUnRegisteListener(m_FinishHandler);
        res->SubRef();
        m_ResArray.erase(m_ResArray.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (heldAny) {
        if (ResMgr* mgr = ResMgr::TryS()) mgr->SetResMapDirty();
    }
    CompleteIfDrained(lostPending);
}

void ResLoader::Dispose() {
    ReleaseAllRes();
    DisposableObject::Dispose();
}

void ResLoader::OnCacheReset() {
    // A recycled loader leaves the active list here; Allocate enters it again when it is reused.
    Unlist(this);
    ReleaseAllRes();
}

float ResLoader::progress() const {
    if (m_WaitLoadList.empty()) return 1.0f;
    // A waiting resource is also held, so the size is above zero here. With 4 held and 2 of them
    // waiting at 0.5, the result is 0.25 * 2 + 2 * 0.25 * 0.5 = 0.75.
    float unit = 1.0f / static_cast<float>(m_ResArray.size());
    float result = unit * static_cast<float>(static_cast<int>(m_ResArray.size()) - m_LoadingCount);
    for (auto& res : m_WaitLoadList)
        result += unit * res->progress();
    return result;
}

// True for a loader that holds nothing; one resource that failed or is still loading makes it
// false.
bool ResLoader::IsAllResLoadSuccess() const {
    for (size_t i = m_ResArray.size(); i-- > 0;) {
        if (m_ResArray[i]->resState() != eResState::kReady) return false;
    }
    return true;
}

std::vector<std::string> ResLoader::heldNames() const {
    std::vector<std::string> names;
    for (auto& res : m_ResArray)
        names.push_back(res->name());
    return names;
}

std::vector<std::string> ResLoader::waitingNames() const {
    std::vector<std::string> names;
    for (auto& res : m_WaitLoadList)
        names.push_back(res->name());
    return names;
}

void ResLoader::Dump() const {
    for (auto& res : m_ResArray)
        Log::i(FormatArg(res->name()));
}

void ResLoader::DumpAllResLoaderState() {
    auto& list = ActiveLoaders();
    // The text is gathered first and logged as a single message.
    std::string text = Format("## BEGIN DUMP ALL ResLoader State# ActiveCount:{0}\n", list.size());
    for (ResLoader* loader : list)
        text += Format("    #LoaderName:{0}\n", loader->loaderName());
    text += "## END DUMP ALL ResLoader State";
    Log::i(FormatArg(text));
}

}  // namespace Velorn
