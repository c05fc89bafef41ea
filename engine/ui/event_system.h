// EventSystem: turns the frame's touches and mouse into pointer events on user-interface objects:
// it raycasts at each pointer, sends enter and exit as the object under it changes, down and up
// to the pressed object, click when the release lands on the object that took the press, and
// begin-drag, drag and end-drag once a pressed pointer moves past the drag threshold. Handlers are
// looked up on the hit object and then its parents. One process-wide instance, run in the frame's
// input phase; reset for each test.
#pragma once
#include <memory>
#include <vector>

#include "engine/ui/pointer_event_data.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class EventSystem {
  public:
    static EventSystem* current();

    bool enabled = true;
    // Screen pixels a pressed pointer must move before a drag begins.
    int pixelDragThreshold = 10;
    // Seconds within which a second press on the same object counts as a double click.
    float multiClickTime = 0.3f;

    // Every raycaster's hits at the pointer's position, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    // True when the pointer (-1: the mouse; a finger id) is over a user-interface object.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // True when any pointer is.
    bool IsAnyPointerOverGameObject() const;
    // The state of a pointer the event system follows now, or nullptr.
    PointerEventData* GetPointerData(int pointerId) const;

    // The input phase's work for this frame.
    void Process();
    void Reset();

  private:
    PointerEventData& Pointer(int id, Vector2 position);
    void ProcessPointer(int id, Vector2 position, bool pressed, bool released, bool touch);
    void ProcessPress(PointerEventData& data, GameObject* current, bool touch);
    void ProcessRelease(PointerEventData& data, GameObject* current, bool touch);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);

    std::vector<std::unique_ptr<PointerEventData>> pointers_;
    std::vector<RaycastResult> hits_;
};

}  // namespace engine
