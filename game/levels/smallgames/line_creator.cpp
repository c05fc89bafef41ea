/*
 * Turns touch input into strokes and keeps the ink account. Within a frame, Update first creates a
 * stroke on a press, then checks the one being drawn, then finishes it on release, and adds the
 * touch point last. The checks therefore see the points of earlier frames. `activeLine` is the
 * state that links these steps, and it is null whenever nothing is being drawn.
 */
#include "game/levels/smallgames/line_creator.h"

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/events/event_system.h"
#include "game/levels/smallgames/world_scene_parts.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {

void LineCreator::Start() {
    lineBeenUsed = 0;
    Keep(Velorn::Listen(EventID::RestartLoveBall, Velorn::OnEvent(this, &LineCreator::Restart)));
}

void LineCreator::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        engine::GameObject* made = engine::GameObject::Instantiate("Line", linePrefab, gameObject());
        activeLine = made->GetComponent<Line>();
    }
    if (activeLine) {
        if (engine::Input::GetMouseButton(0)) {
            lineDistance = activeLine->LineDistance();
            CheckIsWallOrBall();
            CheckLineUsed();
        }
        if (engine::Input::GetMouseButtonUp(0)) {
            InstantiateLine();
            lineBeenUsed += lineDistance;
        }
    }
    // Tested again because the steps above may have deleted or finished the stroke.
    if (activeLine) {
        engine::Vector3 touch = WorldParts::TouchWorldPoint();
        activeLine->UpdateLine({touch.x, touch.y});
    }
}

void LineCreator::CheckIsWallOrBall() {
    if (!activeLine || !activeLine->IsFinalLineHit()) return;
    Destroy(activeLine->gameObject());
    activeLine = nullptr;
}

void LineCreator::CheckLineUsed() {
    // Using exactly the limit is allowed: with a limit of 10 and 7 used, a stroke of 3 passes and
    // one of 3.1 resets.
    if (lineBeenUsed + lineDistance > lineLimit) Velorn::EventSystem::S()->Send(EventID::RestartLoveBall);
}

void LineCreator::InstantiateLine() {
    Line* line = activeLine.get();
    if (!line) return;
    activeLine = nullptr;
    engine::Vector2 centre = line->NewCenterOfMass();
    engine::GameObject* body = engine::GameObject::Instantiate("LineBody", lineParent, gameObject());
    // The body is placed before the line is attached, since moving it afterwards would carry the
    // line along.
    body->transform()->position({centre.x, centre.y, 0});
    body->transform()->rotation(engine::Quaternion::identity());
    line->gameObject()->SetParent(body);
    // A tap leaves a single point: no edge runs through it, so nothing solid that nobody sees.
    if (line->edgeCol && line->points.size() >= 2) line->edgeCol->enabled(true);
}

void LineCreator::Restart(int, const engine::ObjectArray&) {
    // Finishing the current stroke first clears `activeLine`, so Update does not go on drawing a
    // line that is deleted below.
    InstantiateLine();
    for (size_t i = 0; i < gameObject()->childCount(); ++i)
        Destroy(gameObject()->GetChild(i));
    lineBeenUsed = 0;
}

}  // namespace Halvane::Game
