/*
 * Queues a resource on its own loader and receives the answer in OnLoadDone, which runs the stored
 * callback. Instantiating is the same load with a callback that creates the instance first. After
 * Release or a failed load the loader pointer is null, and later load requests return without
 * running their callback.
 */
#include "game/shell/dormant/loaders/asset_bundle_loader.h"

#include "framework/core/log/log.h"
#include "framework/resources/loading/i_res.h"
#include "framework/resources/loading/res_loader.h"

namespace Halvane::Game {

AssetBundleLoader::AssetBundleLoader(const std::string& name)
    : m_ResLoader(Velorn::ResLoader::Allocate(name)), m_Name(name) {}

AssetBundleLoader::~AssetBundleLoader() {
    Release();
}

void AssetBundleLoader::LoadAssetAsync(const std::string& name, TemplateCallback callback) {
    if (!m_ResLoader) return;
    // There is one callback slot, so a second request replaces the callback of a load still under
    // way. It is filled before the load starts, ready for the answer.
    m_Callback = std::move(callback);
    m_ResLoader->Add2Load(name, Velorn::ResListener(this, &AssetBundleLoader::OnLoadDone));
    m_ResLoader->LoadAsync();
}

void AssetBundleLoader::InstantiateAsync(const std::string& name, InstanceCallback callback) {
    LoadAssetAsync(name,
                   [callback = std::move(callback)](const std::shared_ptr<engine::PrefabAsset>& prefab) {
                       // OnLoadDone runs the callback with a non-null template only, so no check
                       // is needed here.
                       engine::GameObject* instance = prefab->Instantiate();
                       if (callback) callback(instance);
                   });
}

void AssetBundleLoader::Release() {
    if (!m_ResLoader) return;
    auto loader = std::move(m_ResLoader);
    // The member is empty before the loader is recycled, so a Release reached again from that call
    // returns at once.
    m_ResLoader = nullptr;
    loader->Recycle2Cache();
}

void AssetBundleLoader::OnLoadDone(bool result, Velorn::IRes* res) {
    if (!result || !res) {
        Release();
        return;
    }
    // The cast gives null both for a missing asset and for one of another type.
    auto prefab = std::dynamic_pointer_cast<engine::PrefabAsset>(res->asset());
    if (!prefab) {
        Velorn::Log::e("The asset is not a valid scene-object template: {0}", m_Name);
        Release();
        return;
    }
    if (m_Callback) m_Callback(prefab);
}

}  // namespace Halvane::Game
