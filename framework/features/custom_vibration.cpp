#include "framework/features/custom_vibration.h"

#include "platform/android/vibrator.h"

namespace Velorn {

void CustomVibration::Vibrate(int64_t milliseconds) {
    platform::Vibrator::vibrate(milliseconds);
}

}  // namespace Velorn
