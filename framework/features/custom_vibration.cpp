/*
 * Hands each request straight to the platform vibrator, keeping no state and checking neither the
 * duration, the pattern nor the repeat index.
 */
#include "framework/features/custom_vibration.h"

#include "platform/android/vibrator.h"

namespace Velorn {

void CustomVibration::Vibrate(int64_t milliseconds) {
    platform::Vibrator::vibrate(milliseconds);
}

void CustomVibration::Vibrate() {
    platform::Vibrator::vibrate();
}

void CustomVibration::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    platform::Vibrator::vibrate(pattern, repeat);
}

void CustomVibration::Cancel() {
    platform::Vibrator::cancel();
}

}  // namespace Velorn
