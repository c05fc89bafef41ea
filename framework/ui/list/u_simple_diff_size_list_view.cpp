/*
 * Lays out a single row or column whose items each have their own size. MeasureItems walks the
 * items once and stores sizes and running sums in parallel arrays, which the window and position
 * methods then read. GetContentSize measures afresh on each call, whereas the others measure again
 * only when the item count has changed. A layout that is neither vertical nor horizontal yields
 * zeros.
 */
#include "framework/ui/list/u_simple_diff_size_list_view.h"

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

// m_Ends includes the gap after an item and m_FarEdges leaves it out: sizes 50 and 80 with gap 10
// give ends 60 and 150, far edges 50 and 140.
void USimpleDiffSizeListView::MeasureItems() {
    size_t n = static_cast<size_t>(m_LstCount);
    m_Sizes.resize(n);
    m_Ends.resize(n);
    m_FarEdges.resize(n);
    float gap = Gap();
    float end = 0;
    for (size_t i = 0; i < n; ++i) {
        m_Sizes[i] = GetItemSize(static_cast<int>(i));
        float along = Along(m_Sizes[i]);
        m_FarEdges[i] = end + along;
        end += along + gap;
        m_Ends[i] = end;
    }
    // A negative gap can make the edges fall, as sizes 50 and 5 with gap -20 give 50 and 35;
    // GetStartIndex may use binary search only when they are in order.
    m_FarEdgesSorted = std::is_sorted(m_FarEdges.begin(), m_FarEdges.end());
}

// Compares counts alone, so a size changed under the same count is picked up by GetContentSize,
// not here.
void USimpleDiffSizeListView::MeasureWhenStale() {
    if (m_Sizes.size() != static_cast<size_t>(m_LstCount)) MeasureItems();
}

engine::Vector2 USimpleDiffSizeListView::GetContentSize() {
    MeasureItems();
    float total = m_Ends.empty() ? 0 : m_Ends.back();
    switch (layout) {
        case Layout::Vertical:
            return {m_ScrollRectSize.x, total};
        case Layout::Horizontal:
            return {total, m_ScrollRectSize.y};
    }
    return {};
}

int USimpleDiffSizeListView::GetStartIndex() {
    if (layout != Layout::Vertical && layout != Layout::Horizontal) return 0;
    MeasureWhenStale();
    float offset = layout == Layout::Vertical ? ContentOffset().y : -ContentOffset().x;
    size_t first = m_FarEdges.size();
    if (m_FarEdgesSorted) {
        // Finds the first edge strictly beyond the offset: with edges 50 and 140, an offset of 50
        // already gives item 1.
        first = static_cast<size_t>(std::upper_bound(m_FarEdges.begin(), m_FarEdges.end(), offset) -
                                    m_FarEdges.begin());
    } else {
        for (size_t k = 0; k < m_FarEdges.size(); ++k) {
            if (m_FarEdges[k] > offset) {
                first = k;
                break;
            }
        }
    }
    // No edge beyond the offset, or an empty list, falls back to item 0.
    return first >= m_FarEdges.size() ? 0 : static_cast<int>(first);
}

int USimpleDiffSizeListView::GetMaxShowItemNum() {
    if (layout != Layout::Vertical && layout != Layout::Horizontal) return 0;
    MeasureWhenStale();
    float view = Along(m_ScrollRectSize);
    float gap = Gap();
    float sum = 0;
    int taken = 0;
    // Counts from the current first item until the view is filled, so the result varies with
    // scrolling. Sizes 50, 80 and 120 with gap 10 in a view of 200 sum to 60, 150 and 280: three
    // taken, four returned.
    for (size_t k = static_cast<size_t>(GetStartIndex()); k < m_Sizes.size() && sum < view; ++k) {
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
            // Measured from the content's centre with y upwards, so the running end is subtracted
            // here and added in the horizontal case.
            return {ListGeometry::AlignX(alignment, c.x, item.x), c.y / 2 + item.y / 2 - end};
        case Layout::Horizontal:
            return {-c.x / 2 - item.x / 2 + end, ListGeometry::AlignY(alignment, c.y, item.y)};
    }
    return {};
}

}  // namespace Velorn
