// World: the engine's one set of live scenes and what the frame loop needs to drive them: the list
// of components in creation order, the destruction queue, template construction, scene loads and
// the routine scheduler. Engine-internal; game code uses GameObject, Component and SceneManager.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/invoke_scheduler.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

namespace engine {

class Component;
class GameObject;

class World {
  public:
    static World& Get();

    // Scenes.
    Scene* activeScene() const { return active_; }
    bool SetActiveScene(Scene* scene);
    Scene* keptScene() { return kept_.get(); }
    // Loaded scenes in load order, then the scene of objects kept across loads.
    std::vector<Scene*> loadedScenes() const;
    void RequestLoad(const std::string& name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op);
    void RequestUnload(const std::string& name, std::shared_ptr<AsyncOperation> op);
    void RegisterScene(const std::string& name, SceneManager::SceneBuilder builder);
    bool IsSceneRegistered(const std::string& name) const;
    void ProcessSceneRequests();

    // Component life cycle.
    void Register(Component* c);
    void Awaken(Component* c);
    void Activate(GameObject* go);
    void Deactivate(GameObject* go);
    void SetEnabled(Component* c, bool value);
    void QueueDestroy(Object* o);
    void DestroyNow(Object* o);
    void ProcessDestroyQueue();

    // Template construction: hooks of objects made meanwhile wait until the outermost end.
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();

    // Frame phases.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void BroadcastFocus(bool hasFocus);
    void BroadcastPause(bool paused);
    void BroadcastQuit();
    RoutineScheduler& routines() { return routines_; }
    InvokeScheduler& invocations() { return invocations_; }

    // Destroys every object (their hooks run) and forgets every scene and registration; leaves one
    // empty active scene.
    void Reset();

    // Calls `hook` and logs whatever it throws instead of letting it end the frame.
    static void Guard(const std::function<void()>& hook);
    template <class F>
    static void GuardCall(F&& f) {
        try {
            f();
        } catch (...) {
            LogHookException(std::current_exception());
        }
    }
    static void LogHookException(const std::exception_ptr& thrown);

  private:
    World();
    struct PendingSceneRequest {
        bool unload = false;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::shared_ptr<AsyncOperation> op;
    };
    void LoadNow(const PendingSceneRequest& request);
    void UnloadScene(Scene* scene);
    void DestroyObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void RunDestroyHooks(GameObject* go);
    void ForEachLiveBehaviour(const std::function<void(Component*)>& visit);
    void Compact();

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> kept_;
    Scene* active_ = nullptr;
    std::vector<std::pair<std::string, SceneManager::SceneBuilder>> sceneBuilders_;
    std::vector<PendingSceneRequest> sceneRequests_;

    std::vector<WeakHandle> behaviours_;
    std::vector<WeakHandle> destroyQueue_;
    std::vector<WeakHandle> pendingAwake_;
    int constructionDepth_ = 0;
    RoutineScheduler routines_;
    InvokeScheduler invocations_;
};

}  // namespace engine
