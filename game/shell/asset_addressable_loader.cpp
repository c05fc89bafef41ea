/*
 * Loads instances, templates and scenes asynchronously, keeping the finished handle so that
 * Release can give it back later. Completions hold only a weak link to their loader, so one that
 * arrives after the loader is gone does nothing.
 */
#include "game/shell/asset_addressable_loader.h"

namespace Halvane::Game {

void AssetAddressableLoader::InstantiateAsync(const std::string& name, InstanceCallback callback) {
    auto handle = engine::Addressables::InstantiateAsync(name, nullptr, false, true);
    std::weak_ptr<AssetAddressableLoader*> alive = m_Alive;
    handle.Completed([alive, callback = std::move(callback)](const auto& done) {
        auto self = alive.lock();
        if (!self) return;
        (*self)->m_LoadHandler = done;
        // Runs after the handle is stored, so a callback may call Release on this loader and free
        // this very load.
        if (callback) callback(done.Result().get());
    });
}

void AssetAddressableLoader::LoadAssetAsync(const std::string& name, TemplateCallback callback) {
    auto handle = engine::Addressables::LoadAssetAsync(name);
    std::weak_ptr<AssetAddressableLoader*> alive = m_Alive;
    handle.Completed([alive, callback = std::move(callback)](const auto& done) {
        auto self = alive.lock();
        if (!self) return;
        (*self)->m_LoadHandler = done;
        if (callback) callback(done.Result());
    });
}

void AssetAddressableLoader::Release() {
    std::visit(
        [](const auto& handle) {
            // The handle's type depends on which load finished; monostate means none has, and
            // there is nothing to release.
            if constexpr (!std::is_same_v<std::decay_t<decltype(handle)>, std::monostate>)
                engine::Addressables::Release(handle);
        },
        m_LoadHandler);
    // Clearing the handle makes a second Release do nothing.
    m_LoadHandler = std::monostate();
}

void AssetAddressableSceneLoader::LoadSceneAsync(const std::string& name, SceneCallback callback) {
    // Additive loading leaves the scenes already open in place.
    auto handle = engine::Addressables::LoadSceneAsync(name, engine::LoadSceneMode::Additive, true, 100);
    std::weak_ptr<AssetAddressableSceneLoader*> alive = m_Alive;
    handle.Completed([alive, callback = std::move(callback)](const auto& done) {
        auto self = alive.lock();
        if (!self) return;
        (*self)->m_LoadHandler = done;
        if (callback) callback(done.Result());
    });
}

void AssetAddressableSceneLoader::Release() {
    engine::Addressables::Release(m_LoadHandler);
    m_LoadHandler = {};
}

}  // namespace Halvane::Game
