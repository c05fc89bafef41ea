#include "game/woodblock/touch_x.h"

#include "engine/core/debug_log.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace Halvane::Game {

engine::Vector3 TouchX::curTouchPosition() {
    if (engine::Input::touchCount() > 0) {
        const engine::Vector2 p = engine::Input::GetTouch(0).position;
        return {p.x, p.y, 0};
    }
    return engine::Input::mousePosition();
}

bool TouchX::GetTouchStay() {
    if (engine::Input::GetMouseButton(0)) return true;
    if (engine::Input::touchCount() == 0) return false;
    const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
    return phase == engine::TouchPhase::Moved || phase == engine::TouchPhase::Stationary;
}

bool TouchX::GetTouchEnd() {
    if (engine::Input::GetMouseButtonUp(0)) return true;
    return engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended;
}

std::vector<engine::RaycastResult> TouchX::GetObjectOverUI(engine::Vector2 screenPosition) {
    engine::PointerEventData eventData;
    eventData.position = screenPosition;
    std::vector<engine::RaycastResult> results;
    engine::EventSystem::current()->RaycastAll(eventData, results);
    engine::Debug::LogWarning("触摸点下有如下UI");
    for (const engine::RaycastResult& hit : results) {
        if (engine::GameObject* go = hit.gameObject.get()) engine::Debug::LogWarning(go->name());
    }
    return results;
}

bool TouchX::IsPointerOverUIObject(engine::Vector2 screenPosition) {
    return !GetObjectOverUI(screenPosition).empty();
}

}  // namespace Halvane::Game
