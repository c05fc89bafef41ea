/*
 * Accepts a raycast only where the screen point lies inside the mask's rectangle; without a rect
 * transform every point passes.
 */
#include "engine/ui/mask.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

RectTransform* Mask::rectTransform() const {
    return AsRectTransform(transform());
}

bool Mask::IsRaycastLocationValid(Vector2 sp, UICamera* cam) {
    RectTransform* rt = rectTransform();
    return !rt || RectTransformUtility::RectangleContainsScreenPoint(rt, sp, cam);
}

}  // namespace engine
