// CustomVibration: drives the device's vibrator service. It does not look at the player's vibration
// setting: its callers do.
#pragma once
#include <cstdint>
#include <vector>

namespace Velorn {

class CustomVibration {
  public:
    static void Vibrate(int64_t milliseconds);
    // The device's default buzz.
    static void Vibrate();
    // Off and on times in milliseconds; repeat is the index to repeat from, -1 for once.
    static void Vibrate(const std::vector<int64_t>& pattern, int repeat);
    static bool HasVibrator() { return true; }
    static void Cancel();
};

}  // namespace Velorn
