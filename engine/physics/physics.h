// Physics: ray casts against the enabled colliders of the loaded scenes, filtered by the objects'
// layers, ball overlaps, and the gravity that bodies fall with.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/ray.h"

namespace engine {

class Collider;

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

class Physics {
  public:
    // Every layer but "Ignore Raycast".
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static inline Vector3 gravity{0, -9.81f, 0};
    // Whether casts that leave it to the global setting hit triggers.
    static inline bool queriesHitTriggers = true;

    // The nearest hit within maxDistance on the layers of layerMask.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e30f,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = 1e30f,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
    }
    // The colliders that overlap the ball, in the order they were enabled.
    static std::vector<Collider*> OverlapSphere(Vector3 position, float radius);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = 1e30f, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
