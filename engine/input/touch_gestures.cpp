/*
 * Builds the touch-start notice on first use and registers a persistent reset hook that clears its
 * subscribers.
 */
#include "engine/input/touch_gestures.h"

#include "engine/core/reset_hooks.h"

namespace engine {

TouchGestures::Notice& TouchGestures::On_TouchStart() {
    static Notice* notice = [] {
        auto* n = new Notice();
        ResetHooks::AddPersistent([n] { n->Clear(); });
        return n;
    }();
    return *notice;
}

}  // namespace engine
