/*
 * Places a list cell's object and switches it on or off by its item index.
 */
#include "framework/ui/list/cell_handler.h"

namespace Velorn {

void CellHandler::UpdatePosition(engine::Vector2 position) {
    engine::RectTransform* rect = m_Root.get();
    if (!rect) return;
    const engine::Vector2 centre{0.5f, 0.5f};
    // Anchors and pivot come first, as anchoredPosition is measured between them.
    rect->anchorMin(centre);
    rect->anchorMax(centre);
    rect->pivot(centre);
    rect->anchoredPosition(position);
    rect->localScale(engine::Vector3::one());
}

void CellHandler::UpdateActivityState() {
    engine::GameObject* cell = m_HandlerObject.get();
    if (!cell) return;
    // Index 0 is a real item.
    bool used = m_DataIndex >= 0;
    if (cell->activeSelf() != used) cell->SetActive(used);
}

}  // namespace Velorn
