/*
 * Converts drags and next/previous requests into a target position and lets ScrollSnap round it to
 * a page and start the tween, which is kept so that a new drag or destruction can stop it.
 */
#include "framework/ui/scroll/dormant/scroll_rect_auto_adjust_position.h"

#include "engine/ui/pointer_event_data.h"
#include "engine/ui/scroll_rect.h"
#include "framework/ui/scroll/scroll_snap.h"

namespace Velorn {

void ScrollRectAutoAdjustPosition::EnableAutoAdjust(int count) {
    m_Count = count;
    // The distance between neighbouring pages: 5 pages give 0.25.
    m_CellPrecent = ScrollSnap::CellPrecent(count);
}

void ScrollRectAutoAdjustPosition::Move2Target(float precent) {
    if (auto snap = ScrollSnap::Move2Target(m_ScrollRect.get(), m_Layout, m_Count, precent))
        m_AdjustTween = snap->tween;
}

void ScrollRectAutoAdjustPosition::Move2Next() {
    // Past the last page the target is clamped: 1 + 0.25 ends at 1.
    Move2Target(ScrollSnap::AxisPosition(m_ScrollRect.get(), m_Layout) + m_CellPrecent);
}

void ScrollRectAutoAdjustPosition::Move2Pre() {
    Move2Target(ScrollSnap::AxisPosition(m_ScrollRect.get(), m_Layout) - m_CellPrecent);
}

void ScrollRectAutoAdjustPosition::OnBeginDrag(engine::PointerEventData& eventData) {
    m_BeginPosition = eventData.position;
    // A new drag takes over from a snap still running.
    if (m_AdjustTween) m_AdjustTween->Kill();
    m_AdjustTween = nullptr;
}

void ScrollRectAutoAdjustPosition::OnEndDrag(engine::PointerEventData& eventData) {
    engine::ScrollRect* view = m_ScrollRect.get();
    if (!view) return;
    engine::Vector2 end = eventData.position;
    if (m_Layout == Layout::Vertical)
        Move2Target(view->verticalNormalizedPosition() + (m_BeginPosition.y - end.y) * kVerticalNudge);
    else if (m_Layout == Layout::Horizontal)
        Move2Target(view->horizontalNormalizedPosition() + (m_BeginPosition.x - end.x) * kHorizontalNudge);
}

void ScrollRectAutoAdjustPosition::OnDestroy() {
    // Stops a running snap from moving the view after this component is gone.
    if (m_AdjustTween) m_AdjustTween->Kill();
}

}  // namespace Velorn
