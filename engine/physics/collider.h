// Collider: the base of the shapes physics and ray casts hit; a disabled collider, or one whose object
// is inactive, is ignored. A trigger is hit only by casts that ask for triggers. The enabled ones
// are listed for the ray casts.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/ray.h"

namespace engine {

class Collider : public Component {
  public:
    bool isTrigger = false;

    // Where the ray first meets the shape within maxDistance, if it does; a plain collider has no
    // shape and is never hit.
    virtual bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    // Whether the shape and the ball of `radius` around `center` share a point (touching counts);
    // a plain collider overlaps nothing.
    virtual bool OverlapsSphere(Vector3 center, float radius) const;

    // Every active and enabled collider, in the order they were enabled.
    static std::vector<Collider*> enabledColliders();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
