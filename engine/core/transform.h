// Transform: position, rotation and scale of a scene object relative to its parent, and the
// hierarchy seen from the transform (which forwards to its object, the owner of the tree).
#pragma once
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/matrix4x4.h"
#include "engine/core/scene_revision.h"

namespace engine {

class Transform : public Component {
  public:
    Transform() = default;

    Vector3 localPosition() const { return localPosition_; }
    void localPosition(Vector3 v) {
        if (!(localPosition_ == v)) NoteMoved();
        localPosition_ = v;
        OnTransformChanged();
    }
    Quaternion localRotation() const { return localRotation_; }
    void localRotation(Quaternion q) {
        if (!(localRotation_ == q)) NoteMoved();
        localRotation_ = q;
        OnTransformChanged();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void localEulerAngles(Vector3 e) { localRotation(Quaternion::Euler(e)); }
    Vector3 localScale() const { return localScale_; }
    void localScale(Vector3 v) {
        if (!(localScale_ == v)) NoteMoved();
        localScale_ = v;
        OnTransformChanged();
    }

    Vector3 position() const;
    void position(Vector3 world);
    Quaternion rotation() const;
    void rotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void eulerAngles(Vector3 e) { rotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    // The object's axes in the world.
    Vector3 up() const { return TransformDirection(Vector3::up()); }
    Vector3 forward() const { return TransformDirection(Vector3::forward()); }
    // The pose that carries the object's own points into the world (TransformPoint as a matrix).
    Matrix4x4 localToWorldMatrix() const;
    void Translate(Vector3 delta) { position(position() + delta); }
    void Rotate(Vector3 eulerDegrees) { localRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }

    // Hierarchy, as seen from transforms.
    Transform* parent() const;
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    void parent(Transform* newParent) { SetParent(newParent, true); }
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;

    // Called when the object moves under another parent (after the move).
    virtual void OnParentChanged(Transform* oldParent, bool worldPositionStays);
    // Copies position data from another transform (a replaced transform, an instantiated copy).
    virtual void CopyFrom(const Transform& other);
    // Called once the transform belongs to its object (made with it, or replacing its transform), so
    // that a transform whose position depends on its parent can settle.
    virtual void OnAttached() {}

    // True for a rect transform, so that telling one apart costs no runtime type lookup.
    bool isRect() const { return isRect_; }

    // Engine-internal: this transform's place among the nodes of the raycaster's list of its
    // canvas tree (CanvasHitList), so that a move finds what it changed there without a search.
    uint32_t hitListNode = 0;

  protected:
    explicit Transform(bool isRect) : isRect_(isRect) {}
    virtual void OnTransformChanged() {}
    // The transform moved, turned, scaled or changed size: the shape of the scene stands.
    void NoteMoved() { SceneRevision::Moved(this, movedMark_); }

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();

  private:
    bool isRect_ = false;
    uint64_t movedMark_ = 0;
};

}  // namespace engine
