/*
 * Presents scenes to the rest of the program through static calls that hold nothing but two
 * events: registration, loading, unloading and lookup all go to the single World. Loads and
 * unloads are only queued here, so a builder must be registered before its load is asked for, and
 * the outcome is heard later through sceneLoaded, sceneUnloaded or the returned operation.
 */
#include "engine/core/scene.h"

#include "engine/core/debug_log.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

Event<void(Scene*, LoadSceneMode)> SceneManager::sceneLoaded;
Event<void(Scene*)> SceneManager::sceneUnloaded;

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) {
        // Roots marked destroyed stay in roots_ until they are freed, so rootCount() can be larger
        // than this list.
        if (!r->IsDestroyed()) out.push_back(r.get());
    }
    return out;
}

void AsyncOperation::Complete() {
    // Listeners hear of completion once; done_ is set before they run, so a listener that calls
    // Complete again returns here.
    if (done_) return;
    done_ = true;
    progress_ = 1;
    completed.Invoke(this);
}

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
    World::Get().RegisterScene(name, std::move(builder));
}

bool SceneManager::IsRegistered(const std::string& name) {
    return World::Get().IsSceneRegistered(name);
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return;
    }
    World::Get().RequestLoad(name, mode, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    World::Get().RequestLoad(name, mode, op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    World::Get().RequestUnload(name, op);
    return op;
}

Scene* SceneManager::GetActiveScene() {
    return World::Get().activeScene();
}
bool SceneManager::SetActiveScene(Scene* scene) {
    return World::Get().SetActiveScene(scene);
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (Scene* s : World::Get().loadedScenes()) {
        if (s->name() == name && s != World::Get().keptScene()) return s;
    }
    return nullptr;
}

int SceneManager::sceneCount() {
    // loadedScenes() puts the kept scene last, so one is subtracted: two ordinary scenes give a
    // list of three and a count of 2.
    return static_cast<int>(World::Get().loadedScenes().size()) - 1;
}

Scene* SceneManager::GetSceneAt(int index) {
    auto scenes = World::Get().loadedScenes();
    if (index < 0 || index >= static_cast<int>(scenes.size()) - 1) return nullptr;
    return scenes[static_cast<size_t>(index)];
}

}  // namespace engine
