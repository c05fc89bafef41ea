// BoxCollider: a box in its object's own space (centre and size), carried into the world by the
// object's pose. A component.
#pragma once
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    Vector3 center;
    Vector3 size{1, 1, 1};

    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
    bool OverlapsSphere(Vector3 center, float radius) const override;
};

}  // namespace engine
