/*
 * Turns asset, instance and scene loads into handles that share one state between the caller and
 * the pending work. Each function returns its handle first; a posted job or the scene operation's
 * completion later stores a release action where there is something to undo, then calls Finish,
 * which sets the result and status and runs the callbacks.
 */
#include "engine/assets/addressables.h"

#include "engine/assets/resources.h"
#include "engine/core/debug_log.h"
#include "engine/core/game_object.h"
#include "engine/core/main_thread_queue.h"

namespace engine {

AsyncOperationHandle<std::shared_ptr<PrefabAsset>> Addressables::LoadAssetAsync(const std::string& address) {
    auto handle = AsyncOperationHandle<std::shared_ptr<PrefabAsset>>::Make();
    MainThreadQueue::Post([handle, address] {
        auto prefab = Resources::Load<PrefabAsset>(address);
        if (!prefab) Debug::LogError("No template at the address " + address);
        // Weak: the state owns this release.
        handle.state_->release = [weak = std::weak_ptr(handle.state_)] {
            if (auto state = weak.lock()) state->result.reset();
        };
        // Finish comes after the release action is stored, because a callback it runs may release
        // the handle straight away. A missing template still finishes, as Failed with a null
        // result, so waiting callers are answered.
        handle.Finish(prefab, prefab != nullptr);
    });
    return handle;
}

AsyncOperationHandle<Ref<GameObject>> Addressables::InstantiateAsync(const std::string& address,
                                                                     GameObject* parent,
                                                                     bool instantiateInWorldSpace,
                                                                     bool trackHandle) {
    auto handle = AsyncOperationHandle<Ref<GameObject>>::Make();
    // The job runs later, when a raw parent pointer might already dangle, so the parent is carried
    // as a Ref.
    Ref<GameObject> parentRef(parent);
    MainThreadQueue::Post([handle, address, parentRef, trackHandle] {
        auto prefab = Resources::Load<PrefabAsset>(address);
        if (!prefab) {
            Debug::LogError("No template at the address " + address);
            handle.Finish(Ref<GameObject>(), false);
            return;
        }
        Ref<GameObject> instance(prefab->Instantiate(parentRef.get()));
        // Without tracking no release action exists, so Release on this handle does nothing and
        // the instance is left for others to destroy.
        if (trackHandle) {
            handle.state_->release = [instance] {
                if (GameObject* obj = instance.get()) Object::Destroy(obj);
            };
        }
        handle.Finish(instance, true);
    });
    return handle;
}

AsyncOperationHandle<Scene*> Addressables::LoadSceneAsync(const std::string& address, LoadSceneMode mode,
                                                          bool activateOnLoad, int priority) {
    auto handle = AsyncOperationHandle<Scene*>::Make();
    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(address, mode);
    if (!op) {
        // Even an immediate failure is posted, so the caller has the handle and can add callbacks
        // before it completes.
        MainThreadQueue::Post([handle] { handle.Finish(nullptr, false); });
        return handle;
    }
    op->allowSceneActivation = activateOnLoad;
    op->completed += [handle, address](AsyncOperation*) {
        // Captures the address alone, not the handle, so the state does not hold a reference to
        // itself.
        handle.state_->release = [address] { SceneManager::UnloadSceneAsync(address); };
        handle.Finish(SceneManager::GetSceneByName(address), true);
    };
    return handle;
}

}  // namespace engine
