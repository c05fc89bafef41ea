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
}  // namespace

void ResetHooks::Add(std::function<void()> reset) {
    std::lock_guard lock(g_mutex);
    Hooks().push_back(std::move(reset));
}

void ResetHooks::ResetAll() {
    std::vector<std::function<void()>> hooks;
    {
        std::lock_guard lock(g_mutex);
        hooks.swap(Hooks());
    }
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it)
        (*it)();
}

}  // namespace engine
