/*
 * Turns a right click into a ray cast and, if the collider hit has a splitter on its own object,
 * into one cut.
 */
#include "game/shell/dormant/debug/cutting_test.h"

#include "engine/anim/mesh_splitter.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/shell/dormant/debug/debug_tools.h"

namespace Halvane::Game {

void test::Start() {
    if (!DebugTools::Active()) enabled(false);
}

void test::Update() {
    if (!engine::Input::GetMouseButtonDown(1) || !plane || !planeRayGo) return;
    engine::Transform* from = planeRayGo->transform();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(from->position(), from->up(), hit)) return;
    auto* splitter = hit.collider->GetComponent<engine::MeshSplitter>();
    if (!splitter) return;
    // The plane takes its normal from this object and its position from `plane`, so rotating
    // `plane` does not tilt the cut.
    splitter->Split({engine::Plane(transform()->up(), plane->transform()->position())});
}

}  // namespace Halvane::Game
