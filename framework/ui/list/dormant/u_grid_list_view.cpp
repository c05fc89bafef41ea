/*
 * Works out the geometry of a grid of equal items for the list view base. InitGeometry fixes the
 * item size and the counts per row and column. Lines then describes the evenly spaced rows or
 * columns, and the content's length, the item positions and the start index are all read from it,
 * so they agree with each other.
 */
#include "framework/ui/list/dormant/u_grid_list_view.h"

#include "framework/core/log/log.h"
#include "framework/ui/list/list_geometry.h"

namespace Velorn {

void UGridListView::InitGeometry() {
    m_ItemSize = TemplateItemSize();
    // Each item is counted with one gap: a view 350 wide with items of 100 and spacing 10 gives
    // TruncDiv(350, 110) = 3. A divisor of zero or less gives 0.
    m_NumPerRow =
        m_MaxRow > 0 ? m_MaxRow : ListGeometry::TruncDiv(m_ScrollRectSize.x, m_ItemSize.x + spacing.x);
    m_NumPerColumn =
        m_MaxCol > 0 ? m_MaxCol : ListGeometry::TruncDiv(m_ScrollRectSize.y, m_ItemSize.y + spacing.y);
    if (m_NumPerRow <= 0 || m_NumPerColumn <= 0)
        Log::e("ScrollRect size is too small to contain even one item");
    lstItems.clear();
}

EvenLines UGridListView::Lines() const {
    // Rows of a vertical grid, columns of a horizontal one. The padding is added to the positions on
    // both axes: it moves the rows up, or the columns to the right; the content holds just the lines.
    EvenLines lines;
    switch (layout) {
        case Layout::Vertical:
            lines.lead = -padding.y;
            lines.extent = m_ItemSize.y;
            lines.step = m_ItemSize.y + spacing.y;
            lines.length =
                ListGeometry::Extent(ListGeometry::Lines(m_LstCount, m_NumPerRow), m_ItemSize.y, spacing.y);
            break;
        case Layout::Horizontal:
            lines.lead = padding.x;
            lines.extent = m_ItemSize.x;
            lines.step = m_ItemSize.x + spacing.x;
            lines.length = ListGeometry::Extent(ListGeometry::Lines(m_LstCount, m_NumPerColumn), m_ItemSize.x,
                                                spacing.x);
            break;
    }
    return lines;
}

int UGridListView::PerLine() const {
    return layout == Layout::Vertical ? m_NumPerRow : layout == Layout::Horizontal ? m_NumPerColumn : 0;
}

bool UGridListView::HasLayoutSize() const {
    if (layout != Layout::Vertical && layout != Layout::Horizontal) return true;
    EvenLines lines = Lines();
    return PerLine() > 0 && lines.extent > 0 && lines.step > 0;
}

int UGridListView::GetMaxShowItemNum() {
    switch (layout) {
        case Layout::Vertical:
            // Two rows more than fit, for those cut off at the top and bottom: 3 per row, height
            // 500 and items 120 high give 3 * (4 + 2) = 18.
            return ListGeometry::Product(m_NumPerRow,
                                         ListGeometry::TruncDiv(m_ScrollRectSize.y, m_ItemSize.y) + 2);
        case Layout::Horizontal:
            return ListGeometry::Product(m_NumPerColumn,
                                         ListGeometry::TruncDiv(m_ScrollRectSize.x, m_ItemSize.x) + 2);
    }
    return 0;
}

engine::Vector2 UGridListView::GetContentSize() {
    return ContentSizeAlongAxis(Lines().length);
}

engine::Vector2 UGridListView::GetItemAnchorPos(int index) {
    engine::Vector2 c = ContentSize();
    float w = m_ItemSize.x, h = m_ItemSize.y;
    int perLine = PerLine();
    if (perLine <= 0) return {};
    float near = Lines().Near(index / perLine);
    float across = static_cast<float>(index % perLine);
    switch (layout) {
        case Layout::Vertical:
            // With 3 per row, items of 100 by 100, spacing 10, no padding and a content of 320 by
            // 210, index 4 is row 1, column 1: x = 110 - 110 = 0, y = 105 - 110 - 50 = -55.
            return {padding.x + (w + spacing.x) * across - (c.x - w) / 2, c.y / 2 - near - h / 2};
        case Layout::Horizontal:
            return {near + w / 2 - c.x / 2, padding.y + c.y / 2 - h / 2 - (h + spacing.y) * across};
    }
    return {};
}

int UGridListView::GetStartIndex() {
    int start = ListGeometry::Product(PerLine(), Lines().FirstReaching(ScrolledAlongAxis()));
    // An empty list, or an offset past the last line, falls back to index 0.
    return start >= m_LstCount ? 0 : start;
}

}  // namespace Velorn
