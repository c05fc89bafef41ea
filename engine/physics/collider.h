// Collider: the base of the shapes physics and ray casts hit; a disabled collider is ignored.
// While enabled on an active object it is listed for Physics' queries.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/ray.h"

namespace engine {

class Collider : public Component {
  public:
    // Where the ray, starting outside the shape, enters it within maxDistance; false when it
    // misses (a shape without a 3D extent is never hit).
    virtual bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const { return false; }
    // Whether the shape and the ball of `radius` around `center` share a point (touching counts);
    // a shape without a 3D extent overlaps nothing.
    virtual bool OverlapsSphere(Vector3 center, float radius) const { return false; }

    // The colliders listed now, in the order they were enabled.
    static std::vector<Collider*> enabledColliders();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
