// SceneMgr: loads a scene by name, built into the application or stored in an asset package,
// synchronously or asynchronously. The loader of the last package scene (m_CurrentLoader) is kept
// until the next scene load drops it; it lets the package go as soon as the engine has the scene.
// A scene the engine does not know is a failed load. A component singleton under
// "[Tools]/SceneMgr"; main thread only, its routines run in the frame loop.
#pragma once
#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "framework/core/events/run.h"
#include "framework/core/singletons/singleton.h"

namespace Velorn {

class ResLoader;

class SceneMgr : public TMonoSingleton<SceneMgr> {
  public:
    static constexpr const char* MonoSingletonPath = "[Tools]/SceneMgr";
    // (scene name, success)
    using LoadCallback = Run<const std::string&, bool>;

    void OnSingletonInit() override {}

    bool LoadBuildInSceneSync(const std::string& sceneName, engine::LoadSceneMode mode);
    void LoadBuildInSceneAsync(const std::string& sceneName, const LoadCallback& loadCallback,
                               engine::LoadSceneMode mode);
    bool LoadABSceneFromSync(const std::string& sceneName, engine::LoadSceneMode mode);
    void LoadABSceneAsync(const std::string& sceneName, const LoadCallback& loadCallback,
                          engine::LoadSceneMode mode);
    // The routine of both asynchronous loads.
    engine::Routine LoadSceneAsync(std::string sceneName, LoadCallback loadCallback,
                                   engine::LoadSceneMode mode, bool abMode);
    // Adds the scene's package to `loader`; false, with nothing added, when the scene has none.
    bool AddSceneAB2Loader(const std::string& sceneName, const std::shared_ptr<ResLoader>& loader);
    void UnloadSceneAssetBundle(const std::string& sceneName);
    // The package holding the scene, or the empty text (logged).
    std::string GetSceneAssetBundleName(const std::string& sceneName);

    const std::shared_ptr<ResLoader>& currentLoader() const { return m_CurrentLoader; }

  protected:
    void OnDestroy() override;

  private:
    void DropCurrentLoader();
    // The engine's synchronous load; an unknown scene raises ArgumentException.
    static void LoadSceneByEngine(const std::string& sceneName, engine::LoadSceneMode mode);

    std::shared_ptr<ResLoader> m_CurrentLoader;
};

}  // namespace Velorn
