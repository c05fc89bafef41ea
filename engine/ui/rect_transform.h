// RectTransform: the transform of a user-interface object, a rectangle laid out in its parent's
// rectangle by anchors, a pivot, a size delta and an anchored position. The local position follows
// from those and is kept in step whenever they or the parent's rectangle change. Owned by its object.
#pragma once
#include <array>

#include "engine/core/transform.h"

namespace engine {

class Canvas;
class Graphic;

class RectTransform : public Transform {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() : Transform(true) {}

    Vector2 anchorMin() const { return anchorMin_; }
    void anchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void anchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void pivot(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void sizeDelta(Vector2 v);
    // The pivot's offset from the anchors' reference point.
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void anchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const {
        return {anchoredPosition_.x, anchoredPosition_.y, localPosition_.z};
    }
    void anchoredPosition3D(Vector3 v);
    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 offsetMin() const;
    void offsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void offsetMax(Vector2 v);

    // The rectangle in this object's own space (the pivot at the origin).
    Rect rect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
    // Corners in this order: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    void OnParentChanged(Transform* oldParent, bool worldPositionStays) override;
    void CopyFrom(const Transform& other) override;
    void OnAttached() override;

    // Engine-internal: the graphic and canvas enabled on this object, so that walks of a canvas tree
    // find them without searching components.
    Graphic* graphicRole() const { return graphic_; }
    Canvas* canvasRole() const { return canvas_; }
    void SetGraphicRole(Graphic* g) {
        graphic_ = g;
        SceneRevision::Advance();
    }
    void SetCanvasRole(Canvas* c) {
        canvas_ = c;
        SceneRevision::Advance();
    }

    // The rectangle of the parent (a zero rectangle under a parent without one).
    Rect parentRect() const;
    // Rect transforms among the object's children are laid out again (after the parent's rect changed).
    void RelayoutChildren();

  protected:
    void OnTransformChanged() override;

  private:
    // Recomputes the size and the local position; lays out the children when the rectangle changed.
    void Apply();
    // The children follow and the graphic's mesh is built again.
    void OnSizeChanged();
    Vector2 AnchorReference(const Rect& parent) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 anchoredPosition_;
    Vector2 size_{100.0f, 100.0f};
    bool applying_ = false;
    bool deriveOnAttach_ = false;
    Graphic* graphic_ = nullptr;
    Canvas* canvas_ = nullptr;
};

// The object's rect transform, or nullptr when it has a plain transform.
inline RectTransform* AsRectTransform(Transform* t) {
    return t && t->isRect() ? static_cast<RectTransform*>(t) : nullptr;
}
RectTransform* AsRectTransform(GameObject* go);

}  // namespace engine
