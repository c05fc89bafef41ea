/*
 * Turns taps into moves and checks for a win after each pour. Start collects the bottles among the
 * direct children; Update finds the one under the pointer and passes it to OnBottleTapped, which
 * keeps the lifted bottle between taps. Pours run over time, so the win check waits for
 * ReduceWater's callback.
 */
#include "game/levels/smallgames/water_sort_mgr.h"

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "framework/core/events/event_system.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {

void WaterSortMgr::Start() {
    m_MainCam = engine::Camera::main();
    m_WaterBottles.clear();
    for (size_t i = 0; i < gameObject()->childCount(); ++i) {
        if (auto* bottle = gameObject()->GetChild(i)->GetComponent<WaterBottle>())
            m_WaterBottles.emplace_back(bottle);
    }
}

void WaterSortMgr::Update() {
    if (!engine::Input::GetMouseButtonDown(0) || !m_MainCam) return;
    engine::Vector3 point = m_MainCam->ScreenToWorldPoint(engine::Input::mousePosition());
    // A ray with no direction tests just the tapped point.
    engine::RaycastHit2D hit = engine::Physics2D::Raycast({point.x, point.y}, {0, 0});
    if (!hit) return;
    auto* b = hit.collider->GetComponent<WaterBottle>();
    if (b && b->isCanControl) OnBottleTapped(b);
}

void WaterSortMgr::OnBottleTapped(WaterBottle* b) {
    WaterBottle* s = m_CurrentClickBottle.get();
    // A finished bottle, or an empty one as first choice, only shakes; a bottle already lifted
    // stays selected.
    if ((!s && b->IsEmpty()) || b->isDoen) {
        b->ShakePosition();
        return;
    }
    if (!s) {
        m_CurrentClickBottle = b;
        b->IsChecked(true);
        return;
    }
    if (b == s) {
        s->IsChecked(false);
    } else if (!s->IsEmpty() && b->IsCanAddWater(*s)) {
        // The pour may outlast this object, so the callback checks the reference first.
        engine::Ref<WaterSortMgr> self = this;
        s->ReduceWater(b, [self] {
            if (self) self->CheckIsWin();
        });
    } else {
        b->ShakePosition();
        s->IsChecked(false);
    }
    m_CurrentClickBottle = nullptr;
}

void WaterSortMgr::CheckIsWin() {
    for (const engine::Ref<WaterBottle>& bottle : m_WaterBottles) {
        if (bottle && !bottle->IsBottleFullAndColorAllSame()) return;
    }
    Velorn::EventSystem::S()->Send(EventID::OnPassSmallGame);
}

}  // namespace Halvane::Game
