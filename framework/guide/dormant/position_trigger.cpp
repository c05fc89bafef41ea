/*
 * Fires a callback each time a polled position reaches a threshold on the chosen axis, moving the
 * threshold by the callback's answer until the position no longer reaches it.
 */
#include "framework/guide/dormant/position_trigger.h"

#include "framework/core/log/log.h"

namespace Velorn {

void PositionTrigger::Init(engine::Vector3 initTriggerPos, PositionGetter positionGetter,
                           TriggerActive callBack, DirMode dirMode) {
    m_TriggerPosition = initTriggerPos;
    m_PositionGetter = std::move(positionGetter);
    m_OnTriggerActive = std::move(callBack);
    m_DirMode = dirMode;
    INDEX = static_cast<int>(dirMode);
}

float& PositionTrigger::Component(engine::Vector3& v, int index) {
    return index == 0 ? v.x : index == 1 ? v.y : v.z;
}

bool PositionTrigger::IsPassTrigger(engine::Vector3 targetPosition) const {
    // Component needs a mutable reference, so this const method reads from a copy.
    engine::Vector3 trigger = m_TriggerPosition;
    return Component(targetPosition, INDEX) >= Component(trigger, INDEX);
}

void PositionTrigger::Update() {
    if (!m_PositionGetter) return;
    engine::Vector3 target = m_PositionGetter();
    // With the threshold at 10, the target at 22 and offsets of 5, this fires at 10, 15 and 20 and
    // stops at 25.
    while (IsPassTrigger(target)) {
        float offset = m_OnTriggerActive ? m_OnTriggerActive() : 0.0f;
        AddTriggerOffset(offset);
        // A threshold that does not move on would be passed for ever: this frame's firing ends here.
        if (!(offset > 0)) {
            // The negated test also catches NaN. The offset has already been added by now, so a
            // negative one leaves the threshold moved back.
            Log::w("PositionTrigger offset must be positive:{0}", offset);
            return;
        }
    }
}

void PositionTrigger::AddTriggerOffset(float value) {
    Component(m_TriggerPosition, INDEX) += value;
}

}  // namespace Velorn
