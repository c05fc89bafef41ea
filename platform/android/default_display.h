// The current activity's default display, as the Android side reports its metrics. Off a device
// they follow the engine's screen (its size, and its dpi or 160); a front end or a test may set
// the metrics of a device instead, until the next reset.
#pragma once
#include <optional>

namespace platform {

struct DisplayMetrics {
    float density = 1;
    int densityDpi = 160;
    int heightPixels = 0;
    int widthPixels = 0;
    float scaledDensity = 1;
    float xdpi = 160;
    float ydpi = 160;
};

class DefaultDisplay {
  public:
    static DisplayMetrics getMetrics();
    static void SetMetrics(std::optional<DisplayMetrics> metrics);
};

}  // namespace platform
