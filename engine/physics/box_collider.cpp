#include "engine/physics/box_collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/transform.h"

namespace engine {

bool BoxCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // In the box's own space the ray keeps its parameter: a point at distance t in the world is
    // the local origin plus t times the local image of the unit direction.
    const Transform* t = transform();
    Vector3 origin = t->InverseTransformPoint(ray.origin);
    Vector3 direction = t->InverseTransformPoint(ray.origin + ray.direction) - origin;
    Vector3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float a[3] = {lo.x, lo.y, lo.z};
    const float b[3] = {hi.x, hi.y, hi.z};
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(d[axis]) < 1e-8f) {
            if (o[axis] < a[axis] || o[axis] > b[axis]) return false;
            continue;
        }
        float t0 = (a[axis] - o[axis]) / d[axis];
        float t1 = (b[axis] - o[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    // A ray that starts inside the box does not hit it.
    if (enter < 0 || enter > maxDistance) return false;
    hit.distance = enter;
    hit.point = ray.GetPoint(enter);
    hit.collider = const_cast<BoxCollider*>(this);
    return true;
}

bool BoxCollider::OverlapsSphere(Vector3 ballCenter, float radius) const {
    // The box point nearest the centre, found in the box's own space and carried back: exact for
    // rotated and evenly scaled boxes, close for unevenly scaled ones.
    const Transform* t = transform();
    Vector3 local = t->InverseTransformPoint(ballCenter);
    Vector3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    Vector3 nearest{std::clamp(local.x, lo.x, hi.x), std::clamp(local.y, lo.y, hi.y),
                    std::clamp(local.z, lo.z, hi.z)};
    return Vector3::Distance(t->TransformPoint(nearest), ballCenter) <= radius;
}

}  // namespace engine
