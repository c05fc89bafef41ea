#include "framework/ui/list/u_simple_list_view.h"

#include "engine/ui/rect_transform.h"
#include "framework/ui/list/list_geometry.h"

namespace Velorn {

float USimpleListView::Step() const {
    switch (layout) {
        case Layout::Vertical:
            return m_ItemSize.y + spacing.y;
        case Layout::Horizontal:
            return m_ItemSize.x + spacing.x;
    }
    return 0;
}

bool USimpleListView::HasLayoutSize() const {
    return Step() > 0;
}

int USimpleListView::GetMaxShowItemNum() {
    switch (layout) {
        case Layout::Vertical:
            return ListGeometry::CeilDiv(m_ScrollRectSize.y, Step()) + 1;
        case Layout::Horizontal:
            return ListGeometry::CeilDiv(m_ScrollRectSize.x, Step()) + 1;
    }
    return 0;
}

engine::Vector2 USimpleListView::GetContentSize() {
    switch (layout) {
        case Layout::Vertical:
            return {m_ScrollRectSize.x,
                    ListGeometry::Extent(m_LstCount, m_ItemSize.y, spacing.y) + 2 * padding.y};
        case Layout::Horizontal:
            return {ListGeometry::Extent(m_LstCount, m_ItemSize.x, spacing.x) + 2 * padding.x,
                    m_ScrollRectSize.y};
    }
    return {};
}

engine::Vector2 USimpleListView::GetItemAnchorPos(int index) {
    engine::Vector2 c = ContentSize();
    float w = m_ItemSize.x, h = m_ItemSize.y;
    float i = static_cast<float>(index);
    switch (layout) {
        case Layout::Vertical:
            return {ListGeometry::AlignX(alignment, c.x, w) - padding.x,
                    c.y / 2 - h / 2 - (h + spacing.y) * i - padding.y};
        case Layout::Horizontal:
            return {w / 2 - c.x / 2 + (w + spacing.x) * i - padding.x,
                    ListGeometry::AlignY(alignment, c.y, h) - padding.y};
    }
    return {};
}

int USimpleListView::GetStartIndex() {
    int start = 0;
    switch (layout) {
        case Layout::Vertical:
            start = ListGeometry::TruncDiv(ContentOffset().y, Step());
            break;
        case Layout::Horizontal:
            start = ListGeometry::TruncDiv(-ContentOffset().x, Step());
            break;
    }
    return start < 0 || start >= m_LstCount ? 0 : start;
}

void USimpleListView::AdjustViewportSize(engine::Vector2 contentSize) {
    engine::RectTransform* view = viewPort.get();
    if (!view || alignment != Alignment::Mid) return;
    if (contentSize.x < m_ScrollRectSize.x || contentSize.y < m_ScrollRectSize.y) {
        view->sizeDelta(contentSize);
        view->anchoredPosition({-contentSize.x / 2, contentSize.y / 2});
    }
}

}  // namespace Velorn
