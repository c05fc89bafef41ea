/*
 * Works out each cell's centre from the column count, the cell size and the spacing, and writes it
 * to the child's rect.
 */
#include "game/shell/dormant/global/gride_layout.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/log/log.h"

void GrideLayout::BuildChild() {
    engine::RectTransform* self = engine::AsRectTransform(transform());
    if (!self) return;
    self->pivot({0.5f, 1});
    // Zero columns would make the division and the remainder below undefined. The fallback is
    // stored in the fields, so later builds keep the single column.
    if (m_Col == 0 || m_Row == 0) {
        Velorn::Log::w("row or col cant be 0");
        m_Col = 1;
        m_Row = static_cast<int>(gameObject()->childCount());
    }
    const float w = m_CellSize.x;
    const float h = m_CellSize.y;
    const float s = m_Spacing;
    const float columns = static_cast<float>(m_Col);
    // Half the distance between the first and last column centres. Three columns of width 100 with
    // spacing 10 give (300 + 20 - 100) / 2 = 110, so the centres lie at -110, 0 and 110.
    const float x0 = (w * columns + s * (columns - 1) - w) / 2;
    int k = 0;
    for (size_t i = 0; i < gameObject()->childCount(); ++i) {
        engine::GameObject* child = gameObject()->GetChild(i);
        engine::RectTransform* rect = engine::AsRectTransform(child);
        if (!child->activeSelf() || !rect) continue;
        rect->pivot({0.5f, 0.5f});
        rect->anchorMin({0.5f, 1});
        rect->anchorMax({0.5f, 1});
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
        const int column = k % m_Col;
        const int row = k / m_Col;
        rect->anchoredPosition(
            {(w + s) * static_cast<float>(column) - x0, -(s + h) * static_cast<float>(row) - h / 2});
        ++k;
    }
}
