/*
 * Runs the delay as a coroutine on the owner panel, which keeps the returned handle and passes it
 * to Stop on closing.
 */
#include "game/levels/delayed_button.h"

#include "engine/core/game_object.h"

namespace Halvane::Game {

engine::RoutineHandle DelayedButton::Start(engine::Component* owner, engine::Ref<engine::Button> button,
                                           float seconds) {
    return owner->StartCoroutine(HideFor(button, seconds), "DelayedButton");
}

// Stopping during the wait leaves the button hidden; the next Start shows it after its own full
// wait.
void DelayedButton::Stop(engine::Component* owner, engine::RoutineHandle& handle) {
    if (handle) owner->StopCoroutine(handle);
    handle = {};
}

engine::Routine DelayedButton::HideFor(engine::Ref<engine::Button> button, float seconds) {
    if (button) button->gameObject()->SetActive(false);
    co_await engine::WaitForSeconds{seconds};
    // The button may have been destroyed during the wait, so it is tested again.
    if (button) button->gameObject()->SetActive(true);
}

}  // namespace Halvane::Game
