// Scenes: each loaded scene owns its root objects. Scenes are built by builder functions
// registered under their names; a single load replaces every loaded scene except the one that
// keeps objects across loads, an additive load adds one. Loads take effect at the start of the
// next frame.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/delegate.h"

namespace engine {

class GameObject;

class Scene {
  public:
    ~Scene();
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    size_t rootCount() const { return roots_.size(); }

  private:
    friend class World;
    friend class GameObject;
    explicit Scene(std::string name);
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    bool loaded_ = true;
};

enum class LoadSceneMode { Single = 0, Additive = 1 };

// Progress of a scene load or unload.
class AsyncOperation {
  public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : progress_; }
    // When false, a load waits at 0.9 until it is set again.
    bool allowSceneActivation = true;
    Event<void(AsyncOperation*)> completed;

    void Complete();
    void SetProgress(float p) { progress_ = p; }

  private:
    bool done_ = false;
    float progress_ = 0;
};

class SceneManager {
  public:
    using SceneBuilder = std::function<void(Scene& scene)>;

    static void RegisterScene(const std::string& name, SceneBuilder builder);
    static bool IsRegistered(const std::string& name);
    // Unknown names are logged as errors and change nothing.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);

    static Event<void(Scene*, LoadSceneMode)> sceneLoaded;
    static Event<void(Scene*)> sceneUnloaded;
};

}  // namespace engine
