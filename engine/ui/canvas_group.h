// CanvasGroup: fades and gates a whole subtree: its alpha multiplies the alphas of the groups
// above it, and interaction and raycasts are allowed only where every group up the tree allows
// them, up to a group that ignores its parents. A component of the subtree's root object.
#pragma once
#include "engine/core/component.h"
#include "engine/ui/canvas_raycast_filter.h"

namespace engine {

class CanvasGroup : public Component, public ICanvasRaycastFilter {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    bool IsRaycastLocationValid(Vector2 screenPoint, UICamera* eventCamera) override {
        return blocksRaycasts;
    }

    // The product of the alphas of the enabled groups at or above `go`.
    static float EffectiveAlpha(const GameObject* go);
    // Whether every enabled group at or above `go` lets its selectables be used.
    static bool AllowsInteraction(const GameObject* go);
};

}  // namespace engine
