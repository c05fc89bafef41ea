/*
 * Runs a dying swing as a coroutine. StartAction fixes the amplitude and decay for one run, resets
 * phase and time, and restarts Swing, which then turns the target a little each frame.
 * m_PreRotateAngle is carried from one run to the next, because it records the turn still applied
 * to the target.
 */
#include "framework/ui/anim/dormant/circle_rotate_anim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "framework/core/numbers/random_helper.h"

namespace Velorn {

namespace {
constexpr float kMinRandomDecay = 2;
constexpr float kMinRandomAmplitude = 5;
}  // namespace

void CircleRotateAnim::OnEnable() {
    if (engine::Transform* target = m_Target.get()) target->localEulerAngles({0, 0, 0});
}

void CircleRotateAnim::OnPointerDown(engine::PointerEventData&) {
    StartAction();
}

void CircleRotateAnim::StartAction() {
    if (m_RandomDecalFactor) {
        // The floor of 2 keeps the decay positive, so a randomized swing does come to an end: a
        // factor of 4 with a draw of -5 gives -1, which is raised to 2.
        m_CurrentDecalFactor =
            std::max(m_DecalFactor + static_cast<float>(RandomHelper::Range(-5, 5)), kMinRandomDecay);
        m_CurrentMaxOffsetAngle = std::max(
            m_MaxOffsetAngle + static_cast<float>(RandomHelper::Range(-10, 10)), kMinRandomAmplitude);
    } else {
        m_CurrentMaxOffsetAngle = m_MaxOffsetAngle;
        m_CurrentDecalFactor = m_DecalFactor;
    }
    // The old routine must end first, or two of them would turn the same target and share one
    // phase.
    StopCoroutine(m_Swing);
    m_CurrentAngle = 0;
    m_AnimDuration = 0;
    m_Swing = StartCoroutine(Swing());
}

engine::Routine CircleRotateAnim::Swing() {
    while (true) {
        // With the default 45 and 10, the amplitude is 25 after 2 seconds and reaches 0 after 4.5,
        // which ends the swing.
        float amplitude = m_CurrentMaxOffsetAngle - m_AnimDuration * m_CurrentDecalFactor;
        if (amplitude <= 0) {
            if (OnFinish) OnFinish();
            co_return;
        }
        float s = std::sin(m_CurrentAngle * engine::Mathf::Deg2Rad);
        float dt = engine::Time::deltaTime();
        m_CurrentAngle += m_RotateSpeed * dt;
        m_AnimDuration += dt;
        if (engine::Transform* target = m_Target.get()) {
            float wanted = amplitude * s;
            // Turned by the change since the last frame: the first frame of a restart (phase 0) takes
            // back what the interrupted swing left applied.
            target->Rotate({0, 0, wanted - m_PreRotateAngle});
            m_PreRotateAngle = wanted;
        }
        co_await engine::WaitForFrame{};
    }
}

}  // namespace Velorn
