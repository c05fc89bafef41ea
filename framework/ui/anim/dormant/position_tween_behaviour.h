// PositionTweenBehaviour: moves its object from a start position to an end position, in local or
// world space, with an ease (OutElastic by default). The start can be taken from where the object
// stands when the component is created.
#pragma once
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "framework/ui/anim/dormant/tween_behaviour.h"

namespace Velorn {

class PositionTweenBehaviour : public TweenBehaviour {
  public:
    float m_DelayTime = 0;
    bool m_IsLocalPosition = true;
    bool m_AutoSyncStartPosition = false;
    bool m_AdjustStartPosition = true;
    engine::Vector3 m_StartPos;
    engine::Vector3 m_EndPosition;
    float m_Duration = 0.6f;
    engine::tween::Ease m_EaseMode = engine::tween::Ease::OutElastic;
    // The ease's amplitude and period (local mode only).
    float m_V0 = 0.1f;
    float m_V1 = 0.3f;

    engine::Vector3 startPos() const { return m_StartPos; }
    void startPos(engine::Vector3 value) { m_StartPos = value; }
    engine::Vector3 endPos() const { return m_EndPosition; }
    void endPos(engine::Vector3 value) { m_EndPosition = value; }

    // The delay is `delayTime` when above 0, else m_DelayTime when above 0, else none.
    void StartAnim(float delayTime) override;
    // Stops the running move where it is.
    void StopAnim() override;

  protected:
    void Awake() override;

  private:
    void InitStartPosition();

    engine::tween::TweenerPtr m_Tweener;
    bool m_HasInit = false;
};

}  // namespace Velorn
