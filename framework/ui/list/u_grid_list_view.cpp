/*
 * Places equal cells in a grid that scrolls along one axis. InitGeometry fixes the cell size and
 * how many cells lie across the scroll axis, and the other methods derive rows or columns from
 * these, so it has to run before them. GetStartIndex and GetMaxShowItemNum describe the window of
 * items in view, while GetItemAnchorPos turns an index into a position measured from the content's
 * centre.
 */
#include "framework/ui/list/u_grid_list_view.h"

#include "framework/core/log.h"
#include "framework/ui/list/list_geometry.h"

namespace Velorn {

void UGridListView::InitGeometry() {
    m_ItemSize = TemplateItemSize();
    // A positive m_MaxRow overrides the fit. Otherwise a width of 350 with cells of 100 and
    // spacing 10 gives 350 / 110, truncated to 3.
    m_NumPerRow =
        m_MaxRow > 0 ? m_MaxRow : ListGeometry::TruncDiv(m_ScrollRectSize.x, m_ItemSize.x + spacing.x);
    m_NumPerColumn =
        m_MaxCol > 0 ? m_MaxCol : ListGeometry::TruncDiv(m_ScrollRectSize.y, m_ItemSize.y + spacing.y);
    // This only logs: the count stays at zero or below, and HasLayoutSize and GetItemAnchorPos
    // test for that.
    if (m_NumPerRow <= 0 || m_NumPerColumn <= 0)
        Log::e("ScrollRect size is too small to contain even one item");
    lstItems.clear();
}

bool UGridListView::HasLayoutSize() const {
    switch (layout) {
        case Layout::Vertical:
            return m_NumPerRow > 0 && m_ItemSize.y > 0 && m_ItemSize.y + spacing.y > 0;
        case Layout::Horizontal:
            return m_NumPerColumn > 0 && m_ItemSize.x > 0 && m_ItemSize.x + spacing.x > 0;
    }
    return true;
}

// The two extra lines cover those cut at either edge: a 450 high view over rows of 100 can touch
// six, 4 + 2, so three cells per row give 18 items.
int UGridListView::GetMaxShowItemNum() {
    switch (layout) {
        case Layout::Vertical:
            return ListGeometry::Product(m_NumPerRow,
                                         ListGeometry::TruncDiv(m_ScrollRectSize.y, m_ItemSize.y) + 2);
        case Layout::Horizontal:
            return ListGeometry::Product(m_NumPerColumn,
                                         ListGeometry::TruncDiv(m_ScrollRectSize.x, m_ItemSize.x) + 2);
    }
    return 0;
}

engine::Vector2 UGridListView::GetContentSize() {
    switch (layout) {
        case Layout::Vertical:
            return {m_ScrollRectSize.x, ListGeometry::Extent(ListGeometry::Lines(m_LstCount, m_NumPerRow),
                                                             m_ItemSize.y, spacing.y)};
        case Layout::Horizontal:
            return {ListGeometry::Extent(ListGeometry::Lines(m_LstCount, m_NumPerColumn), m_ItemSize.x,
                                         spacing.x),
                    m_ScrollRectSize.y};
    }
    return {};
}

// Vertical fills row by row, horizontal column by column. With three 100 wide cells per row,
// spacing 10, no padding and a 320 by 320 content, index 4 is column 1, row 1 and lands at (0, 0).
engine::Vector2 UGridListView::GetItemAnchorPos(int index) {
    engine::Vector2 c = ContentSize();
    float w = m_ItemSize.x, h = m_ItemSize.y;
    switch (layout) {
        case Layout::Vertical: {
            // Guards the remainder and division below against a zero count.
            if (m_NumPerRow <= 0) return {};
            float column = static_cast<float>(index % m_NumPerRow);
            float row = static_cast<float>(index / m_NumPerRow);
            return {padding.x + (w + spacing.x) * column - (c.x - w) / 2,
                    padding.y + c.y / 2 - h / 2 - (h + spacing.y) * row};
        }
        case Layout::Horizontal: {
            if (m_NumPerColumn <= 0) return {};
            float column = static_cast<float>(index / m_NumPerColumn);
            float row = static_cast<float>(index % m_NumPerColumn);
            return {padding.x + (w + spacing.x) * column + w / 2 - c.x / 2,
                    padding.y + c.y / 2 - h / 2 - (h + spacing.y) * row};
        }
    }
    return {};
}

int UGridListView::GetStartIndex() {
    int start = 0;
    switch (layout) {
        case Layout::Vertical:
            start = ListGeometry::Product(
                m_NumPerRow, ListGeometry::TruncDiv(ContentOffset().y, m_ItemSize.y + spacing.y));
            break;
        case Layout::Horizontal:
            // The content moves towards negative x as it scrolls, hence the sign.
            start = ListGeometry::Product(
                m_NumPerColumn, ListGeometry::TruncDiv(-ContentOffset().x, m_ItemSize.x + spacing.x));
            break;
    }
    // Overscroll before the start gives a negative product; that, an index past the end and an
    // empty list all yield 0.
    return start < 0 || start >= m_LstCount ? 0 : start;
}

}  // namespace Velorn
