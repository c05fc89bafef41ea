/*
 * Runs the hold as one coroutine: a press starts it, a release stops it and restores the first
 * interval.
 */
#include "game/shell/dormant/ui/button_click_stay.h"

#include <algorithm>

namespace Halvane::Game {

void ButtonClickStay::Start() {
    btn = GetComponent<engine::Button>();
}

void ButtonClickStay::OnPointerDown(engine::PointerEventData&) {
    if (!btn || !btn->interactable()) return;
    click = true;
    // A second press without a release would otherwise run two repeats at once.
    StopCoroutine(m_Repeat);
    m_Repeat = StartCoroutine(Repeat());
}

void ButtonClickStay::OnPointerUp(engine::PointerEventData&) {
    click = false;
    interval = 0.95f;
    StopCoroutine(m_Repeat);
    m_Repeat = {};
}

engine::Routine ButtonClickStay::Repeat() {
    while (click && btn && btn->interactable()) {
        // Shortened before the wait, so 0.95 gives 0.70 first; 0.20 - 0.25 falls below zero and is
        // raised to 0.1, which then holds.
        if (interval >= 0.1f) interval -= 0.25f;
        interval = std::max(0.1f, interval);
        if (clickAction) clickAction();
        co_await engine::WaitForSeconds{interval};
    }
}

}  // namespace Halvane::Game
