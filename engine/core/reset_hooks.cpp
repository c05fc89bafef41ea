/*
 * Keeps two lists of reset actions under one mutex, one emptied by each reset and one kept for the
 * life of the process.
 */
#include "engine/core/reset_hooks.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>>& Hooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
std::vector<std::function<void()>>& PersistentHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
}  // namespace

void ResetHooks::Add(std::function<void()> reset) {
    std::lock_guard lock(g_mutex);
    Hooks().push_back(std::move(reset));
}

void ResetHooks::AddPersistent(std::function<void()> reset) {
    std::lock_guard lock(g_mutex);
    PersistentHooks().push_back(std::move(reset));
}

void ResetHooks::ResetAll() {
    std::vector<std::function<void()>> hooks, persistent;
    {
        // The actions run from local lists after the lock is released, so one may call Add without
        // deadlock. What it adds waits for the next reset.
        std::lock_guard lock(g_mutex);
        hooks.swap(Hooks());
        persistent = PersistentHooks();
    }
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it)
        (*it)();
    for (auto it = persistent.rbegin(); it != persistent.rend(); ++it)
        (*it)();
}

}  // namespace engine
