/*
 * Moving from x 0 to x 200, a progress of 0.25 gives 50 and 1.5 gives 300; without a target only
 * the value is stored.
 */
#include "framework/ui/widgets/dormant/progress_position_setter.h"

namespace Velorn {

void ProgressPositionSetter::progress(float value) {
    m_Progress = value;
    if (engine::Transform* target = m_Target.get())
        target->localPosition(
            engine::Vector3::LerpUnclamped(m_StartLocalPosition, m_EndLocalPosition, value));
}

}  // namespace Velorn
