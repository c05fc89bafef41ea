// WorldRoot: placed in a scene, it names the scene's world camera and environment root. WorldMgr:
// a component singleton that finds the scene's WorldRoot once, when it is made.
#pragma once
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "framework/core/singletons/singleton.h"

namespace Velorn {

class WorldRoot : public engine::Component {
  public:
    // Set by the scene's builder.
    engine::Ref<engine::Camera> m_WorldCamera;
    engine::Ref<engine::Transform> m_EnvironmentRoot;

    engine::Camera* worldCamera() const { return m_WorldCamera.get(); }
    engine::Transform* environmentRoot() const { return m_EnvironmentRoot.get(); }
};

class WorldMgr : public TMonoSingleton<WorldMgr> {
  public:
    static constexpr const char* MonoSingletonPath = "[Singleton]/Mgr";

    // The root found when the manager was made, or nullptr (also once that root is gone).
    WorldRoot* worldRoot() const { return m_WorldRoot.get(); }

    void OnSingletonInit() override;

  private:
    engine::Ref<WorldRoot> m_WorldRoot;
};

}  // namespace Velorn
