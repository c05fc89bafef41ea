/*
 * Owns the loaded scenes and drives their objects from creation to destruction. Scene loads and
 * unloads queue up and are carried out by ProcessSceneRequests; components enter through Register
 * and Awaken, get Start from RunStarts, and take part in the update passes only after that.
 * Destruction runs the hooks, stops the routines and then frees, either at once or through the
 * destroy queue. Hooks can destroy, disable or create objects at any point, so the lists hold weak
 * handles and objects are looked up again after a hook has run.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/debug_log.h"
#include "engine/core/exceptions.h"
#include "engine/core/game_object.h"

namespace engine {

World& World::Get() {
    // Never destroyed by a static destructor: scene objects point into other process-wide tables
    // (handles, registries, singletons) whose destruction order is nobody's to choose. The world
    // is torn down explicitly while they all live: Engine::Shutdown at the end of the program,
    // Engine::ResetWorld at the end of the tests and benchmarks.
    static World* world = new World();
    return *world;
}

World::World() {
    // The kept scene lives outside scenes_, which is why a single load, emptying scenes_, leaves
    // its objects alone.
    kept_.reset(new Scene("DontDestroyOnLoad"));
    scenes_.emplace_back(new Scene("Untitled"));
    active_ = scenes_.back().get();
}

void World::Guard(const std::function<void()>& hook) {
    GuardCall(hook);
}

void World::LogHookException(const std::exception_ptr& thrown) {
    Debug::LogException(thrown);
}

// ---------------------------------------------------------------- scenes

bool World::SetActiveScene(Scene* scene) {
    // The pointer is compared, not dereferenced; null and the kept scene match no entry and return
    // false.
    for (auto& s : scenes_) {
        if (s.get() == scene) {
            active_ = scene;
            return true;
        }
    }
    return false;
}

std::vector<Scene*> World::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        out.push_back(s.get());
    out.push_back(kept_.get());
    return out;
}

void World::RegisterScene(const std::string& name, SceneManager::SceneBuilder builder) {
    for (auto& [n, b] : sceneBuilders_) {
        if (n == name) {
            b = std::move(builder);
            return;
        }
    }
    sceneBuilders_.emplace_back(name, std::move(builder));
}

bool World::IsSceneRegistered(const std::string& name) const {
    return std::any_of(sceneBuilders_.begin(), sceneBuilders_.end(),
                       [&](auto& e) { return e.first == name; });
}

void World::RequestLoad(const std::string& name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op) {
    sceneRequests_.push_back({false, name, mode, std::move(op)});
}

void World::RequestUnload(const std::string& name, std::shared_ptr<AsyncOperation> op) {
    sceneRequests_.push_back({true, name, LoadSceneMode::Additive, std::move(op)});
}

void World::ProcessSceneRequests() {
    // A load whose activation is held back waits (at 0.9) and keeps the requests behind it waiting.
    // What a scene's building or a completion asks for meanwhile waits for the next frame, as every
    // request does.
    const size_t asked = sceneRequests_.size();
    size_t done = 0;
    for (; done < asked; ++done) {
        // A copy, because builders and listeners run below may queue requests and so reallocate
        // the vector.
        PendingSceneRequest request = sceneRequests_[done];
        if (request.op && !request.unload && !request.op->allowSceneActivation) {
            request.op->SetProgress(0.9f);
            break;
        }
        if (request.unload) {
            Scene* target = nullptr;
            for (auto& s : scenes_) {
                if (s->name() == request.name) target = s.get();
            }
            if (target && scenes_.size() > 1)
                UnloadScene(target);
            else
                Debug::LogError("Unloading the scene '" + request.name +
                                "' failed: it is not loaded or it is the last scene");
        } else {
            LoadNow(request);
        }
        // A request that failed completes too, so isDone() means handled, not succeeded.
        if (request.op) request.op->Complete();
    }
    // Only the handled front is removed: if the second of three requests is held back, done is 1
    // and two stay queued in order.
    sceneRequests_.erase(sceneRequests_.begin(), sceneRequests_.begin() + static_cast<std::ptrdiff_t>(done));
}

void World::LoadNow(const PendingSceneRequest& request) {
    SceneManager::SceneBuilder builder;
    for (auto& [n, b] : sceneBuilders_) {
        // Copied, so that a builder which registers scenes while running does not replace or move
        // the function being executed.
        if (n == request.name) builder = b;
    }
    if (!builder) {
        Debug::LogError("Scene '" + request.name + "' couldn't be loaded because it has not been registered");
        return;
    }
    if (request.mode == LoadSceneMode::Single) {
        // UnloadScene removes the entry it is given, so the front moves on until none is left;
        // active_ is then null.
        while (!scenes_.empty())
            UnloadScene(scenes_.front().get());
    }
    scenes_.emplace_back(new Scene(request.name));
    Scene* scene = scenes_.back().get();
    Scene* previous = active_;
    active_ = scene;
    // Awaken only queues components while the builder runs; their hooks follow in EndConstruction,
    // with the new scene still the active one.
    BeginConstruction();
    GuardCall([&] { builder(*scene); });
    EndConstruction();
    // An additive load leaves the active scene as it was.
    if (request.mode == LoadSceneMode::Additive && previous) {
        for (auto& s : scenes_) {
            if (s.get() == previous) active_ = previous;
        }
    }
    GuardCall([&] { SceneManager::sceneLoaded.Invoke(scene, request.mode); });
}

// Frees the roots from the back, reports the unload, then removes the scene. Listeners still get a
// valid Scene, but one with its roots gone and isLoaded() false.
void World::UnloadScene(Scene* scene) {
    while (!scene->roots_.empty()) {
        GameObject* root = scene->roots_.back().get();
        root->MarkTreeDestroyed();
        DestroyObjectNow(root);
    }
    scene->loaded_ = false;
    GuardCall([&] { SceneManager::sceneUnloaded.Invoke(scene); });
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
    if (it == scenes_.end()) return;
    std::unique_ptr<Scene> gone = std::move(*it);
    scenes_.erase(it);
    if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

// ---------------------------------------------------------------- life cycle

void World::Register(Component* c) {
    behaviours_.push_back(c->handle());
}

void World::Awaken(Component* c) {
    if (constructionDepth_ > 0) {
        pendingAwake_.push_back(c->handle());
        return;
    }
    if (c->IsDestroyed()) return;
    GameObject* go = c->gameObject();
    if (!go->activeInHierarchy()) return;
    // A hook may destroy the component or its object, even at once: look again through a handle.
    WeakHandle self = c->handle();
    // Awake runs once in a component's life, while OnEnable follows each activation. The flags are
    // set before the hooks, so a hook that leads back here does not run them twice.
    if (!c->awoken_) {
        c->awoken_ = true;
        GuardCall([c] { c->Awake(); });
        if (!self.GetAlive()) return;
    }
    // The state is tested again because Awake may have disabled the component or deactivated its
    // object.
    if (c->enabled_ && !c->enabledState_ && go->activeInHierarchy()) {
        c->enabledState_ = true;
        GuardCall([c] { c->OnEnable(); });
    }
}

void World::EndConstruction() {
    if (--constructionDepth_ > 0) return;
    // Hooks of a freshly built tree run once the whole tree exists, in the order of creation.
    std::vector<WeakHandle> pending;
    // Swapped out first, since a hook may build further objects and append to pendingAwake_ during
    // the loop.
    pending.swap(pendingAwake_);
    for (const WeakHandle& h : pending) {
        if (auto* c = static_cast<Component*>(h.GetAlive())) Awaken(c);
    }
}

void World::Activate(GameObject* go) {
    if (go->IsDestroyed()) return;
    WeakHandle self = go->handle();
    // Indexed with the size read anew, because hooks may add components and reallocate the list.
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (!c->IsDestroyed()) Awaken(c);
        // A hook destroyed the object (perhaps freed it) or deactivated it again.
        if (!self.GetAlive() || !go->activeInHierarchy()) return;
    }
    for (size_t i = 0; i < go->children_.size(); ++i) {
        GameObject* child = go->children_[i].get();
        if (child->activeSelf_) Activate(child);
        if (!self.GetAlive()) return;
    }
}

void World::Deactivate(GameObject* go) {
    WeakHandle self = go->handle();
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (c->enabledState_) {
            c->enabledState_ = false;
            GuardCall([c] { c->OnDisable(); });
            if (!self.Get()) return;  // a hook freed the object
        }
    }
    // Only this object's routines stop here; those of active children stop in their own Deactivate
    // below.
    routines_.StopWhere([go](const Component* owner) {
        GameObject* o = owner->gameObject();
        return o == go;
    });
    for (size_t i = 0; i < go->children_.size(); ++i) {
        GameObject* child = go->children_[i].get();
        if (child->activeSelf_) Deactivate(child);
        if (!self.Get()) return;
    }
}

// enabled_ holds what was asked for, enabledState_ whether OnEnable has run without a later
// OnDisable. Switching on before Awake or on an inactive object changes only enabled_, and Awaken
// acts on it later.
void World::SetEnabled(Component* c, bool value) {
    if (c->enabled_ == value) return;
    c->enabled_ = value;
    if (value) {
        if (c->awoken_ && !c->IsDestroyed() && c->gameObject()->activeInHierarchy() && !c->enabledState_) {
            c->enabledState_ = true;
            GuardCall([c] { c->OnEnable(); });
        }
    } else if (c->enabledState_) {
        c->enabledState_ = false;
        GuardCall([c] { c->OnDisable(); });
    }
}

void World::QueueDestroy(Object* o) {
    // A handle, so an object queued twice or freed earlier is found gone and skipped when the
    // queue is processed.
    destroyQueue_.push_back(o->handle());
}

void World::DestroyNow(Object* o) {
    if (auto* go = dynamic_cast<GameObject*>(o))
        DestroyObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(o))
        DestroyComponentNow(c);
}

void World::ProcessDestroyQueue() {
    // Destroy hooks may destroy further objects; they are freed in this same pass.
    for (int round = 0; round < 64 && !destroyQueue_.empty(); ++round) {
        std::vector<WeakHandle> batch;
        // What the hooks queue lands in the emptied queue and forms the next round; after 64
        // rounds the rest waits for the next call.
        batch.swap(destroyQueue_);
        for (const WeakHandle& h : batch) {
            if (Object* o = h.Get()) DestroyNow(o);
        }
    }
}

// The object's OnDisable calls come before its OnDestroy calls, and its own hooks before its
// children's. A component that never awoke gets no OnDestroy.
void World::RunDestroyHooks(GameObject* go) {
    // A hook that destroys the object once more, at once, frees it inside the pass.
    WeakHandle self = go->handle();
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (c->enabledState_) {
            c->enabledState_ = false;
            GuardCall([c] { c->OnDisable(); });
            if (!self.Get()) return;
        }
    }
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (c->awoken_ && !c->destroyHookDone_) {
            c->destroyHookDone_ = true;
            GuardCall([c] { c->OnDestroy(); });
            if (!self.Get()) return;
        }
    }
    for (size_t i = 0; i < go->children_.size(); ++i) {
        RunDestroyHooks(go->children_[i].get());
        if (!self.Get()) return;
    }
}

void World::DestroyObjectNow(GameObject* go) {
    WeakHandle self = go->handle();
    RunDestroyHooks(go);
    if (!self.Get()) return;  // a hook freed it already
    // Routines stop while their owners still exist, as the test reads each owner's object;
    // descendants count because they are freed along with it.
    routines_.StopWhere([go](const Component* owner) {
        GameObject* o = owner->gameObject();
        return o == go || o->IsChildOf(go);
    });
    std::unique_ptr<GameObject> owned = go->DetachFromOwner();
    owned.reset();
}

void World::DestroyComponentNow(Component* c) {
    WeakHandle self = c->handle();
    if (c->enabledState_) {
        c->enabledState_ = false;
        GuardCall([c] { c->OnDisable(); });
        if (!self.Get()) return;
    }
    if (c->awoken_ && !c->destroyHookDone_) {
        c->destroyHookDone_ = true;
        GuardCall([c] { c->OnDestroy(); });
    }
    // Either hook may have freed the component, and the steps after this read it.
    if (!self.Get()) return;
    routines_.StopAll(c);
    GameObject* go = c->gameObject();
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

// ---------------------------------------------------------------- frame phases

void World::ForEachLiveBehaviour(const std::function<void(Component*)>& visit) {
    // Components made during the walk are not visited; destroyed ones are skipped.
    size_t n = behaviours_.size();
    // The count is fixed, but entries are read by index because visits can append and reallocate.
    // The list must not shrink during a walk, which is why Compact is called after one.
    for (size_t i = 0; i < n; ++i) {
        auto* c = static_cast<Component*>(behaviours_[i].GetAlive());
        if (c) visit(c);
    }
}

void World::RunStarts() {
    // Components made by a Start are started in the same pass, before any update of the frame.
    for (int round = 0; round < 64; ++round) {
        bool any = false;
        ForEachLiveBehaviour([&](Component* c) {
            // A component that is not enabled yet keeps started_ false and gets its Start in a
            // later pass or call.
            if (c->started_ || !c->enabledState_) return;
            c->started_ = true;
            any = true;
            GuardCall([c] { c->Start(); });
        });
        if (!any) break;
    }
}

void World::RunFixedUpdates() {
    ForEachLiveBehaviour([](Component* c) {
        if (c->started_ && c->enabledState_) GuardCall([c] { c->FixedUpdate(); });
    });
}

void World::RunUpdates() {
    ForEachLiveBehaviour([](Component* c) {
        // Without the started_ test, a component enabled by an earlier update would be updated
        // before its Start.
        if (c->started_ && c->enabledState_) GuardCall([c] { c->Update(); });
    });
}

void World::RunLateUpdates() {
    ForEachLiveBehaviour([](Component* c) {
        if (c->started_ && c->enabledState_) GuardCall([c] { c->LateUpdate(); });
    });
    Compact();
}

// Focus, pause and quit reach enabled components even before their Start.
void World::BroadcastFocus(bool hasFocus) {
    ForEachLiveBehaviour([hasFocus](Component* c) {
        if (c->enabledState_) GuardCall([&] { c->OnApplicationFocus(hasFocus); });
    });
}

void World::BroadcastPause(bool paused) {
    ForEachLiveBehaviour([paused](Component* c) {
        if (c->enabledState_) GuardCall([&] { c->OnApplicationPause(paused); });
    });
}

void World::BroadcastQuit() {
    ForEachLiveBehaviour([](Component* c) {
        if (c->enabledState_) GuardCall([&] { c->OnApplicationQuit(); });
    });
}

void World::Compact() {
    // Drops entries whose component has been freed; those marked destroyed but not yet freed stay.
    std::erase_if(behaviours_, [](const WeakHandle& h) { return h.Get() == nullptr; });
}

// The destroy queue, routines and invocations are cleared after the objects are destroyed, because
// destroy hooks can still add to them. Scenes go without a sceneUnloaded event, registered
// builders are forgotten, and the world ends with the same two empty scenes it starts with.
void World::Reset() {
    sceneRequests_.clear();
    pendingAwake_.clear();
    constructionDepth_ = 0;
    for (Scene* s : loadedScenes()) {
        while (!s->roots_.empty()) {
            GameObject* root = s->roots_.back().get();
            root->MarkTreeDestroyed();
            DestroyObjectNow(root);
        }
    }
    destroyQueue_.clear();
    routines_.Clear();
    invocations_.Clear();
    behaviours_.clear();
    scenes_.clear();
    kept_.reset(new Scene("DontDestroyOnLoad"));
    scenes_.emplace_back(new Scene("Untitled"));
    active_ = scenes_.back().get();
    sceneBuilders_.clear();
}

}  // namespace engine
