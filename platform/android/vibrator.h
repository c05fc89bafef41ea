// The device's vibrator service. Here it records what it was asked for, for the front end and tests.
#pragma once
#include <cstdint>
#include <vector>

namespace platform {

class Vibrator {
  public:
    static void vibrate(int64_t milliseconds);
    // Every vibration asked for since the last reset, in milliseconds.
    static const std::vector<int64_t>& history();
};

}  // namespace platform
