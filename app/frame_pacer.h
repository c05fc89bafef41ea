// FramePacer: keeps frames on the real clock from coming faster than a rate, by sleeping until the
// next frame is due (a front end that waits for a person must not spin a processor core). One per
// loop of frames; the first frame is never held back.
#pragma once
#include <chrono>
#include <optional>

namespace app {

class FramePacer {
  public:
    void WaitForNextFrame(int framesPerSecond);

  private:
    std::optional<std::chrono::steady_clock::time_point> lastFrame_;
};

}  // namespace app
