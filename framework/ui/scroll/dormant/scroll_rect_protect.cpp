/*
 * Clamps the scroll position each frame, using the assigned view or the one found on the same
 * object.
 */
#include "framework/ui/scroll/dormant/scroll_rect_protect.h"

#include "engine/core/math.h"
#include "engine/ui/scroll_rect.h"

namespace Velorn {

void ScrollRectProtect::Awake() {
    if (!m_Rect) m_Rect = GetComponent<engine::ScrollRect>();
}

void ScrollRectProtect::Update() {
    engine::ScrollRect* view = m_Rect.get();
    if (!view) return;
    engine::Vector2 p = view->normalizedPosition();
    auto outside = [](float v) { return v < 0 || v > 1; };
    // Writes only when an axis is out of range, leaving normal scrolling untouched.
    if (!outside(p.x) && !outside(p.y)) return;
    view->normalizedPosition({engine::Mathf::Clamp01(p.x), engine::Mathf::Clamp01(p.y)});
}

}  // namespace Velorn
