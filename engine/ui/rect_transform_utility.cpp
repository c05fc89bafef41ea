/*
 * Converts between screen, world and local points. The hit test is a chain: containment asks for
 * the local point, which asks for the world point where a ray from the screen meets the
 * rectangle's plane. If there is no such point, false goes back up the chain and the output points
 * stay zero.
 */
#include "engine/ui/rect_transform_utility.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_camera.h"

namespace engine {

// Undoes the pose in reverse order: position, rotation, then scale. With position 10, no rotation
// and scale 2, the parent's 16 becomes 3.
Vector3 InverseLocalPoint(const Transform* t, Vector3 p) {
    Vector3 v = p - t->localPosition();
    Quaternion q = t->localRotation();
    if (!(q == Quaternion::identity())) v = q.Inverse() * v;
    Vector3 s = t->localScale();
    // A unit scale, the common case, divides by nothing (a division by one changes no bit).
    if (s == Vector3::one()) return v;
    // An axis scaled to zero yields 0 instead of infinity or NaN.
    auto safe = [](float num, float den) { return den != 0 ? num / den : 0.0f; };
    return {safe(v.x, s.x), safe(v.y, s.y), safe(v.z, s.z)};
}

Vector3 RectTransformUtility::ScreenToWorldPoint(const UICamera* camera, Vector2 sp) {
    if (!camera) return {sp.x, sp.y, 0};
    return camera->ScreenToWorldPoint({sp.x, sp.y, 0});
}

Vector2 RectTransformUtility::WorldToScreenPoint(const UICamera* camera, Vector3 world) {
    if (!camera) return {world.x, world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 sp,
                                                              const UICamera* camera, Vector3& world) {
    world = {};
    if (!rect) return false;
    // The ray from the screen point runs along the camera's forward axis (orthographic), or along +z.
    Vector3 origin = ScreenToWorldPoint(camera, sp);
    Vector3 dir = camera ? camera->transform()->rotation() * Vector3::forward() : Vector3::forward();
    Vector3 normal = rect->rotation() * Vector3::forward();
    float denom = Vector3::Dot(dir, normal);
    // The ray runs nearly parallel to the plane, and the division below would give a huge or
    // undefined distance.
    if (std::fabs(denom) < 1e-6f) return false;
    // The sign is not tested, so a plane behind the ray's origin is hit too.
    float t = Vector3::Dot(rect->position() - origin, normal) / denom;
    world = origin + dir * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 sp,
                                                              const UICamera* camera, Vector2& local) {
    local = {};
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, sp, camera, world)) return false;
    Vector3 l = rect->InverseTransformPoint(world);
    local = {l.x, l.y};
    return true;
}

// The plane has no bounds, so the limits of the rectangle are tested only here, in local space,
// where rotation and scale are already undone.
bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 sp,
                                                        const UICamera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, sp, camera, local)) return false;
    return rect->rect().Contains(local);
}

}  // namespace engine
