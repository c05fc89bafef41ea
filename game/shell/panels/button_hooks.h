// Hooking a panel's template buttons to its handlers. A missing button is skipped.
#pragma once
#include "engine/core/delegate.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"

namespace Halvane::Game {

inline void Hook(const engine::Ref<engine::Button>& button, const engine::Delegate<void()>& handler) {
    if (engine::Button* b = button.get()) b->onClick += handler;
}

// For hooks in an open handler, which runs on every opening: the handler is on the button once.
inline void HookOnce(const engine::Ref<engine::Button>& button, const engine::Delegate<void()>& handler) {
    if (engine::Button* b = button.get()) {
        b->onClick -= handler;
        b->onClick += handler;
    }
}

}  // namespace Halvane::Game
