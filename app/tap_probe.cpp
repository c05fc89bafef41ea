/*
 * Asks three readers about one screen point and gathers their answers in a TapReach: the event
 * system's raycast, the guide commands that are watching, and the world shapes under the main
 * camera. Each probe fills in its own fields only, so one that finds nothing takes nothing away
 * from the others. SamplePoints supplies the points for a search over an area.
 */
#include "app/tap_probe.h"

#include "app/world_targets.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "framework/guide/tap_through_command.h"

namespace app {

namespace {

void ProbeCanvases(engine::Vector2 screenPoint, TapReach& reach) {
    using engine::ExecuteEvents;
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events || !events->enabled) return;
    engine::PointerEventData pointer;
    pointer.position = screenPoint;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    if (hits.empty()) return;
    reach.hit = hits.front().gameObject.get();
    // A press goes to the nearest down handler, else to the nearest click handler; the release
    // clicks only when that is also the nearest click handler.
    engine::GameObject* clickHandler =
        ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(reach.hit);
    // With a down handler on a child and a click handler on its parent, the two differ and
    // `clicked` stays null, though `hit` is set.
    engine::GameObject* pressed = ExecuteEvents::GetEventHandler<engine::IPointerDownHandler>(reach.hit);
    if (!pressed) pressed = clickHandler;
    if (pressed == clickHandler) reach.clicked = clickHandler;
}

void ProbeGuide(engine::Vector2 screenPoint, TapReach& reach) {
    // The first watching command whose node takes the point wins; later ones are not asked.
    for (Velorn::TapThroughCommand* command : Velorn::TapThroughCommand::Watching()) {
        engine::RectTransform* node = command->watchedNode();
        if (node && command->ReachesNode(screenPoint)) {
            reach.guided = node->gameObject();
            return;
        }
    }
}

void ProbeWorld(engine::Vector2 screenPoint, TapReach& reach) {
    // Set before the camera is looked up, so it is answered even when there is no main camera.
    reach.readAnywhere = GameReadsEveryTouch();
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 screen{screenPoint.x, screenPoint.y, 0};
    // The 2D games cast a ray of no length at the touch's world point; asked only once a game has
    // made the 2D world, which a question must not make.
    if (engine::PhysicsWorld2D::Existing()) {
        const engine::Vector3 at = camera->ScreenToWorldPoint(screen);
        if (engine::RaycastHit2D hit = engine::Physics2D::Raycast({at.x, at.y}, {0, 0})) {
            // A 2D hit ends the probe: a 3D shape at the same point is then not reported.
            reach.world = hit.collider->gameObject();
            return;
        }
    }
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit)) reach.world = hit.collider->gameObject();
}

}  // namespace

TapReach ProbeUiTap(engine::Vector2 screenPoint) {
    TapReach reach;
    ProbeCanvases(screenPoint, reach);
    ProbeGuide(screenPoint, reach);
    return reach;
}

TapReach ProbeTap(engine::Vector2 screenPoint) {
    TapReach reach = ProbeUiTap(screenPoint);
    ProbeWorld(screenPoint, reach);
    return reach;
}

// Gives 25 points: the centre, then the other 24 of a 5 by 5 grid. For x 100 and width 200 the
// columns fall at 110, 155, 200, 245 and 290.
std::vector<engine::Vector2> SamplePoints(const engine::Rect& a) {
    constexpr float kFractions[] = {0.05f, 0.275f, 0.5f, 0.725f, 0.95f};
    std::vector<engine::Vector2> points{a.center()};
    for (float fy : kFractions) {
        for (float fx : kFractions) {
            if (fx == 0.5f && fy == 0.5f) continue;
            points.push_back({a.x + a.width * fx, a.y + a.height * fy});
        }
    }
    return points;
}

}  // namespace app
