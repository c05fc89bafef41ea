#include "engine/physics/box_collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/transform.h"

namespace engine {

bool BoxCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    const Transform* t = transform();
    // The ray in the box's own space; an affine map keeps the ray's parameter, so a distance found
    // there is the distance in the world.
    const Vector3 origin = t->InverseTransformPoint(ray.origin);
    const Vector3 step = t->InverseTransformPoint(ray.origin + ray.direction) - origin;
    const Vector3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {step.x, step.y, step.z};
    const float mins[3] = {lo.x, lo.y, lo.z};
    const float maxs[3] = {hi.x, hi.y, hi.z};
    float enter = -std::numeric_limits<float>::infinity(), leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < mins[axis] || o[axis] > maxs[axis]) return false;
            continue;
        }
        float near = (mins[axis] - o[axis]) / d[axis];
        float far = (maxs[axis] - o[axis]) / d[axis];
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    // A ray that starts inside the box does not hit it.
    if (enter < 0 || enter > maxDistance) return false;
    Vector3 localNormal;
    if (enterAxis >= 0) {
        float sign = d[enterAxis] > 0 ? -1.0f : 1.0f;
        (enterAxis == 0 ? localNormal.x : enterAxis == 1 ? localNormal.y : localNormal.z) = sign;
    }
    hit.point = ray.GetPoint(enter);
    hit.distance = enter;
    hit.normal = t->TransformDirection(localNormal).normalized();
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
