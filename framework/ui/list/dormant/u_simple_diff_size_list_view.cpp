/*
 * Lays out one row or column of items that may each have their own size. MeasureItems asks the
 * template's item view for every size and adds them up into far edges; the content's length, the
 * start index and the positions are read from these sums. A refresh asks for the content size
 * first, which measures anew, so the later steps see current sizes.
 */
#include "framework/ui/list/dormant/u_simple_diff_size_list_view.h"

#include <algorithm>

#include "framework/ui/list/i_u_list_item_view.h"
#include "framework/ui/list/list_geometry.h"

namespace Velorn {

float USimpleDiffSizeListView::Along(engine::Vector2 size) const {
    return layout == Layout::Horizontal ? size.x : layout == Layout::Vertical ? size.y : 0;
}

float USimpleDiffSizeListView::Gap() const {
    return Along(spacing);
}

engine::Vector2 USimpleDiffSizeListView::GetItemSize(int index) {
    IUListItemView* view = m_ItemView.get();
    return view ? view->GetItemSize(index) : engine::Vector2{};
}

void USimpleDiffSizeListView::MeasureItems() {
    size_t n = static_cast<size_t>(m_LstCount);
    m_Sizes.resize(n);
    m_Ends.resize(n);
    float gap = Gap();
    float end = 0;
    for (size_t i = 0; i < n; ++i) {
        m_Sizes[i] = GetItemSize(static_cast<int>(i));
        // Sizes 50, 80 and 30 with a gap of 10 give the ends 60, 150 and 190.
        end += gap + Along(m_Sizes[i]);
        m_Ends[i] = end;
    }
    // A negative size or gap can make the ends fall, and the binary search in GetStartIndex needs
    // them in order.
    m_EndsSorted = std::is_sorted(m_Ends.begin(), m_Ends.end());
}

void USimpleDiffSizeListView::MeasureWhenStale() {
    // Just the count is compared: sizes that change under the same count are picked up by the next
    // GetContentSize.
    if (m_Sizes.size() != static_cast<size_t>(m_LstCount)) MeasureItems();
}

engine::Vector2 USimpleDiffSizeListView::GetContentSize() {
    MeasureItems();
    return ContentSizeAlongAxis(m_Ends.empty() ? 0 : m_Ends.back());
}

int USimpleDiffSizeListView::GetStartIndex() {
    if (layout != Layout::Vertical && layout != Layout::Horizontal) return 0;
    MeasureWhenStale();
    // The first item whose far edge is beyond the offset: one still partly in view counts.
    float offset = ScrolledAlongAxis();
    size_t first = m_Ends.size();
    if (m_EndsSorted) {
        first = static_cast<size_t>(std::upper_bound(m_Ends.begin(), m_Ends.end(), offset) - m_Ends.begin());
    } else {
        for (size_t k = 0; k < m_Ends.size(); ++k) {
            if (m_Ends[k] > offset) {
                first = k;
                break;
            }
        }
    }
    return first >= m_Ends.size() ? 0 : static_cast<int>(first);
}

int USimpleDiffSizeListView::GetMaxShowItemNum() {
    if (layout != Layout::Vertical && layout != Layout::Horizontal) return 0;
    MeasureWhenStale();
    float view = Along(m_ScrollRectSize);
    float gap = Gap();
    size_t start = static_cast<size_t>(GetStartIndex());
    // Summed from the start item's far edge: until it leaves, the start item may be all but
    // scrolled out, and the items after it must fill the view whatever the offset.
    float sum = start < m_Sizes.size() ? -Along(m_Sizes[start]) : 0;
    int taken = 0;
    // After each step the sum is where the next item begins, measured from the start item's far
    // edge. Sizes 50, 80, 30 and 100 with gap 10 in a view of 100 run -50, 10, 100: two taken, 3
    // returned. The result may exceed the items left, so callers cut it to the list.
    for (size_t k = start; k < m_Sizes.size() && sum < view; ++k) {
        sum += Along(m_Sizes[k]) + gap;
        ++taken;
    }
    return 1 + taken;
}

engine::Vector2 USimpleDiffSizeListView::GetItemAnchorPos(int index) {
    MeasureWhenStale();
    if (index < 0 || static_cast<size_t>(index) >= m_Sizes.size()) return {};
    engine::Vector2 c = ContentSize();
    engine::Vector2 item = m_Sizes[static_cast<size_t>(index)];
    float end = m_Ends[static_cast<size_t>(index)];
    switch (layout) {
        case Layout::Vertical:
            // With ends 60, 150, 190 and a content 190 high, item 1 (80 high) lies at 95 + 40 -
            // 150 = -15.
            return {ListGeometry::AlignX(alignment, c.x, item.x), c.y / 2 + item.y / 2 - end};
        case Layout::Horizontal:
            return {-c.x / 2 - item.x / 2 + end, ListGeometry::AlignY(alignment, c.y, item.y)};
    }
    return {};
}

}  // namespace Velorn
