// AbstractRes: the base of every resource kind: name, load state, asset, the user and loader
// listener lists (each listener called once), the holder count, dependency checks and release.
// Pooled per kind: a kind's Allocate takes an object from its own pool, Recycle2Cache gives it back.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/resources/loading/i_res.h"
#include "framework/resources/loading/res_state.h"

namespace Velorn {

class AbstractRes : public RefCounter,
                    public IRes,
                    public ICacheAble,
                    public std::enable_shared_from_this<AbstractRes> {
  public:
    AbstractRes() = default;
    explicit AbstractRes(std::string name) : m_Name(std::move(name)) {}

    int refCount() const override { return RefCounter::refCount(); }
    void AddRef() override { RefCounter::AddRef(); }
    void SubRef() override { RefCounter::SubRef(); }

    const std::string& name() const final { return m_Name; }
    short resState() const final { return m_ResState; }
    // Storing kReady tells every listener true.
    void resState(short state) final;
    const engine::AssetPtr& asset() const final { return m_Asset; }
    void asset(engine::AssetPtr value) final { m_Asset = std::move(value); }
    float progress() const final;
    bool cacheFlag() const final { return m_CacheFlag; }
    void cacheFlag(bool value) final { m_CacheFlag = value; }

    void RegisteResListener(const ResListener& listener) final;
    void UnRegisteResListener(const ResListener& listener) final;
    void LoaderRegisteListener(const ResListener& listener) final;
    void LoaderUnRegisteListener(const ResListener& listener) final;

    bool IsDependResLoadFinish() const final;
    bool ReleaseRes() final;

    std::any rawAsset() const override { return {}; }
    void AcceptLoaderStrategySync(IResLoader* loader, IResLoaderStrategy* strategy) override;
    void AcceptLoaderStrategyAsync(IResLoader* loader, IResLoaderStrategy* strategy) override;
    bool LoadSync() override { return false; }
    void LoadAsync() override {}
    const std::vector<std::string>* GetDependResList() const override { return nullptr; }
    bool UnloadImage(bool flag) override { return false; }
    void Recycle2Cache() override {}
    void OnCacheReset() override;
    engine::Routine StartIEnumeratorTask(std::function<void()> finishCallback) override;

    size_t userListenerCount() const { return m_ResListener.size(); }
    size_t loaderListenerCount() const { return m_LoaderListener.size(); }

  protected:
    virtual float CalculateProgress() const { return 0; }
    virtual void OnReleaseRes() {}
    void OnZeroRef() override;

    // The failure path of every kind: back to kWaiting, listeners told false.
    void OnResLoadFaild();
    // kWaiting: a load may start.
    bool CheckLoadAble() const { return m_ResState == eResState::kWaiting; }
    void HoldDependRes();
    void UnHoldDependRes();
    void SetName(std::string name) { m_Name = std::move(name); }
    // Gives this object back to the pool of kind K.
    template <class K>
    void RecycleTo() {
        ObjectPool<K>::S()->Recycle(std::static_pointer_cast<K>(shared_from_this()));
    }
    // Posts this resource's load routine to the manager's queue.
    void PostLoadTask();

    // Calls a load routine's finish callback exactly once: at the routine's end, or when the routine
    // is dropped or a listener's exception ends it early, so the manager's queue always moves on.
    class FinishOnce {
      public:
        explicit FinishOnce(std::function<void()> finish) : m_Finish(std::move(finish)) {}
        FinishOnce(const FinishOnce&) = delete;
        FinishOnce& operator=(const FinishOnce&) = delete;
        ~FinishOnce() { (*this)(); }
        void operator()() {
            if (!m_Finish) return;
            auto finish = std::move(m_Finish);
            m_Finish = nullptr;
            finish();
        }

      private:
        std::function<void()> m_Finish;
    };

    std::string m_Name;
    short m_ResState = eResState::kWaiting;
    bool m_CacheFlag = false;
    engine::AssetPtr m_Asset;

  private:
    void NotifyResEvent(bool result);
    void ClearListeners();
    using ListenerList = engine::Event<void(bool, IRes*)>;
    static void AddOrCall(ListenerList& list, const ResListener& listener, short state, IRes* self);

    ListenerList m_ResListener;
    ListenerList m_LoaderListener;
};

}  // namespace Velorn
