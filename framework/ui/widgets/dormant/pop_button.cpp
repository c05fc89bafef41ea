/*
 * Both handlers write fixed scales, so a node normally shown at another size needs m_NormalScale
 * set to match it.
 */
#include "framework/ui/widgets/dormant/pop_button.h"

#include "engine/core/transform.h"

namespace Velorn {

void PopButton::OnPointerDown(engine::PointerEventData& eventData) {
    transform()->localScale(m_ClickDownScale);
}

void PopButton::OnPointerUp(engine::PointerEventData& eventData) {
    transform()->localScale(m_NormalScale);
}

}  // namespace Velorn
