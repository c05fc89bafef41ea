// Mask and RectMask2D: clip the objects below theirs to their own rectangle: what lies outside is
// neither drawn nor hit. Components of the clipping object.
#pragma once
#include "engine/core/component.h"
#include "engine/ui/canvas_raycast_filter.h"

namespace engine {

class RectTransform;

class Mask : public Component, public ICanvasRaycastFilter {
  public:
    // Whether the mask's own graphic is drawn.
    bool showMaskGraphic = true;
    bool IsRaycastLocationValid(Vector2 screenPoint, UICamera* eventCamera) override;
    RectTransform* rectTransform() const;
};

// Clips to its rectangle without a graphic of its own.
class RectMask2D : public Mask {};

}  // namespace engine
