// Addressables: templates, assets and scenes found by an address (a built-in resource path or a
// registered scene name) and loaded asynchronously. Each operation answers a handle; it completes on
// the main thread early in a later frame and then calls its completion callbacks. Releasing a handle
// lets go of what it loaded: a tracked instance is destroyed, a scene is unloaded.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine {

enum class AsyncOperationStatus { None, Succeeded, Failed };

template <class T>
class AsyncOperationHandle {
  public:
    using Callback = std::function<void(const AsyncOperationHandle<T>&)>;

    AsyncOperationHandle() = default;
    bool IsValid() const { return state_ != nullptr; }
    bool IsDone() const { return state_ && state_->status != AsyncOperationStatus::None; }
    AsyncOperationStatus Status() const { return state_ ? state_->status : AsyncOperationStatus::None; }
    const T& Result() const {
        static const T none{};
        return state_ ? state_->result : none;
    }
    // Called once the operation completes; at once when it has already.
    void Completed(Callback callback) const {
        if (!state_ || !callback) return;
        if (IsDone())
            callback(*this);
        else
            state_->callbacks.push_back(std::move(callback));
    }

  private:
    friend class Addressables;
    struct State {
        AsyncOperationStatus status = AsyncOperationStatus::None;
        T result{};
        std::vector<Callback> callbacks;
        std::function<void()> release;
    };
    static AsyncOperationHandle Make() {
        AsyncOperationHandle h;
        h.state_ = std::make_shared<State>();
        return h;
    }
    void Finish(T result, bool ok) const {
        state_->result = std::move(result);
        state_->status = ok ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
        auto callbacks = std::move(state_->callbacks);
        for (auto& callback : callbacks)
            callback(*this);
    }
    std::shared_ptr<State> state_;
};

class Addressables {
  public:
    static AsyncOperationHandle<std::shared_ptr<PrefabAsset>> LoadAssetAsync(const std::string& address);
    static AsyncOperationHandle<Ref<GameObject>> InstantiateAsync(const std::string& address,
                                                                  GameObject* parent = nullptr,
                                                                  bool instantiateInWorldSpace = false,
                                                                  bool trackHandle = true);
    static AsyncOperationHandle<Scene*> LoadSceneAsync(const std::string& address,
                                                       LoadSceneMode mode = LoadSceneMode::Single,
                                                       bool activateOnLoad = true, int priority = 100);
    template <class T>
    static void Release(const AsyncOperationHandle<T>& handle) {
        if (!handle.state_ || !handle.state_->release) return;
        auto release = std::move(handle.state_->release);
        handle.state_->release = nullptr;
        release();
    }
};

}  // namespace engine
