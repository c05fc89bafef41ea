/*
 * Polls the target in Update and writes the sum to the rectangle found by Awake, skipping the
 * frame while either one is missing.
 */
#include "framework/ui/metrics/dormant/size_adjuster.h"

#include "engine/core/game_object.h"

namespace Velorn {

void SizeAdjuster::Awake() {
    m_SelfTransform = engine::AsRectTransform(gameObject());
}

void SizeAdjuster::Update() {
    engine::RectTransform* target = m_Target.get();
    engine::RectTransform* self = m_SelfTransform.get();
    if (!target || !self) return;
    engine::Vector2 size = target->rect().size() + m_Offset;
    // Sizing through the current anchors gives the wanted width even when the anchors are
    // stretched.
    self->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    self->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
}

}  // namespace Velorn
