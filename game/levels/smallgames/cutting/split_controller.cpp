/*
 * Turns a ray hit into a mesh split, giving up quietly at the first thing that is missing.
 */
#include "game/levels/smallgames/cutting/split_controller.h"

#include "engine/anim/mesh_splitter.h"
#include "engine/core/game_object.h"
#include "engine/core/plane.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/ray.h"

namespace Halvane::Game {

void SplitController::Cut() {
    if (!plane || !planeRayGo) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(planeRayGo->position(), planeRayGo->up(), hit)) return;
    auto* splitter = hit.collider->gameObject()->GetComponent<engine::MeshSplitter>();
    if (!splitter) return;
    // The normal points along world x, so only the x of `plane` decides where the object parts.
    splitter->Split({engine::Plane({1, 0, 0}, plane->position())});
}

}  // namespace Halvane::Game
