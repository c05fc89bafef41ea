// GuideHole: where a round hole over a target lies on a canvas: its centre in the canvas's own
// coordinates, half the target's diagonal and the radius at which the hole uncovers the whole
// canvas. Shared by the guide covers that close a circle onto a node.
#pragma once
#include <array>

#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

namespace Halvane::Game {

struct GuideHole {
    engine::Vector3 centre;
    float halfDiagonal = 0;
    // The largest distance from the centre to a corner of the canvas.
    float screenRadius = 0;
    // The canvas's corners in its own coordinates: lower left, upper left, upper right, lower right.
    std::array<engine::Vector3, 4> canvasCorners{};

    static GuideHole Measure(const engine::RectTransform& target, const engine::RectTransform& canvas);
};

}  // namespace Halvane::Game
