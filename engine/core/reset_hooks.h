// Process-wide state that tests must be able to start afresh (singletons, id counters, caches)
// registers a reset action here; ResetAll runs them, newest first. An action added with Add runs
// once (the state registers again when it is made again); one added with AddPersistent runs at
// every reset (state made once per process, such as a function-local static table).
#pragma once
#include <functional>

namespace engine {

class ResetHooks {
  public:
    static void Add(std::function<void()> reset);
    static void AddPersistent(std::function<void()> reset);
    static void ResetAll();
};

}  // namespace engine
