/*
 * Pointer events call onClick and tint the image found in Start; without an image, clicks still
 * reach onClick and the tint is skipped.
 */
#include "game/shell/dormant/ui/polygon_button.h"

namespace Halvane::Game {

void PolygonButton::Start() {
    m_Image = GetComponent<engine::Image>();
    if (m_Image) m_Image->alphaHitTestMinimumThreshold = 0.1f;
}

void PolygonButton::OnPointerClick(engine::PointerEventData&) {
    if (onClick) onClick();
}

void PolygonButton::OnPointerDown(engine::PointerEventData&) {
    if (m_Image) m_Image->color = {0.5f, 0.5f, 0.5f, 1};
}

void PolygonButton::OnPointerUp(engine::PointerEventData&) {
    if (m_Image) m_Image->color = engine::Color::white();
}

}  // namespace Halvane::Game
