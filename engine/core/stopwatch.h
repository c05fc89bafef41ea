// Stopwatch: how long a piece of work took on the machine's steady clock, whatever the frame
// clocks show (they stand still inside a frame and are virtual in tests).
#pragma once
#include <chrono>

namespace engine {

class Stopwatch {
  public:
    Stopwatch() : start_(std::chrono::steady_clock::now()) {}
    double ElapsedMilliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

  private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
