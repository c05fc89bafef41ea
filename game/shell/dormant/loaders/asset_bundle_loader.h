// AssetBundleLoader: loads one scene-object template through a resource loader of its own and hands
// the template, or a new instance of it, to a callback. It owns its loader from construction until
// Release or a failed load.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/game_object.h"

namespace Velorn {
class ResLoader;
class IRes;
}  // namespace Velorn

namespace Halvane::Game {

class AssetBundleLoader {
  public:
    using TemplateCallback = std::function<void(const std::shared_ptr<engine::PrefabAsset>& prefab)>;
    using InstanceCallback = std::function<void(engine::GameObject* instance)>;

    explicit AssetBundleLoader(const std::string& name);
    ~AssetBundleLoader();
    AssetBundleLoader(const AssetBundleLoader&) = delete;
    AssetBundleLoader& operator=(const AssetBundleLoader&) = delete;

    void InstantiateAsync(const std::string& name, InstanceCallback callback);
    void LoadAssetAsync(const std::string& name, TemplateCallback callback);
    void Release();
    // The loader's listener for the requested resource: a template goes to the callback; anything
    // else is logged and the loader is given back, as after a failed load.
    void OnLoadDone(bool result, Velorn::IRes* res);

  private:
    std::shared_ptr<Velorn::ResLoader> m_ResLoader;
    std::string m_Name;
    TemplateCallback m_Callback;
};

}  // namespace Halvane::Game
