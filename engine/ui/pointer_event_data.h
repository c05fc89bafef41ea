// PointerEventData: what the event system knows about one pointer (a finger or the mouse) while it
// is pressed, moved, dragged and released, handed to the handlers it calls. Objects are held as
// weak handles: any of them may be destroyed by a handler.
#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class BaseEventData {
  public:
    virtual ~BaseEventData() = default;
    // A handler marks the event used so that later handlers may leave it alone.
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    bool used() const { return used_; }

  private:
    bool used_ = false;
};

class PointerEventData : public BaseEventData {
  public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object under the pointer that received the enter event.
    Ref<GameObject> pointerEnter;
    // The object that received the press (the one that will get the click).
    Ref<GameObject> pointerPress;
    // The object hit when the press happened, whether it handled it or not.
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

}  // namespace engine
