/*
 * Stores the written degree value first, then turns the target about Z, or skips the turn when the
 * target is gone.
 */
#include "framework/core/extensions/transform_handler.h"

namespace Velorn {

void TransformHandler::degreeValue(float value) {
    m_DegreeValue = value;
    if (engine::Transform* target = m_Target.get()) target->localRotation(Degree2Quaternion(value));
}

engine::Quaternion TransformHandler::Degree2Quaternion(float degree) {
    return engine::Quaternion::Euler(0, 0, degree);
}

}  // namespace Velorn
