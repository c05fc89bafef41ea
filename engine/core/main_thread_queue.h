// Actions posted from any thread, run on the main thread early in the next frame, in posting order.
#pragma once
#include <functional>

namespace engine {

class MainThreadQueue {
  public:
    static void Post(std::function<void()> action);
    // Frame loop: runs what was posted before this call; actions posted meanwhile wait a frame.
    static void Drain();
    static size_t pending();
    static void Clear();
};

}  // namespace engine
