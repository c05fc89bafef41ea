// Where a physics shape lies in the world, as points round it: a box's corners, a circle's four
// extreme points, a polygon's or an edge chain's own points, all carried by the object's transform.
// Enough to place the shape on the screen; the exact curve of a circle is not needed.
#pragma once
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Collider;
class Collider2D;
}  // namespace engine

namespace app {

std::vector<engine::Vector3> WorldOutline(const engine::Collider2D& shape);
std::vector<engine::Vector3> WorldOutline(const engine::Collider& shape);

}  // namespace app
