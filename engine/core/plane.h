// Plane: an infinite plane by its unit normal and its signed distance from the origin; points on
// the normal's side are on its positive side.
#pragma once
#include "engine/core/math.h"

namespace engine {

struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;

    Plane() = default;
    // The plane through `point` facing along `inNormal` (made unit length).
    Plane(Vector3 inNormal, Vector3 point)
        : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, point)) {}

    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0; }
};

}  // namespace engine
