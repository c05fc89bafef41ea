/*
 * Derives size and local position from the anchors, pivot, size delta and anchored position, and
 * passes changes down the tree. Setters store their value and end in Apply, which recomputes both
 * against the parent's rectangle; a new size goes through OnSizeChanged to the children, which run
 * Apply in turn. OnTransformChanged is the way back: it reads the anchored position from a local
 * position set directly. Both ways use AnchorReference, so one undoes the other.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace engine {

RectTransform* AsRectTransform(GameObject* go) {
    return go ? AsRectTransform(go->transform()) : nullptr;
}

// With a zero rectangle the anchors add nothing: the size equals the size delta and the reference
// point is the origin.
Rect RectTransform::parentRect() const {
    if (!gameObject()) return {};
    RectTransform* p = AsRectTransform(gameObject()->parent());
    return p ? p->rect() : Rect{};
}

// The pivot picks the point between the two anchors: in a parent from x = -100 to 100, anchors 0
// and 1 with pivot 0.25 give -50.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    Vector2 lo{parent.x + anchorMin_.x * parent.width, parent.y + anchorMin_.y * parent.height};
    Vector2 hi{parent.x + anchorMax_.x * parent.width, parent.y + anchorMax_.y * parent.height};
    return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
}

// Does nothing before the transform has an object; stored values then wait for OnAttached. With
// anchors 0 and 1, a parent 200 wide and a size delta of -20, the width becomes 180.
void RectTransform::Apply() {
    if (!gameObject()) return;
    Rect parent = parentRect();
    Vector2 oldSize = size_;
    Vector3 oldPosition = localPosition_;
    size_ = {(anchorMax_.x - anchorMin_.x) * parent.width + sizeDelta_.x,
             (anchorMax_.y - anchorMin_.y) * parent.height + sizeDelta_.y};
    Vector2 ref = AnchorReference(parent);
    localPosition_.x = ref.x + anchoredPosition_.x;
    localPosition_.y = ref.y + anchoredPosition_.y;
    // The layout runs every frame; only a rectangle that really moved or changed size counts.
    if (!(localPosition_ == oldPosition) && size_ == oldSize) NoteMoved();
    if (!(size_ == oldSize)) OnSizeChanged();
}

void RectTransform::OnSizeChanged() {
    NoteMoved();
    RelayoutChildren();
    if (graphic_) graphic_->SetVerticesDirty();
}

void RectTransform::RelayoutChildren() {
    GameObject* go = gameObject();
    if (!go) return;
    for (size_t i = 0; i < go->childCount(); ++i) {
        // A child with a plain transform is skipped together with all below it. The walk goes
        // deeper only where a child's size changes, since a mere move leaves its own rectangle as
        // it was.
        if (RectTransform* child = AsRectTransform(go->GetChild(i))) child->Apply();
    }
}

void RectTransform::OnTransformChanged() {
    // Someone set the local position (or the world position) directly: the anchored position follows.
    if (applying_ || !gameObject()) return;
    Vector2 ref = AnchorReference(parentRect());
    anchoredPosition_ = {localPosition_.x - ref.x, localPosition_.y - ref.y};
}

void RectTransform::anchorMin(Vector2 v) {
    if (anchorMin_ == v) return;
    anchorMin_ = v;
    Apply();
}
void RectTransform::anchorMax(Vector2 v) {
    if (anchorMax_ == v) return;
    anchorMax_ = v;
    Apply();
}
void RectTransform::pivot(Vector2 v) {
    if (pivot_ == v) return;
    pivot_ = v;
    // When both anchors coincide, the reference point does not depend on the pivot, so Apply may
    // find nothing changed although rect() has shifted.
    NoteMoved();
    Apply();
    // The rectangle moved relative to the pivot even when its size did not.
    RelayoutChildren();
}
void RectTransform::sizeDelta(Vector2 v) {
    if (sizeDelta_ == v) return;
    sizeDelta_ = v;
    Apply();
}
void RectTransform::anchoredPosition(Vector2 v) {
    if (anchoredPosition_ == v) return;
    anchoredPosition_ = v;
    Apply();
}
void RectTransform::anchoredPosition3D(Vector3 v) {
    // Apply takes its old position after z is stored, so it cannot notice a change of z.
    if (localPosition_.z != v.z) NoteMoved();
    localPosition_.z = v.z;
    anchoredPosition_ = {v.x, v.y};
    Apply();
}

Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}
Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x),
            anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}
// Moves the lower-left corner and leaves offsetMax alone. With anchored position 10, size delta
// 100 and pivot 0.5 the offsets are -40 and 60; setting -20 gives size delta 80 and position 20,
// so the upper one is still 60.
void RectTransform::offsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    sizeDelta_ = sizeDelta_ - offset;
    anchoredPosition_ = anchoredPosition_ + Vector2(offset.x * (1 - pivot_.x), offset.y * (1 - pivot_.y));
    Apply();
}
void RectTransform::offsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    sizeDelta_ = sizeDelta_ + offset;
    anchoredPosition_ = anchoredPosition_ + Vector2(offset.x * pivot_.x, offset.y * pivot_.y);
    Apply();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> c = GetLocalCorners();
    for (Vector3& v : c)
        v = TransformPoint(v);
    return c;
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    std::array<Vector3, 4> c = GetWorldCorners();
    for (int i = 0; i < 4; ++i)
        corners[i] = c[static_cast<size_t>(i)];
}

// Solves Apply's size formula for the size delta: 150 wide in a parent of 200 with anchors 0 and 1
// needs -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect parent = parentRect();
    Vector2 d = sizeDelta_;
    if (axis == Axis::Horizontal)
        d.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
    else
        d.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
    sizeDelta(d);
}

// Moves both anchors to the edge, so the size no longer follows the parent on that axis. From the
// right with inset 10, size 50 and pivot 0.5 the position is -35, which puts the right side at
// -10. The fields are written directly so that Apply runs once, on the complete set.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    if (vertical) {
        anchorMin_.y = anchorMax_.y = anchor;
        sizeDelta_.y = size;
        anchoredPosition_.y = fromEnd ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    } else {
        anchorMin_.x = anchorMax_.x = anchor;
        sizeDelta_.x = size;
        anchoredPosition_.x = fromEnd ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    }
    Apply();
}

void RectTransform::OnParentChanged(Transform* oldParent, bool worldPositionStays) {
    if (worldPositionStays) {
        // The base keeps the world pose; the anchored position is read back from the new local one.
        Transform::OnParentChanged(oldParent, true);
        // Apply must not run here: it would overwrite the kept local position from the old
        // anchored one.
        Rect parent = parentRect();
        Vector2 oldSize = size_;
        size_ = {(anchorMax_.x - anchorMin_.x) * parent.width + sizeDelta_.x,
                 (anchorMax_.y - anchorMin_.y) * parent.height + sizeDelta_.y};
        Vector2 ref = AnchorReference(parent);
        anchoredPosition_ = {localPosition_.x - ref.x, localPosition_.y - ref.y};
        if (!(size_ == oldSize)) OnSizeChanged();
    } else {
        // The layout values stay; the object sits in its new parent as it sat in the old one.
        Apply();
    }
}

void RectTransform::CopyFrom(const Transform& other) {
    // While this is set, OnTransformChanged ignores calls from the base copy, when the anchors are
    // not yet taken over.
    applying_ = true;
    Transform::CopyFrom(other);
    applying_ = false;
    if (auto* r = dynamic_cast<const RectTransform*>(&other)) {
        anchorMin_ = r->anchorMin_;
        anchorMax_ = r->anchorMax_;
        pivot_ = r->pivot_;
        sizeDelta_ = r->sizeDelta_;
        anchoredPosition_ = r->anchoredPosition_;
        Apply();
        return;
    }
    // A plain transform's position: the anchored position is read from it once the parent is known.
    if (!gameObject()) {
        deriveOnAttach_ = true;
        return;
    }
    OnTransformChanged();
    Apply();
}

// The anchored position must be derived before Apply, which would otherwise replace the copied
// local position. The children are laid out explicitly because Apply reaches them only when the
// size changes.
void RectTransform::OnAttached() {
    if (deriveOnAttach_) {
        deriveOnAttach_ = false;
        OnTransformChanged();
    }
    Apply();
    RelayoutChildren();
}

}  // namespace engine
