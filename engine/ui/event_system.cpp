/*
 * Once a frame, Process reads the touches, or the mouse when there are none, and hands each
 * pointer to ProcessPointer, which raycasts and then runs the press, hover, drag or release steps.
 * What a pointer is doing lives in its PointerEventData, kept between frames so that a press can
 * be matched with a later drag, release or click. Handlers run in the middle of these steps and
 * may destroy objects, so several steps fetch an object again from the record after a handler has
 * run.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic_raycaster.h"

namespace engine {

EventSystem* EventSystem::current() {
    static EventSystem system;
    return &system;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    GraphicRaycaster::RaycastAll(eventData.position, results);
}

PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    for (auto& p : pointers_) {
        if (p->pointerId == pointerId) return p.get();
    }
    return nullptr;
}

// Answers from the object last entered, not from a new raycast, so the result is as old as the
// last Process. An id without a record gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    PointerEventData* p = GetPointerData(pointerId);
    return p && p->pointerEnter;
}

bool EventSystem::IsAnyPointerOverGameObject() const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [](auto& p) { return static_cast<bool>(p->pointerEnter); });
}

void EventSystem::Reset() {
    pointers_.clear();
    hits_.clear();
    enabled = true;
    pixelDragThreshold = 10;
    multiClickTime = 0.3f;
}

PointerEventData& EventSystem::Pointer(int id, Vector2 position) {
    if (PointerEventData* p = GetPointerData(id)) {
        // The delta needs the old position, so it is taken before the overwrite: from (10, 10) to
        // (13, 14) it is (3, 4).
        p->delta = position - p->position;
        p->position = position;
        return *p;
    }
    auto fresh = std::make_unique<PointerEventData>();
    fresh->pointerId = id;
    fresh->position = position;
    // Records are held by pointer, so a reference to one stays valid when the vector grows.
    pointers_.push_back(std::move(fresh));
    return *pointers_.back();
}

void EventSystem::Process() {
    // While disabled, the records stay untouched, so a press or hover in progress is still there
    // when processing resumes.
    if (!enabled) return;
    // The UI sees the pointer even under an overlay: the overlay's buttons are UI too, and it
    // covers every panel for raycasts.
    Input::OverlayReader reader;
    int touches = Input::touchCount();
    if (touches > 0) {
        for (int i = 0; i < touches; ++i) {
            Touch t = Input::GetTouch(i);
            bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            ProcessPointer(t.fingerId, t.position, t.phase == TouchPhase::Began, released, true);
        }
    } else if (Input::mousePresent()) {
        Vector3 m = Input::mousePosition();
        ProcessPointer(-1, {m.x, m.y}, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), false);
    }
}

void EventSystem::ProcessPointer(int id, Vector2 position, bool pressed, bool released, bool touch) {
    PointerEventData& data = Pointer(id, position);
    data.Reset();
    data.button = PointerEventData::InputButton::Left;
    GraphicRaycaster::RaycastAll(position, hits_);
    // The first hit is the topmost; with no hits, an empty result stands for nothing under the
    // pointer.
    data.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    GameObject* current = data.pointerCurrentRaycast.gameObject.get();
    // A mouse button can go down and up within one frame. The press runs first so that the release
    // finds pointerPress set and can still click.
    if (pressed) ProcessPress(data, current, touch);
    if (released) {
        ProcessRelease(data, current, touch);
    } else {
        // A finger only hovers while it is down; the mouse always does.
        if (!touch || data.eligibleForClick || data.pointerPress || data.dragging || pressed)
            HandlePointerExitAndEnter(data, current);
        ProcessDrag(data);
    }
    if (released && touch) {
        // A finger's record ends with its touch, and data dangles from here on. The mouse's record
        // stays, which keeps lastPress and clickTime for its next press.
        std::erase_if(pointers_, [&](auto& p) { return p.get() == &data; });
    }
}

void EventSystem::ProcessPress(PointerEventData& data, GameObject* current, bool touch) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // A finger has no hover before it lands, so the enter events are sent here, ahead of the down
    // event.
    if (touch) HandlePointerExitAndEnter(data, current);
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(current, data, ExecuteEvents::pointerDownHandler);
    // The down handler may have destroyed what was hit.
    current = data.pointerCurrentRaycast.gameObject.get();
    // An object that handles clicks but not downs still becomes the pressed object, so the release
    // can click it.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    float now = Time::unscaledTime();
    // Each press is compared with the one before it. With the limit at 0.3, presses on one object
    // at 1.0, 1.2 and 1.6 seconds count 1, 2 and 1.
    if (pressed && pressed == data.lastPress.get() && now - data.clickTime < multiClickTime)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = current;
    // The drag target is looked up apart from the pressed object, so a press can belong to a child
    // and the drag to its parent.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    if (GameObject* drag = data.pointerDrag.get())
        ExecuteEvents::Execute(drag, data, ExecuteEvents::initializePotentialDrag);
}

void EventSystem::ProcessRelease(PointerEventData& data, GameObject* current, bool touch) {
    // The up event goes to the object that took the press, wherever the pointer is now.
    if (GameObject* press = data.pointerPress.get())
        ExecuteEvents::Execute(press, data, ExecuteEvents::pointerUpHandler);
    current = data.pointerCurrentRaycast.gameObject.get();
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    GameObject* press = data.pointerPress.get();
    // A click needs the release to resolve to the same handler as the press. A drop is considered
    // only when there is no click.
    if (press && press == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute(press, data, ExecuteEvents::pointerClickHandler);
    } else if (data.pointerDrag && data.dragging) {
        ExecuteEvents::ExecuteHierarchy(current, data, ExecuteEvents::dropHandler);
    }
    data.eligibleForClick = false;
    // Copied before pointerPress is cleared. If a drag took the press away, this stores null and
    // the next press counts as 1.
    data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // The drag ends after any drop, and dragging stays true until its handler has run.
    if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging)
        ExecuteEvents::Execute(drag, data, ExecuteEvents::endDragHandler);
    data.dragging = false;
    data.pointerDrag = nullptr;
    if (touch) HandlePointerExitAndEnter(data, nullptr);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        // Squared lengths avoid a root: with a threshold of 10, a move of (6, 8) gives 100 against
        // 100 and starts the drag. A handler of the initialize event may clear useDragThreshold to
        // start at the first movement.
        if (!data.useDragThreshold ||
            (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold) {
            ExecuteEvents::Execute(drag, data, ExecuteEvents::beginDragHandler);
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // Once a drag begins, the pressed object (when another) is released without a click.
    if (GameObject* press = data.pointerPress.get(); press && press != data.pointerDrag.get()) {
        ExecuteEvents::Execute(press, data, ExecuteEvents::pointerUpHandler);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    if (GameObject* d = data.pointerDrag.get()) ExecuteEvents::Execute(d, data, ExecuteEvents::dragHandler);
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* target) {
    // Every object is held weakly from here: an exit or enter handler may destroy any of them.
    Ref<GameObject> newEnter(target);
    GameObject* old = data.pointerEnter.get();
    // With both null there may still be hovered parents of an entered object that was destroyed;
    // those must hear their exit, so the early return also asks for an empty list.
    if (old == target && (target || data.hovered.empty())) return;
    if (!target || !old) {
        // Leaving everything: every hovered object hears the exit, innermost first.
        std::vector<Ref<GameObject>> hovered;
        // The list is taken out first, so the loop does not walk data.hovered while handlers run.
        hovered.swap(data.hovered);
        for (const Ref<GameObject>& h : hovered) {
            if (GameObject* g = h.get()) ExecuteEvents::Execute(g, data, ExecuteEvents::pointerExitHandler);
        }
        data.pointerEnter = nullptr;
        if (!newEnter) return;
        old = nullptr;
    }
    std::vector<Ref<GameObject>> oldChain;
    std::vector<Ref<GameObject>> newChain;
    for (GameObject* a = old; a; a = a->parent())
        oldChain.emplace_back(a);
    for (GameObject* b = newEnter.get(); b; b = b->parent())
        newChain.emplace_back(b);
    // The objects above the common ancestor stay hovered; those below it change.
    auto inNew = [&](const Ref<GameObject>& r) {
        return std::find(newChain.begin(), newChain.end(), r) != newChain.end();
    };
    // Moving from A to B, both under P, makes the chains A, P and B, P. The common object is P, so
    // A hears an exit, B an enter and P nothing.
    auto common = std::find_if(oldChain.begin(), oldChain.end(), inNew);
    for (auto it = oldChain.begin(); it != common; ++it) {
        if (GameObject* g = it->get()) ExecuteEvents::Execute(g, data, ExecuteEvents::pointerExitHandler);
        std::erase_if(data.hovered, [&](const Ref<GameObject>& h) { return h == *it || !h; });
    }
    data.pointerEnter = newEnter;
    for (const Ref<GameObject>& r : newChain) {
        // Without a common object the loop runs to the top, and the whole new chain is entered.
        if (common != oldChain.end() && r == *common) break;
        if (GameObject* g = r.get()) {
            ExecuteEvents::Execute(g, data, ExecuteEvents::pointerEnterHandler);
            data.hovered.push_back(r);
        }
    }
}

}  // namespace engine
