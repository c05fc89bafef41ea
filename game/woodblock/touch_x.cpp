/*
 * Folds mouse and touch into one pointer by asking the engine's input for both on each call, so no
 * state is kept between frames. A press is found by TouchBeganThisFrame, placed by
 * curTouchPosition, and given a target first from the user interface and then from a physics ray.
 * The user-interface lookup is shared with IsPointerOverUIObject, so both questions get the same
 * answer for the same point.
 */
#include "game/woodblock/touch_x.h"

#include "engine/core/debug_log.h"
#include "engine/core/layer_mask.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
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
    // A held mouse button answers first, whatever phase the first touch is in.
    if (engine::Input::GetMouseButton(0)) return true;
    if (engine::Input::touchCount() == 0) return false;
    const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
    return phase == engine::TouchPhase::Moved || phase == engine::TouchPhase::Stationary;
}

bool TouchX::TouchBeganThisFrame() {
    return engine::Input::GetMouseButtonDown(0) ||
           (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began);
}

std::optional<TouchStateX> TouchX::GetTouchBegan(bool ignoreUI) {
    if (!TouchBeganThisFrame()) return std::nullopt;
    const engine::Vector3 pos = curTouchPosition();
    engine::GameObject* target = nullptr;
    if (!ignoreUI) {
        // The hits come topmost first, so the front one is what the player sees under the finger.
        const std::vector<engine::RaycastResult> hits = GetObjectOverUI(pos);
        if (!hits.empty()) target = hits.front().gameObject.get();
    }
    if (!target) {
        // One cast: a miss leaves the press without a target.
        engine::Camera* camera = engine::Camera::main();
        engine::RaycastHit hit;
        // GetMask sets the bit of the "UI" layer and ~ flips the mask, so every other layer stays
        // in the cast.
        const int everyLayerButUI = ~engine::LayerMask::GetMask({"UI"});
        // The ray reaches 1000 units. Without a main camera no ray is cast and the press still
        // comes back, with a null target.
        if (camera && engine::Physics::Raycast(camera->ScreenPointToRay(pos), hit, 1000, everyLayerButUI,
                                               engine::QueryTriggerInteraction::Collide))
            target = hit.transform()->gameObject();
    }
    return TouchStateX(pos, target);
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
    // This heading is logged even when the point has no hits.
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
