/*
 * Gathers the first child of each filled cell, then compares how many there are and what they are
 * called.
 */
#include "game/levels/smallgames/group_manager.h"

#include <algorithm>

namespace Halvane::Game {

bool GroupManager::IsMatching() const {
    std::vector<const engine::GameObject*> icons;
    for (const engine::Ref<engine::GameObject>& cell : gridList) {
        if (cell && cell->transform()->childCount() > 0)
            icons.push_back(cell->transform()->GetChild(0)->gameObject());
    }
    // Settled first, so that front() below has an element; three icons of a kind still fail the
    // count.
    if (icons.empty()) return true;
    if (static_cast<int>(icons.size()) != kRowLength) return false;
    return std::all_of(icons.begin(), icons.end(),
                       [&](const engine::GameObject* icon) { return icon->name() == icons.front()->name(); });
}

}  // namespace Halvane::Game
