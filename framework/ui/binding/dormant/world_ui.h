// WorldUI: keeps a user-interface element on a point of the game world, deciding when its binding
// places the element: in the late update of every frame or at every physics step, while the point
// is within the viewport widened by a fifth on each side, once more as it leaves, and never while
// the component's object is on the panel manager's hidden layer. Nothing binds before a property
// is set. WorldUIBindPos follows a fixed world position, WorldUIBindTransform a moving node.
// Scene components.
#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "framework/ui/binding/dormant/world_ui_binding.h"

namespace Velorn {

enum class WorldUIBindUpdateType { LateFrame = 0, PhysicsStep = 1 };

class WorldUI : public engine::Component {
  public:
    WorldUIBindUpdateType m_UpdateType = WorldUIBindUpdateType::LateFrame;

    engine::Transform* targetUI() const { return m_TargetUI.get(); }
    void targetUI(engine::Transform* value);
    engine::Vector3 worldOffset() const { return m_WorldOffset; }
    void worldOffset(engine::Vector3 value);
    engine::Vector3 uiOffset() const { return m_UIOffset; }
    void uiOffset(engine::Vector3 value);
    // The followed point's depth in front of the main camera at the last visibility test.
    float zPos() const { return m_ViewPos.z; }
    engine::Vector3 viewPos() const { return m_ViewPos; }
    bool isInScene() const { return m_IsInScene; }
    WorldUIBinding* binding() const { return m_Binding.get(); }

    void UpdateBinding();
    void SetDirty();
    // Whether the main camera sees the point within the widened viewport (remembered; leaving it
    // marks the component dirty once).
    bool IsWorldPositionInView(engine::Vector3 pos);

  protected:
    virtual bool IsNeedUpdate() { return false; }
    virtual void OnWorldUIBinding() {}
    WorldUIBinding& EnsureBinding();

    void LateUpdate() override;
    void FixedUpdate() override;

    engine::Ref<engine::Transform> m_TargetUI;
    engine::Vector3 m_WorldOffset;
    engine::Vector3 m_UIOffset;
    engine::Vector3 m_ViewPos;
    bool m_IsDirty = false;
    std::unique_ptr<WorldUIBinding> m_Binding;
    bool m_IsInScene = false;

  private:
    void RunUpdate();
};

class WorldUIBindPos : public WorldUI {
  public:
    engine::Vector3 followPosition() const { return m_FollowPosition; }
    void followPosition(engine::Vector3 value);

  protected:
    // Visibility is tested at the follow position itself, without the world offset.
    bool IsNeedUpdate() override;
    void OnWorldUIBinding() override;

  private:
    engine::Vector3 m_FollowPosition;
};

class WorldUIBindTransform : public WorldUI {
  public:
    engine::Transform* followTransform() const { return m_FollowObject.get(); }
    void followTransform(engine::Transform* value);

  protected:
    bool IsNeedUpdate() override;
    void OnWorldUIBinding() override;

  private:
    engine::Ref<engine::Transform> m_FollowObject;
};

}  // namespace Velorn
