/*
 * Projects rect transforms to screen boxes and intersects such boxes. Overlap rests on
 * Intersection's clamped sizes.
 */
#include "support/screen_rect.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform_utility.h"

namespace testing_support {

engine::Rect ScreenRect(const engine::RectTransform* rt) {
    engine::Canvas* canvas = rt->gameObject()->GetComponentInParent<engine::Canvas>();
    // Without a canvas above the object the camera passed on is null.
    const engine::UICamera* camera = canvas ? canvas->rootCanvas()->eventCamera() : nullptr;
    // The bounds start inside out, so the first corner replaces all four.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const engine::Vector3& corner : rt->GetWorldCorners()) {
        const engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(camera, corner);
        x0 = std::min(x0, at.x);
        y0 = std::min(y0, at.y);
        x1 = std::max(x1, at.x);
        y1 = std::max(y1, at.y);
    }
    return engine::Rect(x0, y0, x1 - x0, y1 - y0);
}

engine::Rect Intersection(engine::Rect a, engine::Rect b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Boxes spanning x 0 to 10 and 20 to 30 give x0 = 20 and x1 = 10; the clamp turns the width of
    // -10 into 0.
    return engine::Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

bool Overlap(engine::Rect a, engine::Rect b) {
    const engine::Rect both = Intersection(a, b);
    return both.width > 0 && both.height > 0;
}

}  // namespace testing_support
