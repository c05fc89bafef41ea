#include "framework/ui/anim/dormant/number_update_anim.h"

#include <limits>

#include "engine/core/time.h"

namespace Velorn {

void NumberUpdateAnim::Awake() {
    if (!m_ShowNumberLabel) m_ShowNumberLabel = GetComponent<engine::Text>();
}

void NumberUpdateAnim::Show() {
    if (engine::Text* label = m_ShowNumberLabel.get()) label->text = m_Unit + m_Number.ToString();
}

void NumberUpdateAnim::InitLabel(const BigInteger& number, const std::string& unit) {
    m_Number = number;
    m_Unit = unit;
    Show();
}

void NumberUpdateAnim::SetTargetValue(const BigInteger& num, float dur) {
    if (num == m_Number) return;
    if (m_IsChange) {
        m_TargetNumber = num;
        return;
    }
    m_Duration = dur;
    m_TargetNumber = num;
    m_StepValue = num - m_Number;
    m_IsChange = true;
}

void NumberUpdateAnim::Update() {
    if (!m_IsChange) return;
    float dt = engine::Time::deltaTime();
    m_Passtime += dt;
    // Steps are as many as frames of this length fit in the duration. A paused clock, or a frame
    // longer than the whole duration, leaves no step to take: the number then stays for the frame
    // (and lands on the target below once the time is up).
    float steps = dt > 0 ? m_Duration / dt : 0;
    // A bound that converts back to int exactly (INT_MAX itself does not fit a float).
    constexpr auto kMostSteps = static_cast<float>(std::numeric_limits<int>::max() / 2);
    m_StepCount =
        steps >= kMostSteps ? static_cast<int>(kMostSteps) : static_cast<int>(steps > 0 ? steps : 0);
    if (m_StepCount > 0) {
        m_Number += m_StepValue / BigInteger(m_StepCount);
        Show();
    }
    if (m_Passtime >= m_Duration) {
        m_Number = m_TargetNumber;
        Show();
        m_Passtime = 0;
        m_IsChange = false;
    }
}

}  // namespace Velorn
