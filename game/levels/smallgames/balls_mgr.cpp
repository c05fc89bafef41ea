/*
 * Keeps the bottles and the lifted ball, and decides the win. Bottles are closed before the search
 * for an open one, so a bottle completed by the latest move already counts.
 */
#include "game/levels/smallgames/balls_mgr.h"

#include <algorithm>

#include "framework/core/events/event_system.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {

void BallsMgr::Init() {
    bottles.clear();
    SelectedBall = nullptr;
}

void BallsMgr::CheckAllBottle() {
    for (const engine::Ref<Bottle>& bottle : bottles) {
        if (bottle) bottle->CheckBottle();
    }
    const bool open = std::any_of(bottles.begin(), bottles.end(), [](const engine::Ref<Bottle>& b) {
        return b && !b->isFull && !b->IsEmpty();
    });
    if (!open) Velorn::EventSystem::S()->Send(EventID::OnPassSmallGame);
}

}  // namespace Halvane::Game
