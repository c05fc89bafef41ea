// ResLoader: how the rest of the program loads resources. A caller takes a named loader from the
// pool, adds names (each with an optional one-shot listener), loads them synchronously or
// asynchronously, uses the assets and gives the loader back, which lets go of everything it held.
// A loader holds one counted reference per resource, adds a resource's dependencies before it,
// reports each finished resource and the end of the load to its strategy, and calls one completion
// callback when an asynchronous load is over. An asynchronous load always completes: a resource
// whose dependency failed (or can never load) fails for this loader, and a load pass that finds
// nothing left pending completes the loader.
#pragma once
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/pools/object_pool.h"
#include "framework/core/events/run.h"
#include "framework/resources/loading/res_loader_strategy.h"

namespace Velorn {

class ResLoader : public DisposableObject, public IResLoader, public PooledRecord<ResLoader> {
  public:
    // The record of one user listener this loader attached to a resource.
    struct CallBackWrap {
        ResListener m_Listener;
        IResPtr m_Res;
        void Release() const { m_Res->UnRegisteResListener(m_Listener); }
        bool IsRes(const IRes* res) const { return res && m_Res->name() == res->name(); }
    };

    ResLoader();
    ~ResLoader() override;

    // A loader from the pool; a null strategy means the shared default one.
    static std::shared_ptr<ResLoader> Allocate(const std::string& name,
                                               IResLoaderStrategy* strategy = nullptr);
    static IResLoaderStrategy* defaultStrategy();
    static int activeResLoaderCount();
    static void DumpAllResLoaderState();

    void SetStrategy(IResLoaderStrategy* strategy);
    bool Add2Load(const std::string& name, const ResListener& listener = nullptr,
                  bool lastOrder = true) override;
    // Every name without a listener, each at the back, walking from the last name to the first.
    void Add2Load(const std::vector<std::string>& names);
    void LoadSync();
    // The asset of that name once loaded here, or nullptr.
    engine::AssetPtr LoadSync(const std::string& name);
    template <class T>
    std::shared_ptr<T> LoadSync(const std::string& name) {
        return std::dynamic_pointer_cast<T>(LoadSync(name));
    }
    void LoadAsync(const Run<>& callback = nullptr);
    void ReleaseRes(const std::string& name);
    void ReleaseRes(const std::vector<std::string>& names);
    void ReleaseAllRes() override;
    void UnloadImage(bool flag) override;
    using DisposableObject::Dispose;
    void Dispose() override;
    void OnCacheReset() override;

    float progress() const;
    bool IsAllResLoadSuccess() const;
    const std::string& loaderName() const { return m_LoaderName; }
    void Dump() const;

    int loadingCount() const { return m_LoadingCount; }
    size_t heldCount() const { return m_ResArray.size(); }
    size_t waitCount() const { return m_WaitLoadList.size(); }
    // The held resources' names, in the order they were added.
    std::vector<std::string> heldNames() const;
    std::vector<std::string> waitingNames() const;

  private:
    IResPtr FindHeld(const std::string& name) const;
    void AddCallback(const ResListener& listener, const IResPtr& res);
    void AddRes2Array(const IResPtr& res, bool lastOrder);
    bool TakeFromWaitList(const IRes* res);
    bool TakeFromInFlight(const IRes* res);
    void RemoveCallbacksOf(const IRes* res, bool callWithFailure);
    void DoLoadAsync();
    void LoadPass();
    // A dependency that is neither ready nor on its way through this loader: it never will be.
    bool HasBrokenDependency(const IRes& res) const;
    void FailForThisLoader(const IResPtr& res);
    void OnResLoadFinish(bool result, IRes* res);
    void FinishAll();
    // Completes the load when the last pending resource was let go of outside a pass.
    void CompleteIfDrained(bool lostPending);

    std::vector<IResPtr> m_ResArray;
    std::list<IResPtr> m_WaitLoadList;
    // Resources this loader started (or waits for) and has not heard back from.
    std::vector<IRes*> m_InFlight;
    Run<> m_Listener;
    IResLoaderStrategy* m_Strategy = nullptr;
    int m_LoadingCount = 0;
    std::list<CallBackWrap> m_CallbackRecardList;
    std::string m_LoaderName;
    ResListener m_FinishHandler;
    // Names being added right now, so that a dependency cycle in a table cannot recurse forever.
    std::vector<std::string> m_Adding;
    std::vector<IResPtr> m_PassScratch;
    bool m_AsyncActive = false;
    bool m_InPass = false;
    bool m_PassAgain = false;
};

}  // namespace Velorn
