/*
 * Works on the row by position and skips empty slots, which still keep their index. Only Hook
 * attaches a handler; the lighting and dimming calls change stars silently.
 */
#include "game/shell/global/star_row.h"

namespace Halvane::Game::StarRow {

void Hook(const Stars& stars, const engine::Object* owner, const std::function<void(int, bool)>& changed) {
    for (size_t i = 0; i < stars.size(); ++i) {
        engine::Toggle* star = stars[i].get();
        if (!star) continue;
        const int index = static_cast<int>(i);
        // The lambda holds its own copies of the handler and index, because it runs long after
        // this loop has ended.
        star->onValueChanged += engine::Delegate<void(bool)>::Guarded(
            owner, [changed, index](bool isOn) { changed(index, isOn); });
    }
}

void LightUpTo(const Stars& stars, int index) {
    for (int i = 0; i <= index && i < static_cast<int>(stars.size()); ++i) {
        if (engine::Toggle* star = stars[static_cast<size_t>(i)].get()) star->SetIsOnWithoutNotify(true);
    }
}

void DimAfter(const Stars& stars, int index) {
    // An index of -1 wraps round to 0 after the addition, so the whole row is dimmed.
    for (size_t i = static_cast<size_t>(index) + 1; i < stars.size(); ++i) {
        if (engine::Toggle* star = stars[i].get()) star->SetIsOnWithoutNotify(false);
    }
}

// On, on, off, on gives 2; an empty slot ends the count just as an unlit star does.
int LeadingLit(const Stars& stars) {
    int lit = 0;
    for (const engine::Ref<engine::Toggle>& star : stars) {
        if (!star || !star->isOn()) break;
        ++lit;
    }
    return lit;
}

}  // namespace Halvane::Game::StarRow
