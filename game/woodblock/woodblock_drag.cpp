/*
 * Turns finger positions into positions of a dragged transform, and back. FollowFinger and
 * FingerPointFor both go through FingerTarget, so the second stays the inverse of the first only
 * while they share that projection and the same lift. GroundBehind then looks from the transform
 * itself, not from the finger.
 */
#include "game/woodblock/woodblock_drag.h"

#include "engine/core/layer_mask.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace woodblock_drag {

namespace {

constexpr float kGroundRayLength = 100.0f;

// The point under the finger that a drag follows.
engine::Vector3 FingerTarget(const engine::Camera& camera, engine::Vector3 screenPos) {
    // The distance along the ray is the camera's distance from the plane z = 0, so the camera has
    // to stand at a negative z. With the camera at z = -10 the point lies 10 units along the ray.
    return camera.ScreenPointToRay(screenPos).GetPoint(-camera.transform()->position().z);
}

}  // namespace

void Take(engine::Transform* t) {
    if (t) engine::tween::Tweens::Kill(t);
}

void FollowFinger(engine::Transform* t, engine::Vector3 screenPos) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 target = FingerTarget(*camera, screenPos);
    const engine::Vector3 goal{target.x, target.y + kLiftAboveFinger, kDragZ};
    // At 60 frames a second or fewer the factor is 1 and the thing jumps to its goal; at 120 it
    // covers half of the remaining way each frame.
    t->position(engine::Vector3::LerpUnclamped(t->position(), goal,
                                               engine::Mathf::Clamp01(engine::Time::deltaTime() * 60)));
}

engine::Vector3 FingerPointFor(engine::Vector3 boardPoint) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    // FollowFinger adds the lift, so it is taken off here first.
    const engine::Vector3 wanted{boardPoint.x, boardPoint.y - kLiftAboveFinger, 0};
    const engine::Vector3 wantedOnScreen = camera->WorldToScreenPoint(wanted);
    engine::Vector3 screen = wantedOnScreen;
    // The followed point lies on a sphere round the camera, not on the board's plane: each pass
    // moves the finger by what is still missing, as the plane shows it.
    for (int pass = 0; pass < 6; ++pass) {
        const engine::Vector3 reached = FingerTarget(*camera, screen);
        const engine::Vector3 missing{wanted.x - reached.x, wanted.y - reached.y, 0};
        // The miss is measured in world units; projecting two points of the plane and subtracting
        // them turns it into a screen step.
        const engine::Vector3 step = camera->WorldToScreenPoint(wanted + missing) - wantedOnScreen;
        screen = {screen.x + step.x, screen.y + step.y, 0};
    }
    return screen;
}

// Leaves `point` untouched when nothing is hit, so callers must check the answer before they read
// it.
bool GroundBehind(const engine::Transform* t, engine::Vector3& point) {
    const std::vector<engine::RaycastHit> hits =
        engine::Physics::RaycastAll(engine::Ray(t->position(), engine::Vector3::forward()), kGroundRayLength,
                                    engine::LayerMask::GetMask({"WoodenGround"}));
    if (hits.empty()) return false;
    point = hits.front().point;
    return true;
}

}  // namespace woodblock_drag
