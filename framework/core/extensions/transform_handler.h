// TransformHandler: a rotation about Z in degrees that a tween can drive; each value written turns
// the target transform (while it lives).
#pragma once
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace Velorn {

class TransformHandler {
  public:
    explicit TransformHandler(engine::Transform* target) : m_Target(target) {}

    float degreeValue() const { return m_DegreeValue; }
    void degreeValue(float value);
    // The rotation of `degree` degrees about the Z axis.
    static engine::Quaternion Degree2Quaternion(float degree);

  private:
    engine::Ref<engine::Transform> m_Target;
    float m_DegreeValue = 0;
};

}  // namespace Velorn
