/*
 * Arranges equal items in one line, with the geometry along the scroll axis coming from Lines().
 * Content length, item positions, the first item in view and the window size all read that result,
 * so a change to spacing or padding belongs there. Lines() is rebuilt on each call and keeps no
 * state. The cross axis is handled separately through the alignment.
 */
#include "framework/ui/list/u_simple_list_view.h"

#include "engine/ui/rect_transform.h"

namespace Velorn {

EvenLines USimpleListView::Lines() const {
    // The padding is taken off the positions on both axes: it moves a column's items down and a
    // row's items to the left, and the content grows by twice the padding along the axis.
    EvenLines lines;
    // Three items of height 100 with spacing 10 and padding.y 20 give lead 20, step 110 and length
    // 320 + 40 = 360. Another layout leaves all fields 0, which makes HasLayoutSize false.
    switch (layout) {
        case Layout::Vertical:
            lines.lead = padding.y;
            lines.extent = m_ItemSize.y;
            lines.step = m_ItemSize.y + spacing.y;
            lines.length = ListGeometry::Extent(m_LstCount, m_ItemSize.y, spacing.y) + 2 * padding.y;
            break;
        case Layout::Horizontal:
            lines.lead = -padding.x;
            lines.extent = m_ItemSize.x;
            lines.step = m_ItemSize.x + spacing.x;
            lines.length = ListGeometry::Extent(m_LstCount, m_ItemSize.x, spacing.x) + 2 * padding.x;
            break;
    }
    return lines;
}

bool USimpleListView::HasLayoutSize() const {
    return Lines().step > 0;
}

// The extra item covers a view that starts partway through one: 330 over a step of 110 is exactly
// 3, but 4 can be in view.
int USimpleListView::GetMaxShowItemNum() {
    switch (layout) {
        case Layout::Vertical:
            return ListGeometry::CeilDiv(m_ScrollRectSize.y, Lines().step) + 1;
        case Layout::Horizontal:
            return ListGeometry::CeilDiv(m_ScrollRectSize.x, Lines().step) + 1;
    }
    return 0;
}

engine::Vector2 USimpleListView::GetContentSize() {
    return ContentSizeAlongAxis(Lines().length);
}

engine::Vector2 USimpleListView::GetItemAnchorPos(int index) {
    engine::Vector2 c = ContentSize();
    float w = m_ItemSize.x, h = m_ItemSize.y;
    float near = Lines().Near(index);
    switch (layout) {
        case Layout::Vertical:
            // Goes from the content's top down to the item's centre: with length 360, item 1 of
            // the example in Lines() has near 130 and height 100, so y is 180 - 130 - 50 = 0.
            return {ListGeometry::AlignX(alignment, c.x, w) - padding.x, c.y / 2 - near - h / 2};
        case Layout::Horizontal:
            return {near + w / 2 - c.x / 2, ListGeometry::AlignY(alignment, c.y, h) - padding.y};
    }
    return {};
}

int USimpleListView::GetStartIndex() {
    int start = Lines().FirstReaching(ScrolledAlongAxis());
    return start >= m_LstCount ? 0 : start;
}

// Shrinks the viewport to the content when the content is smaller on either axis, then shifts it
// by half that size: 300 by 100 goes to (-150, 50).
void USimpleListView::AdjustViewportSize(engine::Vector2 contentSize) {
    engine::RectTransform* view = viewPort.get();
    if (!view || alignment != Alignment::Mid) return;
    if (contentSize.x < m_ScrollRectSize.x || contentSize.y < m_ScrollRectSize.y) {
        view->sizeDelta(contentSize);
        view->anchoredPosition({-contentSize.x / 2, contentSize.y / 2});
    }
}

}  // namespace Velorn
