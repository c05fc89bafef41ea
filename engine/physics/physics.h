// Physics: 3D queries over the listed colliders (see Collider). This engine simulates no 3D
// bodies; a ray cast meets the colliders' shapes where they stand now.
#pragma once
#include <limits>
#include <vector>

#include "engine/physics/ray.h"

namespace engine {

class Collider;

class Physics {
  public:
    // The colliders that overlap the ball, in the order they were enabled.
    static std::vector<Collider*> OverlapSphere(Vector3 position, float radius);
    // The nearest collider the ray enters within maxDistance; false when it meets none.
    static bool Raycast(const Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity());
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity()) {
        return Raycast(Ray(origin, direction), hit, maxDistance);
    }
};

}  // namespace engine
