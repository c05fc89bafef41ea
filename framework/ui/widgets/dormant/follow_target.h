// FollowTarget: keeps its node at a target's world position times an axis mask plus an offset (an
// axis of 0 pins that coordinate to the offset's), optionally looking back along the offset
// towards the target. In the late update of every frame; a scene component.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace Velorn {

class FollowTarget : public engine::Component {
  public:
    engine::Ref<engine::Transform> m_Target;
    engine::Vector3 m_Offset;
    engine::Vector3 m_Axis{1, 1, 1};
    bool m_LookAtTarget = false;

    engine::Transform* target() const { return m_Target.get(); }
    void target(engine::Transform* value) { m_Target = value; }

  protected:
    void LateUpdate() override;
};

}  // namespace Velorn
