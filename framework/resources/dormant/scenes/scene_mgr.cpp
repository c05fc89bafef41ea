/*
 * Loads scenes through the engine, first opening the asset package when the scene lives in one.
 * The package path resolves the scene to its package name, queues that on a new loader, makes it
 * m_CurrentLoader, loads it and only then asks the engine for the scene. Afterwards the package is
 * released by name from m_CurrentLoader, whether the scene load succeeded or not. Both
 * asynchronous loads end in the LoadSceneAsync routine, which reports through the callback.
 */
#include "framework/resources/dormant/scenes/scene_mgr.h"

#include "engine/core/exceptions.h"
#include "framework/core/log/log.h"
#include "framework/resources/packages/asset_data_table.h"
#include "framework/resources/loading/res_loader.h"

namespace Velorn {

void SceneMgr::OnDestroy() {
    DropCurrentLoader();
}

std::string SceneMgr::GetSceneAssetBundleName(const std::string& sceneName) {
    // Two lookups: the scene name gives the asset's data, whose m_AbIndex then gives the package
    // name. Either one failing is logged and answered with the empty text.
    const AssetData* data = AssetDataTable::S()->GetAssetData(sceneName);
    if (!data) {
        Log::e("Not Find AssetData For Asset:{0}", sceneName);
        return {};
    }
    std::string name = AssetDataTable::S()->GetAssetBundleName(data->m_AssetName, data->m_AbIndex);
    if (name.empty()) {
        Log::e("Not Find AssetBundle In Config:{0}", data->m_AbIndex);
        return {};
    }
    return name;
}

bool SceneMgr::AddSceneAB2Loader(const std::string& sceneName, const std::shared_ptr<ResLoader>& loader) {
    std::string package = GetSceneAssetBundleName(sceneName);
    if (package.empty() || !loader) return false;
    // Only queued here; the caller starts the loader.
    loader->Add2Load(package, nullptr, true);
    return true;
}

void SceneMgr::UnloadSceneAssetBundle(const std::string& sceneName) {
    std::string package = GetSceneAssetBundleName(sceneName);
    if (package.empty() || !m_CurrentLoader) return;
    // Only the package is released; the loader itself stays in m_CurrentLoader until
    // DropCurrentLoader.
    m_CurrentLoader->ReleaseRes(package);
}

void SceneMgr::DropCurrentLoader() {
    // The member is emptied before the loader is released, so currentLoader() no longer returns a
    // loader that is on its way back to the cache.
    std::shared_ptr<ResLoader> loader = std::move(m_CurrentLoader);
    m_CurrentLoader.reset();
    if (!loader) return;
    loader->ReleaseAllRes();
    loader->Recycle2Cache();
}

void SceneMgr::LoadSceneByEngine(const std::string& sceneName, engine::LoadSceneMode mode) {
    // The engine only logs a scene it does not know; here that load fails, as it does.
    if (!engine::SceneManager::IsRegistered(sceneName))
        throw engine::ArgumentException("Scene '" + sceneName +
                                        "' couldn't be loaded because it has not been registered");
    engine::SceneManager::LoadScene(sceneName, mode);
}

bool SceneMgr::LoadBuildInSceneSync(const std::string& sceneName, engine::LoadSceneMode mode) {
    DropCurrentLoader();
    // An unknown scene arrives as an exception and leaves as a logged false, so callers need only
    // test the result.
    try {
        LoadSceneByEngine(sceneName, mode);
        return true;
    } catch (const std::exception& e) {
        Log::e("SceneManager LoadBuildInSceneSysn Failed! SceneName:{0}", sceneName);
        Log::e(e);
        return false;
    }
}

void SceneMgr::LoadBuildInSceneAsync(const std::string& sceneName, const LoadCallback& loadCallback,
                                     engine::LoadSceneMode mode) {
    DropCurrentLoader();
    StartCoroutine(LoadSceneAsync(sceneName, loadCallback, mode, false));
}

bool SceneMgr::LoadABSceneFromSync(const std::string& sceneName, engine::LoadSceneMode mode) {
    std::shared_ptr<ResLoader> loader = ResLoader::Allocate("SceneMgr");
    // Tested before the current loader is dropped: a scene without a package returns false and
    // leaves the previous loader in place, and the unused new one goes back to the cache.
    if (!AddSceneAB2Loader(sceneName, loader)) {
        loader->Recycle2Cache();
        return false;
    }
    DropCurrentLoader();
    m_CurrentLoader = loader;
    // The package has to be loaded before the engine is asked for a scene stored in it.
    loader->LoadSync();
    try {
        LoadSceneByEngine(sceneName, mode);
        UnloadSceneAssetBundle(sceneName);
        return true;
    } catch (const std::exception& e) {
        Log::e("SceneManager LoadABSceneFromSync Failed! SceneName:{0}", sceneName);
        Log::e(e);
        UnloadSceneAssetBundle(sceneName);
        return false;
    }
}

void SceneMgr::LoadABSceneAsync(const std::string& sceneName, const LoadCallback& loadCallback,
                                engine::LoadSceneMode mode) {
    std::shared_ptr<ResLoader> loader = ResLoader::Allocate("SceneMgr");
    if (!AddSceneAB2Loader(sceneName, loader)) {
        loader->Recycle2Cache();
        // This failure is reported before LoadABSceneAsync returns, unlike those found by the
        // routine.
        if (loadCallback) loadCallback(sceneName, false);
        return;
    }
    DropCurrentLoader();
    m_CurrentLoader = loader;
    // The scene load is tried whether or not the package opened.
    loader->LoadAsync(Run<>::Guarded(this, [this, sceneName, loadCallback, mode] {
        StartCoroutine(LoadSceneAsync(sceneName, loadCallback, mode, true));
    }));
}

// The name and the callback are taken by value because the routine outlives the call that started
// it; references could dangle after the first wait.
engine::Routine SceneMgr::LoadSceneAsync(std::string sceneName, LoadCallback loadCallback,
                                         engine::LoadSceneMode mode, bool abMode) {
    std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::LoadSceneAsync(sceneName, mode);
    // Waits at least one frame even when the engine returned no operation, so the callback does
    // not run in the frame step that started the load. A null operation then leaves the loop at
    // once and counts as a failure.
    do {
        co_await engine::WaitForFrame{};
    } while (operation && !operation->isDone());
    bool result = operation && operation->isDone();
    if (result) {
        if (abMode) UnloadSceneAssetBundle(sceneName);
    } else if (abMode) {
        Log::e("SceneManager LoadABSceneAsync Not Done! SceneName:{0}", sceneName);
        UnloadSceneAssetBundle(sceneName);
    } else {
        Log::e("SceneManager LoadBuindInSceneAsync Not Done! SceneName:{0}", sceneName);
    }
    if (loadCallback) loadCallback(sceneName, result);
}

}  // namespace Velorn
