// Where user-interface objects lie on the screen, for tests of layouts: a rect transform's box in
// screen pixels (origin at the bottom left), as its canvas's camera shows it, and overlaps of boxes.
#pragma once
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

namespace testing_support {

// The screen box around the rectangle's four corners (turned rectangles give their bounding box).
engine::Rect ScreenRect(const engine::RectTransform* rt);
// The box of both, empty (zero width or height) when they do not meet.
engine::Rect Intersection(engine::Rect a, engine::Rect b);
// Whether the two share some area; boxes that only touch do not.
bool Overlap(engine::Rect a, engine::Rect b);

}  // namespace testing_support
