/*
 * Recomputes the order from the canvas on each call, so repeated calls don't add up: canvas 100
 * with offset -1 gives 99.
 */
#include "framework/ui/sorting_order_observer.h"

namespace Velorn {

void SortingOrderObserver::OnSortingOrderUpdate() {
    if (!m_Renderer || !m_TargetCanvas) return;
    m_Renderer->sortingOrder = m_TargetCanvas->sortingOrder() + m_OrderOffset;
}

}  // namespace Velorn
