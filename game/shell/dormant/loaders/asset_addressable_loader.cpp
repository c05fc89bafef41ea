/*
 * Starts addressable operations and deals with their results once they complete. Every load goes
 * through OnCompletion, which stores the finished handle in the loader and then runs the caller's
 * callback. Release gives the stored handle back and empties the member.
 */
#include "game/shell/dormant/loaders/asset_addressable_loader.h"

namespace Halvane::Game {
namespace {

// Keeps the finished operation's handle on its loader, when that still exists, and hands the result
// to the callback.
template <class Loader, class Handle, class Store, class Callback>
void OnCompletion(const Handle& handle, const std::shared_ptr<Loader*>& alive, Store store,
                  Callback callback) {
    // The handler holds the token weakly, so the token dies with its loader. A strong copy would
    // keep it alive, and the lock below would then yield a pointer to a destroyed loader.
    std::weak_ptr<Loader*> weak = alive;
    handle.Completed([weak, store, callback = std::move(callback)](const Handle& done) {
        auto self = weak.lock();
        if (!self) return;
        // Stored before the callback runs, so the callback can already call Release on the loader.
        // Nothing here uses the loader after the callback.
        store(**self, done);
        callback(done);
    });
}

}  // namespace

void AssetAddressableLoader::InstantiateAsync(const std::string& name, InstanceCallback callback) {
    OnCompletion(
        engine::Addressables::InstantiateAsync(name, nullptr, false, true), m_Alive,
        [](AssetAddressableLoader& self, const auto& done) { self.m_LoadHandler = done; },
        [callback = std::move(callback)](const auto& done) {
            if (callback) callback(done.Result().get());
        });
}

void AssetAddressableLoader::LoadAssetAsync(const std::string& name, TemplateCallback callback) {
    OnCompletion(
        engine::Addressables::LoadAssetAsync(name), m_Alive,
        [](AssetAddressableLoader& self, const auto& done) { self.m_LoadHandler = done; },
        [callback = std::move(callback)](const auto& done) {
            if (callback) callback(done.Result());
        });
}

void AssetAddressableLoader::Release() {
    std::visit(
        [](const auto& handle) {
            // The empty alternative has no handle to give back, so a Release before any load has
            // finished, or a second one in a row, does nothing.
            if constexpr (!std::is_same_v<std::decay_t<decltype(handle)>, std::monostate>)
                engine::Addressables::Release(handle);
        },
        m_LoadHandler);
    m_LoadHandler = std::monostate();
}

void AssetAddressableSceneLoader::LoadSceneAsync(const std::string& name, SceneCallback callback) {
    OnCompletion(
        engine::Addressables::LoadSceneAsync(name, engine::LoadSceneMode::Additive, true, 100), m_Alive,
        [](AssetAddressableSceneLoader& self, const auto& done) { self.m_LoadHandler = done; },
        [callback = std::move(callback)](const auto& done) {
            if (callback) callback(done.Result());
        });
}

void AssetAddressableSceneLoader::Release() {
    engine::Addressables::Release(m_LoadHandler);
    // An empty handle takes the old one's place, so a second Release does not pass the same
    // operation again.
    m_LoadHandler = {};
}

}  // namespace Halvane::Game
