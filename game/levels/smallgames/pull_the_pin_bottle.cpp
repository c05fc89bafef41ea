/*
 * Turns a tap into a pin pull and lets the bottle be blown up. A press is mapped from screen to
 * world and tested against the colliders there; the pin found above the hit collider decides for
 * itself whether it may move.
 */
#include "game/levels/smallgames/pull_the_pin_bottle.h"

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "game/levels/smallgames/pull_the_pin_mgr.h"
#include "game/levels/smallgames/pull_the_pin_stick.h"

namespace Halvane::Game {

void PullThePin_Bottle::Awake() {
    PullThePin_Mgr::S()->Init();
}

void PullThePin_Bottle::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector3 point = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    // The zero direction makes this a test of the single tapped point.
    engine::RaycastHit2D hit = engine::Physics2D::Raycast({point.x, point.y}, {0, 0});
    if (!hit) return;
    engine::GameObject* parent = hit.collider->gameObject()->parent();
    if (!parent) return;
    if (auto* stick = parent->GetComponent<PullThePin_Stick>()) stick->Move();
}

void PullThePin_Bottle::Explode() {
    gameObject()->SetActive(false);
    if (!m_ExplodeFX) return;
    // Made beside the bottle, not under it: a child of the inactive bottle would stay hidden.
    engine::GameObject* fx =
        engine::GameObject::Instantiate("ExplodeFX", m_ExplodeFX, gameObject()->parent());
    fx->transform()->position(transform()->position());
    fx->transform()->rotation(engine::Quaternion::identity());
}

}  // namespace Halvane::Game
