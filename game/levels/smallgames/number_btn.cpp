/*
 * Links the button on its own object to an event that carries the key's number.
 */
#include "game/levels/smallgames/number_btn.h"

#include "framework/core/events/event_system.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {

void NumberBtn::Start() {
    btn = GetComponent<engine::Button>();
    if (!btn) return;
    // The number is read at the tap, so it may still be set after Start.
    btn->onClick += engine::Delegate<void()>::Guarded(this, [this] {
        Velorn::EventSystem::S()->Send(EventID::OnClickNumberBtn, engine::ObjectArray{number});
    });
}

}  // namespace Halvane::Game
