// Process-wide state that tests must be able to start afresh (singletons, id counters, caches)
// registers a reset action here when it is first created; ResetAll runs them, newest first.
#pragma once
#include <functional>

namespace engine {

class ResetHooks {
  public:
    static void Add(std::function<void()> reset);
    static void ResetAll();
};

}  // namespace engine
