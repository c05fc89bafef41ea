// FirebaseMgr: the remote-configuration bootstrap and the service's own analytics, a component
// singleton on "[SDK]/FirebaseMgr" for the process. Init checks the service's dependencies; the
// rest of the start runs on a worker thread (defaults, the fetch), and what it gives the ad manager
// is handed to the main thread. The fetch completes on the main thread: it starts the milestone
// managers with the active values, applies the ad settings and the organic override, and sends
// OnFirebaseRemoteFinish. The worker ends with the component.
#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/core/object_array.h"
#include "framework/core/singletons/singleton.h"
#include "framework/sdk/i_sdk_adapter.h"

namespace Velorn {

// The platform helper behind the bootstrap.
class IFirebaseAdapter {
  public:
    virtual ~IFirebaseAdapter() = default;
    virtual void AfInitSuccessEvent() = 0;
};

// Tells the game's main activity that attribution has started ("AfInitSuccess").
class AndroidFirebaseAdapter : public IFirebaseAdapter {
  public:
    void AfInitSuccessEvent() override;
};

class DefauleFirebaseAdapter : public IFirebaseAdapter {
  public:
    void AfInitSuccessEvent() override {}
};

class FirebaseMgr : public TMonoSingleton<FirebaseMgr>, public IFirebaseAdapter, public ISDKAdapter {
  public:
    static constexpr const char* MonoSingletonPath = "[SDK]/FirebaseMgr";

    void Init();
    void OnSDKConfSuccFetched(int key, const engine::ObjectArray& args);
    void AfInitSuccessEvent() override;
    void CustomABTestEvent();
    bool GetABTest();
    void InitCloudMsg();
    int GetPriorityScore() override { return 0; }
    bool InitWithConfig(SDKConfig* config, SDKAdapterConfig* adapterConfig) override;

    void CustomEvent(const std::string& _event);
    void CustomEvent(const std::string& _event, const std::string& _key, double _value);
    void CustomEvent(const std::string& _event, const std::string& _key, int _value);
    void CustomEvent(const std::string& _event, const std::string& _key, const std::string& _value);
    void CustomEventWithStruct(const std::string& _event,
                               const std::vector<std::pair<std::string, std::string>>& _dic);
    void CustomEventWithTaichi25(const std::string& _event, double _ecpm);
    void CustomEventWithTaichi30(double _ecpm);
    void CustomEventWithTaichi30Revenue(double _rev, const std::string& adnetwork,
                                        const std::string& adformat);

    // The steps of the start, in their order.
    void SetDefaultsAsync();
    void FetchDataAsync();
    void FetchComplete();
    void InitDataMgr();

    bool isInit() const { return m_Init.load(std::memory_order_acquire); }

  protected:
    void OnDestroy() override;

  private:
    // Worker thread.
    void OnDependencies(int status);
    // The value read, else (logged) the default registered for the key.
    template <class T>
    T Registered(const std::string& key, std::optional<T> value) const;

    static inline std::shared_ptr<IFirebaseAdapter> m_Adapter;
    // The service's default application was taken (the dependency check succeeded).
    std::atomic<bool> m_App{false};
    std::atomic<bool> m_Init{false};
    bool m_RemoteFinish = false;
    bool m_RemoteSuccess = false;
    std::thread m_Worker;
    // The remote keys with their defaults, made on the main thread for the worker.
    std::vector<std::pair<std::string, std::variant<bool, long long, std::string>>> m_Defaults;
};

}  // namespace Velorn
