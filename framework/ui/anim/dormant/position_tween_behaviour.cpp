/*
 * Starts, tracks and stops one position tween. InitStartPosition settles the start point once,
 * StartAnim builds the tween from the current settings, and m_Tweener holds it until it completes
 * or StopAnim kills it.
 */
#include "framework/ui/anim/dormant/position_tween_behaviour.h"

#include "engine/core/transform.h"
#include "engine/tween/shortcuts.h"

namespace Velorn {

using namespace engine::tween;

void PositionTweenBehaviour::Awake() {
    InitStartPosition();
}

void PositionTweenBehaviour::InitStartPosition() {
    // Awake and StartAnim both come through here. The flag lets only the first call sample the
    // position, so a later start does not take a moved object's place as its origin.
    if (m_HasInit) return;
    m_HasInit = true;
    if (m_AutoSyncStartPosition)
        m_StartPos = m_IsLocalPosition ? transform()->localPosition() : transform()->position();
}

void PositionTweenBehaviour::StartAnim(float delayTime) {
    InitStartPosition();
    engine::Transform* node = transform();
    TweenerPtr tween;
    if (m_IsLocalPosition) {
        if (m_AdjustStartPosition) node->localPosition(m_StartPos);
        tween = LocalMove(node, m_EndPosition, m_Duration);
        tween->SetEase(m_EaseMode, m_V0, m_V1);
    } else {
        if (m_AdjustStartPosition) node->position(m_StartPos);
        tween = Move(node, m_EndPosition, m_Duration);
        tween->SetEase(m_EaseMode);
    }
    // A delayTime of 0 falls back to the component's own setting: 0 with m_DelayTime at 0.5 waits
    // 0.5 seconds.
    float delay = delayTime > 0 ? delayTime : m_DelayTime > 0 ? m_DelayTime : 0;
    if (delay > 0) tween->SetDelay(delay);
    // An earlier move that ends later must not make the component forget the current one.
    Tweener* self = tween.get();
    tween->OnComplete(TweenCallback::Guarded(this, [this, self] {
        if (m_Tweener.get() == self) m_Tweener = nullptr;
    }));
    m_Tweener = std::move(tween);
}

void PositionTweenBehaviour::StopAnim() {
    if (m_Tweener) m_Tweener->Kill();
    m_Tweener = nullptr;
}

}  // namespace Velorn
