// BoxCollider: a box in its object's own space (centre and size), turned, scaled and moved with the
// object, as ray casts see it.
#pragma once
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    Vector3 center;
    Vector3 size = Vector3::one();

    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
    bool OverlapsSphere(Vector3 center, float radius) const override;
};

}  // namespace engine
