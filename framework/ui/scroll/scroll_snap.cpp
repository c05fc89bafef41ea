/*
 * Holds the page arithmetic for paged scroll views: positions run from 0 to 1, and a requested one
 * is rounded to the nearest page and reached by a tween on the layout's axis.
 */
#include "framework/ui/scroll/scroll_snap.h"

#include "engine/core/math.h"
#include "engine/ui/scroll_rect.h"
#include "framework/ui/tween/tween_extend.h"

namespace Velorn {

// A row of n pages has n - 1 steps between them. Fewer than two pages give 0, which also avoids
// dividing by zero.
float ScrollSnap::CellPrecent(int count) {
    return count > 1 ? 1.0f / static_cast<float>(count - 1) : 0.0f;
}

float ScrollSnap::AxisPosition(const engine::ScrollRect* view, Layout layout) {
    if (!view) return 0;
    switch (layout) {
        case Layout::Vertical:
            return view->verticalNormalizedPosition();
        case Layout::Horizontal:
            return view->horizontalNormalizedPosition();
    }
    return 0;
}

void ScrollSnap::SetAxisPosition(engine::ScrollRect* view, Layout layout, float value) {
    if (!view) return;
    if (layout == Layout::Vertical) view->verticalNormalizedPosition(value);
    if (layout == Layout::Horizontal) view->horizontalNormalizedPosition(value);
}

std::optional<ScrollSnap::Snap> ScrollSnap::Move2Target(engine::ScrollRect* view, Layout layout, int count,
                                                        float precent) {
    // Nothing is started here, so the caller keeps whatever tween it already holds.
    if (!view || count < 2) return std::nullopt;
    if (layout != Layout::Vertical && layout != Layout::Horizontal) return std::nullopt;
    // With 5 pages, 0.6 becomes 2.4, rounds to index 2 and gives the target 0.5. Clamping first
    // keeps the index between 0 and count - 1.
    int index =
        engine::Mathf::RoundToInt(engine::Mathf::Clamp(precent, 0.0f, 1.0f) * static_cast<float>(count - 1));
    float target = CellPrecent(count) * static_cast<float>(index);
    engine::tween::TweenerPtr tween = layout == Layout::Vertical
                                          ? TweenExtend::DoScrollVertical(view, target, kSnapDuration)
                                          : TweenExtend::DoScrollHorizontal(view, target, kSnapDuration);
    return Snap{index, std::move(tween)};
}

}  // namespace Velorn
