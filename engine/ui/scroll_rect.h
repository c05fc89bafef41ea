// ScrollRect: lets a pointer drag a content rectangle inside a viewport (its own rectangle when
// none is set), horizontally and/or vertically, keeping it inside the viewport (clamped), letting
// it stretch past and spring back (elastic), or neither. The normalized position runs from 0 to 1
// on each axis, 0 being the left or the bottom end. Inertia is off unless set. onValueChanged is
// told, in the late update, of the position it starts from and then whenever the content moved or
// the bounds changed. A component of the scroll view's object; it holds its content and viewport
// weakly.
#pragma once
#include "engine/core/component.h"
#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = false;
    float decelerationRate = 0.135f;
    Event<void(Vector2)> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void velocity(Vector2 v) { velocity_ = v; }
    bool dragging() const { return dragging_; }
    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void normalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    void horizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const;
    void verticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    void StopMovement() { velocity_ = {}; }
    RectTransform* viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

  protected:
    void LateUpdate() override;

  private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    // Both in the viewport's space; the content's grows to the viewport's size when smaller.
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    float NormalizedPosition(int axis) const;
    bool LocalPointer(const PointerEventData& eventData, Vector2& local) const;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    Bounds prevContent_;
    Bounds prevView_;
    bool hasPrev_ = false;
};

}  // namespace engine
