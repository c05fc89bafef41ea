/*
 * Fills one shared Metrics record on the first Get() and returns it to all the accessors
 * afterwards.
 */
#include "framework/ui/metrics/dormant/display_metrics_android.h"

#include <algorithm>

#include "engine/core/resettable.h"
#include "engine/io/application.h"
#include "platform/android/default_display.h"

namespace Velorn {

const DisplayMetricsAndroid::Metrics& DisplayMetricsAndroid::Get() {
    Metrics& m = engine::Resettable<DisplayMetricsAndroid, Metrics>();
    if (m.read) return m;
    // Set ahead of the platform check, so that the result off Android is remembered as well and
    // later calls return at once.
    m.read = true;
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return m;
    m.isAndroid = true;
    platform::DisplayMetrics d = platform::DefaultDisplay::getMetrics();
    m.density = d.density;
    m.densityDpi = static_cast<float>(d.densityDpi);
    m.heightPixels = d.heightPixels;
    m.widthPixels = d.widthPixels;
    m.scaledDensity = d.scaledDensity;
    m.xdpi = d.xdpi;
    m.ydpi = d.ydpi;
    // Taken as minimum and maximum, so the two sides do not depend on the orientation at the time
    // of reading.
    m.shortSidePixels = std::min(d.heightPixels, d.widthPixels);
    m.longSidePixels = std::max(d.heightPixels, d.widthPixels);
    return m;
}

}  // namespace Velorn
