#include "engine/physics/physics.h"

#include "engine/physics/collider.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    bool found = false;
    for (Collider* collider : Collider::enabledColliders()) {
        RaycastHit candidate;
        if (!collider->Raycast(ray, candidate, maxDistance)) continue;
        if (!found || candidate.distance < hit.distance) hit = candidate;
        found = true;
    }
    return found;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius) {
    std::vector<Collider*> found;
    for (Collider* collider : Collider::enabledColliders()) {
        if (collider->OverlapsSphere(position, radius)) found.push_back(collider);
    }
    return found;
}

}  // namespace engine
