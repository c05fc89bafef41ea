/*
 * Lays out two graphics as one block around local x 0, moving nothing if either is null.
 */
#include "game/shell/dormant/ui/game_ui_center_helper.h"

#include "engine/core/transform.h"

namespace Halvane::Game {
namespace {

void SetLocalX(engine::Component* element, float x) {
    engine::Vector3 p = element->transform()->localPosition();
    element->transform()->localPosition({x, p.y, p.z});
}

// The first element's centre and the second's position, the pair centred as a whole.
void CenterPair(engine::Graphic* first, engine::Graphic* second, float offset) {
    if (!first || !second) return;
    float w1 = first->preferredWidth(), w2 = second->preferredWidth();
    // Widths 40 and 100 with offset 10 give left = -75: the first goes to -55, its centre, and the
    // second to -25, its left edge. That suits a centred pivot on the first and a left pivot on
    // the second.
    float left = -(w1 + w2 + offset) / 2;
    SetLocalX(first, left + w1 / 2);
    SetLocalX(second, left + w1 + offset);
}

}  // namespace

void UICenterHelper::CenterImageWithText(engine::Image* image, engine::Text* text, float offset) {
    CenterPair(image, text, offset);
}

void UICenterHelper::CenterTextWithText(engine::Text* first, engine::Text* second, float offset) {
    CenterPair(first, second, offset);
}

}  // namespace Halvane::Game
