// RectTransformUtility: conversions between screen points and rect transforms. A null camera
// means screen pixels are world units (an overlay canvas).
#pragma once
#include "engine/core/math.h"

namespace engine {

class RectTransform;
class Transform;
class UICamera;

class RectTransformUtility {
  public:
    // The world point where the screen point meets the rectangle's plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const UICamera* camera, Vector3& worldPoint);
    // The same point in the rectangle's own space.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const UICamera* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const UICamera* camera = nullptr);
    static Vector2 WorldToScreenPoint(const UICamera* camera, Vector3 worldPoint);
    static Vector3 ScreenToWorldPoint(const UICamera* camera, Vector2 screenPoint);
};

// A point of the parent's space in the child's own space (the inverse of its local pose).
Vector3 InverseLocalPoint(const Transform* child, Vector3 pointInParent);

}  // namespace engine
