// PositionAdjuster: opens a pop-up at the pointer, on the side away from the nearer screen edges
// (unless that would push it past the left or bottom edge of this component's own rectangle),
// growing from nothing over m_AnimTime. A component; the template calls AdjustPosition.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"

namespace Velorn {

class PositionAdjuster : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> m_Root;
    engine::Vector2 m_Offset;
    float m_AnimTime = 0.2f;
    engine::tween::Ease m_AnimEase = engine::tween::Ease::OutQuint;
    // The rectangle of its own node, taken when created.
    engine::Rect m_ParentRect;
    engine::Vector2 m_CenterVec{0.5f, 0.5f};

    // Nothing without a pop-up or a UI camera.
    void AdjustPosition();

  protected:
    void Awake() override;
};

}  // namespace Velorn
