/*
 * Answers with the metrics given to SetMetrics or, without them, computes them from the engine's
 * screen at each call.
 */
#include "platform/android/default_display.h"

#include "engine/core/resettable.h"
#include "engine/io/application.h"

namespace platform {
namespace {
struct Tag {};
std::optional<DisplayMetrics>& Set() {
    return engine::Resettable<Tag, std::optional<DisplayMetrics>>();
}
}  // namespace

DisplayMetrics DefaultDisplay::getMetrics() {
    if (Set()) return *Set();
    DisplayMetrics m;
    float dpi = engine::Screen::dpi() > 0 ? engine::Screen::dpi() : 160.0f;
    m.densityDpi = static_cast<int>(dpi);
    // Density is relative to 160 dpi: 240 gives 1.5, and a dpi of 0 falls back to 160 and gives 1.
    m.density = dpi / 160.0f;
    m.scaledDensity = m.density;
    m.xdpi = m.ydpi = dpi;
    m.widthPixels = engine::Screen::width();
    m.heightPixels = engine::Screen::height();
    return m;
}

void DefaultDisplay::SetMetrics(std::optional<DisplayMetrics> metrics) {
    Set() = metrics;
}

}  // namespace platform
