/*
 * The setters write through the object's Transform, and the one-axis setters share SetWorldAxis
 * and SetLocalAxis. SetAllLayer is built on IterateSceneObject, which walks the tree with a queue.
 * Those two accept a null root; the other functions use their object or transform unchecked, so
 * callers must pass a real one.
 */
#include "game/shell/extensions/scene_object_shortcuts.h"

#include <cmath>
#include <deque>

#include "engine/physics/collider.h"

namespace Halvane::Game {

void SceneObjectShortcuts::SetLocalPos(engine::GameObject* obj, engine::Vector3 pos) {
    obj->transform()->localPosition(pos);
}

void SceneObjectShortcuts::SetPos(engine::GameObject* obj, engine::Vector3 pos) {
    obj->transform()->position(pos);
}

void SceneObjectShortcuts::SetAngle(engine::GameObject* obj, engine::Vector3 angles) {
    obj->transform()->localEulerAngles(angles);
}

namespace {

using Axis = float engine::Vector3::*;

// The member pointer picks x, y or z, so one function serves three setters. The vector is a local
// copy, and the change reaches the transform only when it is written back.
void SetWorldAxis(engine::Transform* t, Axis axis, float value) {
    engine::Vector3 p = t->position();
    p.*axis = value;
    t->position(p);
}

void SetLocalAxis(engine::Transform* t, Axis axis, float value) {
    engine::Vector3 p = t->localPosition();
    p.*axis = value;
    t->localPosition(p);
}

}  // namespace

void SceneObjectShortcuts::SetX(engine::Transform* t, float x) {
    SetWorldAxis(t, &engine::Vector3::x, x);
}
void SceneObjectShortcuts::SetY(engine::Transform* t, float y) {
    SetWorldAxis(t, &engine::Vector3::y, y);
}
void SceneObjectShortcuts::SetZ(engine::Transform* t, float z) {
    SetWorldAxis(t, &engine::Vector3::z, z);
}
void SceneObjectShortcuts::SetLocalX(engine::Transform* t, float x) {
    SetLocalAxis(t, &engine::Vector3::x, x);
}
void SceneObjectShortcuts::SetLocalY(engine::Transform* t, float y) {
    SetLocalAxis(t, &engine::Vector3::y, y);
}
void SceneObjectShortcuts::SetLocalZ(engine::Transform* t, float z) {
    SetLocalAxis(t, &engine::Vector3::z, z);
}

// A target straight above or below leaves the rotation untouched; in other cases any earlier pitch
// or roll is replaced by zero.
void SceneObjectShortcuts::LookAtXZ(engine::Transform* t, engine::Vector3 target) {
    engine::Vector3 from = t->position();
    float dx = target.x - from.x;
    float dz = target.z - from.z;
    // Looking at a point on its own height only turns the object about the up axis.
    if (dx == 0 && dz == 0) return;
    // dx comes first so that the angle is measured from +z towards +x: dx 1 and dz 0 give 90, dx 1
    // and dz 1 give 45. The factor turns radians into degrees.
    float yaw = std::atan2(dx, dz) * 57.29578f;
    t->rotation(engine::Quaternion::Euler(0, yaw, 0));
}

// The values are relative to the parent, so the object ends up with its parent's place, rotation
// and scale.
void SceneObjectShortcuts::Reset(engine::GameObject* obj) {
    engine::Transform* t = obj->transform();
    t->localPosition(engine::Vector3());
    t->localScale(engine::Vector3::one());
    t->localRotation(engine::Quaternion::identity());
}

void SceneObjectShortcuts::ResetLocalAngle(engine::GameObject* obj) {
    obj->transform()->localEulerAngles(engine::Vector3());
}

void SceneObjectShortcuts::ResetLocalPos(engine::GameObject* obj) {
    obj->transform()->localPosition(engine::Vector3());
}

void SceneObjectShortcuts::IterateSceneObject(engine::GameObject* root,
                                              const std::function<void(engine::GameObject*)>& handle) {
    if (!root) return;
    // For a root with children A and B, where A has a child A1, the order is root, A, B, A1.
    std::deque<engine::GameObject*> queue{root};
    while (!queue.empty()) {
        engine::GameObject* obj = queue.front();
        queue.pop_front();
        engine::Transform* t = obj->transform();
        // Children are queued before handle runs, so a handle that detaches or adds children of
        // this object does not change which are visited. Objects still in the queue must stay
        // alive until their turn.
        for (int i = 0; i < t->childCount(); ++i)
            queue.push_back(t->GetChild(i)->gameObject());
        if (handle) handle(obj);
    }
}

void SceneObjectShortcuts::SetAllLayer(engine::GameObject* root, int layer) {
    IterateSceneObject(root, [layer](engine::GameObject* obj) { obj->layer = layer; });
}

// Direct children only. The list is separate from the hierarchy, so a caller can reparent children
// while looping without shifting the indices.
std::vector<engine::Transform*> SceneObjectShortcuts::GetChildTrsList(engine::Transform* root) {
    std::vector<engine::Transform*> children;
    for (int i = 0; i < root->childCount(); ++i)
        children.push_back(root->GetChild(i));
    return children;
}

void SceneObjectShortcuts::SetColliderEnable(engine::GameObject* obj, bool state) {
    // The true argument takes in colliders on inactive objects as well.
    for (engine::Collider* collider : obj->GetComponentsInChildren<engine::Collider>(true))
        collider->enabled(state);
}

}  // namespace Halvane::Game
