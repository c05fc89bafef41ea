#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/physics/collider.h"

namespace engine {

namespace {

bool Considered(const Collider* c, int layerMask, QueryTriggerInteraction triggers) {
    if (!c->isActiveAndEnabled()) return false;
    if (!LayerMask::Includes(layerMask, c->gameObject()->layer)) return false;
    if (!c->isTrigger) return true;
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    if (ray.direction.sqrMagnitude() == 0 || !(maxDistance >= 0)) return hits;
    for (Collider* c : Collider::enabledColliders()) {
        if (!Considered(c, layerMask, triggers)) continue;
        RaycastHit hit;
        if (c->Raycast(ray, hit, maxDistance)) hits.push_back(hit);
    }
    // Two hits at one distance keep the order their colliders were enabled in.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius) {
    std::vector<Collider*> found;
    for (Collider* collider : Collider::enabledColliders()) {
        if (collider->OverlapsSphere(position, radius)) found.push_back(collider);
    }
    return found;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask, triggers);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

}  // namespace engine
