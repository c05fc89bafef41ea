// ICanvasRaycastFilter: a component on a graphic's object or one of its parents that may refuse a
// raycast hit at a screen point (masks, canvas groups, shaped hit areas).
#pragma once
#include "engine/core/math.h"

namespace engine {

class UICamera;

class ICanvasRaycastFilter {
  public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, UICamera* eventCamera) = 0;
};

}  // namespace engine
