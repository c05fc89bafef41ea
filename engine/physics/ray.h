// Ray and RaycastHit: a half-line by its origin and direction (kept of length 1), and where a ray
// cast met a collider.
#pragma once
#include "engine/core/math.h"

namespace engine {

class Collider;
class Transform;

struct Ray {
    Vector3 origin;
    Vector3 direction;
    Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    // The hit collider's transform.
    Transform* transform() const;
};

}  // namespace engine
