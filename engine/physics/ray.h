// Ray and RaycastHit: a half line from an origin along a unit direction, and where a ray cast met
// a collider.
#pragma once
#include "engine/core/math.h"

namespace engine {

class Collider;
class Transform;

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Ray() = default;
    Ray(Vector3 from, Vector3 towards) : origin(from), direction(towards.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
    Vector3 point;
    float distance = 0;
    Collider* collider = nullptr;
    Transform* transform() const;
};

}  // namespace engine
