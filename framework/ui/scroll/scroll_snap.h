// ScrollSnap: moving a scroll view to whole steps of its normalised position along one axis, for
// list views and paged scroll views. With count items (or pages), step k of count - 1 lies at
// k / (count - 1); fewer than two have no step, and then nothing snaps.
#pragma once
#include <optional>

#include "engine/tween/tween.h"
#include "framework/ui/scroll/list_layout.h"

namespace engine {
class ScrollRect;
}

namespace Velorn {

class ScrollSnap {
  public:
    static constexpr float kSnapDuration = 0.25f;

    // 1 / (count - 1); 0 for fewer than two items, which have no step.
    static float CellPrecent(int count);
    // The normalised position along the layout's axis; 0 for another layout or no view.
    static float AxisPosition(const engine::ScrollRect* view, Layout layout);
    static void SetAxisPosition(engine::ScrollRect* view, Layout layout, float value);

    struct Snap {
        int index;
        engine::tween::TweenerPtr tween;
    };
    // Tweens the layout's axis to the step nearest `precent` (clamped into [0, 1]; halves round to
    // the even step) over kSnapDuration. Nothing, and no answer, for fewer than two items, another
    // layout or no view.
    static std::optional<Snap> Move2Target(engine::ScrollRect* view, Layout layout, int count, float precent);
};

}  // namespace Velorn
