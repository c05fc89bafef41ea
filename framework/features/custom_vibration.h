// CustomVibration: vibrates the device through its vibrator service. It does not look at the
// player's vibration setting: its callers do.
#pragma once
#include <cstdint>

namespace Velorn {

class CustomVibration {
  public:
    static void Vibrate(int64_t milliseconds);
};

}  // namespace Velorn
