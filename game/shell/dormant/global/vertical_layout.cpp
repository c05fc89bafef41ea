/*
 * Walks the children in order, with y holding the lower edge of the last one placed.
 */
#include "game/shell/dormant/global/vertical_layout.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace {
// Compared with half a child's height, so heights up to about 0.002 count as none.
constexpr float kNoHeight = 0.001f;
}  // namespace

void VerticalLayout::BuildChild() {
    engine::RectTransform* self = engine::AsRectTransform(transform());
    if (!self) return;
    self->pivot({0.5f, 1});
    float y = 0;
    for (size_t i = 0; i < gameObject()->childCount(); ++i) {
        engine::GameObject* child = gameObject()->GetChild(i);
        engine::RectTransform* rect = engine::AsRectTransform(child);
        if (!child->activeSelf() || !rect) continue;
        rect->anchorMin({0.5f, 1});
        rect->anchorMax({0.5f, 1});
        rect->pivot({0.5f, 0.5f});
        float h = rect->rect().height;
        float b = y - h / 2;
        // With spacing 10 and heights 100 and 60, the first centre is at -50 and y becomes -100;
        // the second has b = -130, so its centre is at -140 and y becomes -170.
        float gap = i == 0 || std::fabs(b - y) <= kNoHeight ? 0 : spacing;
        rect->anchoredPosition({0, b - gap});
        y = b - gap - h / 2;
    }
}
