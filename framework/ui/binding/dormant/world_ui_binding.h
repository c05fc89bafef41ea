// WorldUIBinding: places a user-interface element at the point of the screen where the main
// camera sees a world position (fixed, or a followed node's), through the UI root's camera. Owned
// by the WorldUI component that made it.
#pragma once
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {
class Camera;
}

namespace Velorn {

class WorldUIBinding {
  public:
    enum class BindMode { None = 0, Position = 1, Transform = 2 };

    engine::Ref<engine::Transform> m_TargetUI;
    engine::Ref<engine::Transform> m_TargetObject;
    engine::Vector3 m_TargetPosition;
    engine::Vector3 m_OldPos;
    bool m_IsDirty = false;
    BindMode m_BindMode = BindMode::None;

    engine::Vector3 worldOffset() const { return m_WorldOffset; }
    void worldOffset(engine::Vector3 value);
    engine::Vector3 uiOffset() const { return m_UIOffset; }
    void uiOffset(engine::Vector3 value);

    // Follows a fixed world position; a null element unbinds (mode None).
    void Set(engine::Transform* ui, engine::Vector3 position, engine::Vector3 uiOffset,
             engine::Vector3 worldOffset);
    // Follows a node, from its current position; a null element or node unbinds.
    void Set(engine::Transform* ui, engine::Transform* worldObj, engine::Vector3 uiOffset,
             engine::Vector3 worldOffset);
    // Places the element when the projected point moved or the binding is dirty; a failure is
    // logged and the next update tries again.
    void Update();
    void SetDirty() { m_IsDirty = true; }

    // Where the UI camera shows, in its world, the viewport point at which the scene camera sees
    // posInScene + offset. uiTarget is the element the point is meant for; only the cameras matter.
    static engine::Vector3 ScenePosition2UIPosition(const engine::Camera* sceneCamera,
                                                    const engine::Camera* uiCamera,
                                                    engine::Vector3 posInScene,
                                                    const engine::Transform* uiTarget,
                                                    engine::Vector3 offset);
    static engine::Vector3 ScenePosition2UIPosition(const engine::Camera* sceneCamera,
                                                    const engine::Camera* uiCamera,
                                                    engine::Vector3 posInScene,
                                                    const engine::Transform* uiTarget);

  private:
    void Place();

    engine::Vector3 m_WorldOffset;
    engine::Vector3 m_UIOffset;
};

}  // namespace Velorn
