/*
 * Measures a target against a canvas by bringing the target's world corners into the canvas's
 * space, so the results hold whatever scale the canvas has.
 */
#include "game/guide/dormant/guide_hole.h"

#include <algorithm>

namespace Halvane::Game {

namespace {
// Depth is ignored; only x and y count.
float Distance(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector2{a.x - b.x, a.y - b.y}.magnitude();
}
}  // namespace

GuideHole GuideHole::Measure(const engine::RectTransform& target, const engine::RectTransform& canvas) {
    GuideHole hole;
    const std::array<engine::Vector3, 4> world = target.GetWorldCorners();
    const engine::Vector3 lowerLeft = canvas.InverseTransformPoint(world[0]);
    const engine::Vector3 upperRight = canvas.InverseTransformPoint(world[2]);
    // Corners 0 and 2 are opposite ends of a diagonal: a 60 by 80 target gives 100 / 2 = 50.
    hole.halfDiagonal = Distance(lowerLeft, upperRight) / 2;
    const engine::Vector3 middle{(world[0].x + world[2].x) / 2, (world[0].y + world[2].y) / 2,
                                 (world[0].z + world[2].z) / 2};
    hole.centre = canvas.InverseTransformPoint(middle);
    const engine::Rect area = canvas.rect();
    hole.canvasCorners = {
        engine::Vector3{area.xMin(), area.yMin(), 0}, engine::Vector3{area.xMin(), area.yMax(), 0},
        engine::Vector3{area.xMax(), area.yMax(), 0}, engine::Vector3{area.xMax(), area.yMin(), 0}};
    // For a hole at the middle of a 750 by 1334 canvas, each corner is about 765 away; off the
    // middle, the farthest corner decides.
    for (const engine::Vector3& corner : hole.canvasCorners)
        hole.screenRadius = std::max(hole.screenRadius, Distance(hole.centre, corner));
    return hole;
}

}  // namespace Halvane::Game
