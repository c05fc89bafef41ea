/*
 * Converts between local and world space by recursing up the parent chain, with nothing cached, so
 * a world read costs more the deeper the object sits. The tree itself belongs to the game objects,
 * and the hierarchy methods forward there. World setters turn the value into the parent's space
 * and pass it to the local setters, which record the move; reparenting and copying write the
 * fields directly and so advance the scene revision themselves.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace engine {

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::position(Vector3 world) {
    Transform* p = parent();
    localPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::rotation(Quaternion world) {
    Transform* p = parent();
    localRotation(p ? p->rotation().Inverse() * world : world);
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    // Scales multiply axis by axis and ignore rotation, so under a turned parent with uneven scale
    // this only approximates the world size.
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Most transforms are unturned: turning by the identity would only cost time.
    Vector3 scaled = Vector3::Scale(localScale_, local);
    Vector3 v =
        (localRotation_ == Quaternion::identity() ? scaled : localRotation_ * scaled) + localPosition_;
    Transform* p = parent();
    return p ? p->TransformPoint(v) : v;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    Transform* p = parent();
    return p ? p->localToWorldMatrix() * local : local;
}

// Undoes TransformPoint from the root down: offset, then turn, then scale. For a parentless,
// unturned transform at x 10 with scale 2, local 3 maps to 16, and 16 comes back as (16 - 10) / 2
// = 3.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Transform* p = parent();
    Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    Vector3 v = localRotation_.Inverse() * (inParent - localPosition_);
    // An axis scaled to 0 has no inverse; it yields 0 instead of infinity or NaN.
    auto safe = [](float num, float den) { return den != 0 ? num / den : 0.0f; };
    return {safe(v.x, localScale_.x), safe(v.y, localScale_.y), safe(v.z, localScale_.z)};
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    gameObject()->SetParent(newParent ? newParent->gameObject() : nullptr, worldPositionStays);
}

Transform* Transform::root() const {
    return gameObject()->root()->transform();
}
int Transform::childCount() const {
    return static_cast<int>(gameObject()->childCount());
}

Transform* Transform::GetChild(int index) const {
    // A negative index is refused before the cast, which would turn it into a huge unsigned one.
    GameObject* c = index >= 0 ? gameObject()->GetChild(static_cast<size_t>(index)) : nullptr;
    return c ? c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* c = gameObject()->FindChild(path);
    return c ? c->transform() : nullptr;
}

int Transform::GetSiblingIndex() const {
    return gameObject()->GetSiblingIndex();
}
void Transform::SetSiblingIndex(int index) {
    gameObject()->SetSiblingIndex(index);
}
void Transform::SetAsFirstSibling() {
    gameObject()->SetAsFirstSibling();
}
void Transform::SetAsLastSibling() {
    gameObject()->SetAsLastSibling();
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    return ancestor && gameObject()->IsChildOf(ancestor->gameObject());
}

// parent() already gives the new parent here, so the old one must be passed in for the old world
// pose to be computed.
void Transform::OnParentChanged(Transform* oldParent, bool worldPositionStays) {
    if (!worldPositionStays) return;
    // Keep the world pose: express the old world values in the new parent's space.
    Vector3 worldPos = oldParent ? oldParent->TransformPoint(localPosition_) : localPosition_;
    Quaternion worldRot = oldParent ? oldParent->rotation() * localRotation_ : localRotation_;
    Vector3 worldScale = oldParent ? Vector3::Scale(oldParent->lossyScale(), localScale_) : localScale_;
    Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(worldPos) : worldPos;
    localRotation_ = p ? p->rotation().Inverse() * worldRot : worldRot;
    if (p) {
        Vector3 ps = p->lossyScale();
        auto safe = [](float num, float den) { return den != 0 ? num / den : 0.0f; };
        localScale_ = {safe(worldScale.x, ps.x), safe(worldScale.y, ps.y), safe(worldScale.z, ps.z)};
    } else {
        localScale_ = worldScale;
    }
    // The fields were written without the setters, so nothing has noted the move yet; a new parent
    // also changes the shape of the scene, not just a pose.
    SceneRevision::Advance();
    OnTransformChanged();
}

void Transform::CopyFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    SceneRevision::Advance();
    OnTransformChanged();
}

}  // namespace engine
