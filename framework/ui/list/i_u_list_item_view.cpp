/*
 * Answers an item's size from its own node's rectangle, looked up once and then kept; without such
 * a node the size is zero.
 */
#include "framework/ui/list/i_u_list_item_view.h"

namespace Velorn {

engine::RectTransform* IUListItemView::rectTransform() {
    if (!m_RectTransform) m_RectTransform = engine::AsRectTransform(gameObject());
    return m_RectTransform.get();
}

engine::Vector2 IUListItemView::GetItemSize(int index) {
    engine::RectTransform* rect = rectTransform();
    if (!rect) return {};
    engine::Rect r = rect->rect();
    return {r.width, r.height};
}

}  // namespace Velorn
