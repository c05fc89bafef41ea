/*
 * Converts between pixels, dp and physical lengths, with GetDPI as the common source of density.
 * The scale, the resolution type and the lengths in inches and centimetres are computed anew on
 * each call. The size class alone is cached, so it can differ from what the present screen would
 * give.
 */
#include "framework/ui/metrics/dormant/display_metrics_util.h"

#include <algorithm>
#include <cmath>

#include "engine/core/resettable.h"
#include "engine/io/application.h"
#include "framework/ui/metrics/dormant/display_metrics_android.h"

namespace Velorn {

namespace {

// One decimal, halves to even (the current rounding mode of the program: to nearest, ties even).
float RoundToTenth(double v) {
    return static_cast<float>(std::nearbyint(v * 10) / 10);
}

}  // namespace

DisplayMetricsUtil::SizeCache& DisplayMetricsUtil::Cache() {
    return engine::Resettable<DisplayMetricsUtil, SizeCache>();
}

float DisplayMetricsUtil::GetDPI() {
    float dpi = engine::Screen::dpi() > 0 ? engine::Screen::dpi() : static_cast<float>(DEFAULT_DPI);
    // The Android density replaces the engine's figure only when positive, so the result stays
    // above zero and can be divided by.
    if (DisplayMetricsAndroid::IsAndroid() && DisplayMetricsAndroid::DensityDPI() > 0)
        dpi = DisplayMetricsAndroid::DensityDPI();
    return dpi;
}

int DisplayMetricsUtil::DpToPixel(float dp) {
    return static_cast<int>(GetScale() * dp + 0.5f);
}

int DisplayMetricsUtil::PixelToDp(float px) {
    return static_cast<int>(px / GetScale() - 0.5f);
}

// The bounds are strict, so a dpi exactly on one falls in the lower class: 240 is hdpi, 160 mdpi
// and 120 ldpi.
DisplayMetricsUtil::ResolutionType DisplayMetricsUtil::GetResolutionType() {
    float s = GetDPI() / static_cast<float>(DEFAULT_DPI);
    if (s > 1.5f) return ResolutionType::xhdpi;
    if (s > 1.0f) return ResolutionType::hdpi;
    if (s > 0.75f) return ResolutionType::mdpi;
    return ResolutionType::ldpi;
}

DisplayMetricsUtil::ScreenSize DisplayMetricsUtil::GetScreenSize() {
    SizeCache& cache = Cache();
    if (cache.initialised) return cache.screenSize;
    // 1080 pixels at 480 dpi is scale 3: 360 less the half that PixelToDp takes off truncates to
    // 359, a smartphone.
    int d = PixelToDp(GetShortSide());
    cache.screenSize = d > 500    ? ScreenSize::tablet
                       : d >= 300 ? ScreenSize::smartphone
                                  : ScreenSize::smartphoneSmall;
    cache.initialised = true;
    return cache.screenSize;
}

int DisplayMetricsUtil::GetShortSide() {
    return std::min(engine::Screen::width(), engine::Screen::height());
}

int DisplayMetricsUtil::GetLongSide() {
    return std::max(engine::Screen::width(), engine::Screen::height());
}

// A square screen does not count as portrait.
bool DisplayMetricsUtil::isScreenPortrait() {
    return engine::Screen::width() < engine::Screen::height();
}

float DisplayMetricsUtil::GetShortSideInInch() {
    // 1080 pixels at 480 dpi is 2.25 inches; the tie goes to the even digit, giving 2.2.
    return RoundToTenth(static_cast<double>(GetShortSide()) / GetDPI());
}

float DisplayMetricsUtil::GetLongSideInInch() {
    return RoundToTenth(static_cast<double>(GetLongSide()) / GetDPI());
}

float DisplayMetricsUtil::GetShortSideInCentimeters() {
    // Converted to centimetres before rounding, so the inches' rounding error is not multiplied:
    // 2.25 inches is 5.715, giving 5.7.
    return RoundToTenth(static_cast<double>(GetShortSide()) / GetDPI() * 2.54);
}

float DisplayMetricsUtil::GetLongSideInCentimeters() {
    return RoundToTenth(static_cast<double>(GetLongSide()) / GetDPI() * 2.54);
}

}  // namespace Velorn
