// Resettable<Tag, T>(): a process-wide value (one per tag) that every test reset puts back to T{}.
// For state made once per process, such as a table's cached lookups.
#pragma once
#include "engine/core/reset_hooks.h"

namespace engine {

template <class Tag, class T>
T& Resettable() {
    static T value{};
    static const bool registered = [] {
        ResetHooks::AddPersistent([] { Resettable<Tag, T>() = T{}; });
        return true;
    }();
    (void)registered;
    return value;
}

}  // namespace engine
