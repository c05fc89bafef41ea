/*
 * Hands out sorting indexes and parking positions from counters that step back only when their
 * latest value is released. Releasing in the reverse order of the requests therefore reclaims
 * every step, while any other order leaves gaps.
 */
#include "framework/ui/ui_root.h"

namespace Velorn {

namespace {
constexpr int kOrderStep = 10;
constexpr float kParkingStep = 1000.0f;
}  // namespace

int UIRoot::RequireNextPanelSortingOrder(PanelType panelType) {
    switch (panelType) {
        case PanelType::Bottom:
            return 0;
        case PanelType::Auto:
            m_AutoPanelOrder += kOrderStep;
            return m_AutoPanelOrder;
        case PanelType::Top:
            m_TopPanelOrder += kOrderStep;
            return m_TopPanelOrder;
    }
    return m_AutoPanelOrder;
}

void UIRoot::ReleasePanelSortingOrder(int sortingIndex) {
    // With the Auto counter at 30, releasing 30 takes it back to 20, but releasing 20 changes
    // nothing because 30 is still in use.
    if (sortingIndex == m_AutoPanelOrder) {
        m_AutoPanelOrder = sortingIndex - kOrderStep;
    } else if (sortingIndex == m_TopPanelOrder) {
        m_TopPanelOrder = sortingIndex - kOrderStep;
    }
}

engine::Vector3 UIRoot::RequireNextFreePos() {
    m_NextFreePos.y += kParkingStep;
    return m_NextFreePos;
}

void UIRoot::ReleaseFreePos(engine::Vector3 pos) {
    if (pos.y == m_NextFreePos.y) m_NextFreePos.y -= kParkingStep;
}

}  // namespace Velorn
