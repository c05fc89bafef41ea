// VirtualDelays: a stand-in client's answers that wait for their moment on the virtual clock (real
// time since start). While any waits, a tick on the main-thread queue hands over those whose moment
// has come, once a frame. Owned by the client's state for the process; cleared with the world.
// Main thread only.
#pragma once
#include <functional>
#include <vector>

namespace platform {

class VirtualDelays {
  public:
    // Runs `deliver` now for a delay of 0 or less, else on the main thread once `delay` seconds passed.
    void After(float delay, std::function<void()> deliver);
    void Clear();

  private:
    struct Delayed {
        double due = 0;
        std::function<void()> deliver;
    };
    void PostTick();
    void Tick();

    std::vector<Delayed> m_Delayed;
    bool m_TickPosted = false;
};

}  // namespace platform
