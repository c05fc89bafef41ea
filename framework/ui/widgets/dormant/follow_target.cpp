/*
 * Computes each coordinate separately: a target at x 4 with axis 0.5 and offset 1 puts the node at
 * x 3.
 */
#include "framework/ui/widgets/dormant/follow_target.h"

namespace Velorn {

void FollowTarget::LateUpdate() {
    engine::Transform* t = m_Target.get();
    if (!t) return;
    engine::Vector3 p = t->position();
    transform()->position(
        {p.x * m_Axis.x + m_Offset.x, p.y * m_Axis.y + m_Offset.y, p.z * m_Axis.z + m_Offset.z});
    // The direction comes from the offset alone, so it points exactly at the target only while
    // every axis is 1.
    if (m_LookAtTarget) transform()->rotation(engine::Quaternion::LookRotation(-m_Offset));
}

}  // namespace Velorn
