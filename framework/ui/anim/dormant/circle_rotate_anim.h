// CircleRotateAnim: a damped swing about Z, started by a press on the element (or by a template's
// call to StartAction): the target swings back and forth with an amplitude that shrinks at a fixed
// rate, and OnFinish is told when it has died out. The target keeps its last angle.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/ui/event_handlers.h"
#include "framework/core/events/run.h"

namespace Velorn {

class CircleRotateAnim : public engine::Component, public engine::IPointerDownHandler {
  public:
    float m_MaxOffsetAngle = 45;
    // Degrees of amplitude lost per second.
    float m_DecalFactor = 10;
    // Degrees of phase per second.
    float m_RotateSpeed = 10;
    bool m_RandomDecalFactor = false;
    engine::Ref<engine::Transform> m_Target;
    Run<> OnFinish;

    void StartAction();
    void OnPointerDown(engine::PointerEventData& eventData) override;

  protected:
    void OnEnable() override;

  private:
    engine::Routine Swing();

    float m_CurrentAngle = 0;
    float m_AnimDuration = 0;
    float m_PreRotateAngle = 0;
    float m_CurrentMaxOffsetAngle = 0;
    float m_CurrentDecalFactor = 0;
    engine::RoutineHandle m_Swing;
};

}  // namespace Velorn
