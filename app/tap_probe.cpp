#include "app/tap_probe.h"

#include <vector>

#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"

namespace app {

TapReach ProbeTap(engine::Vector2 screenPoint) {
    using engine::ExecuteEvents;
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events->enabled) return {};
    engine::PointerEventData pointer;
    pointer.position = screenPoint;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    if (hits.empty()) return {};
    TapReach reach;
    reach.hit = hits.front().gameObject.get();
    // A press goes to the nearest down handler, else to the nearest click handler; the release
    // clicks only when that is also the nearest click handler.
    engine::GameObject* clickHandler =
        ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(reach.hit);
    engine::GameObject* pressed = ExecuteEvents::GetEventHandler<engine::IPointerDownHandler>(reach.hit);
    if (!pressed) pressed = clickHandler;
    if (pressed == clickHandler) reach.clicked = clickHandler;
    return reach;
}

}  // namespace app
