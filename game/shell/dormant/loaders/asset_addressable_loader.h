// Loaders over the engine's addressable assets: AssetAddressableLoader loads a scene-object template
// (or instantiates it) and AssetAddressableSceneLoader loads a scene additively; each hands the
// result to its callback and keeps the handle of the last finished operation until Release.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/assets/addressables.h"

namespace Halvane::Game {

class AssetAddressableLoader {
  public:
    using TemplateCallback = std::function<void(const std::shared_ptr<engine::PrefabAsset>& prefab)>;
    using InstanceCallback = std::function<void(engine::GameObject* instance)>;

    AssetAddressableLoader() = default;
    AssetAddressableLoader(const AssetAddressableLoader&) = delete;
    AssetAddressableLoader& operator=(const AssetAddressableLoader&) = delete;

    void InstantiateAsync(const std::string& name, InstanceCallback callback);
    void LoadAssetAsync(const std::string& name, TemplateCallback callback);
    void Release();

  private:
    std::variant<std::monostate, engine::AsyncOperationHandle<std::shared_ptr<engine::PrefabAsset>>,
                 engine::AsyncOperationHandle<engine::Ref<engine::GameObject>>>
        m_LoadHandler;
    // Whether this loader still exists when an operation completes.
    std::shared_ptr<AssetAddressableLoader*> m_Alive = std::make_shared<AssetAddressableLoader*>(this);
};

class AssetAddressableSceneLoader {
  public:
    using SceneCallback = std::function<void(engine::Scene* scene)>;

    AssetAddressableSceneLoader() = default;
    AssetAddressableSceneLoader(const AssetAddressableSceneLoader&) = delete;
    AssetAddressableSceneLoader& operator=(const AssetAddressableSceneLoader&) = delete;

    void LoadSceneAsync(const std::string& name, SceneCallback callback);
    void Release();

  private:
    engine::AsyncOperationHandle<engine::Scene*> m_LoadHandler;
    std::shared_ptr<AssetAddressableSceneLoader*> m_Alive =
        std::make_shared<AssetAddressableSceneLoader*>(this);
};

// A scene component without data or behaviour; templates carry it.
class CustomShaderFinder : public engine::Component {};

}  // namespace Halvane::Game
