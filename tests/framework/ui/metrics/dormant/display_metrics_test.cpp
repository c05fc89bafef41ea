/*
 * Checks how screen pixels and dpi turn into density classes, dp, physical lengths and a screen
 * size class. Each test first sets the platform, dpi and resolution, since the utility reads them
 * when it is asked. The screen size class is the exception: it is worked out once and then kept,
 * so testing several screens needs a full reset between them. On Android the device's own density
 * takes precedence over the engine's dpi.
 */
#include "framework/ui/metrics/dormant/display_metrics_util.h"

#include <gtest/gtest.h>

#include "engine/io/application.h"
#include "framework/ui/metrics/dormant/display_metrics_android.h"
#include "platform/android/default_display.h"
#include "support/world_fixture.h"

using namespace engine;
using namespace Velorn;
using Util = DisplayMetricsUtil;

namespace {

class DisplayMetricsTest : public testing_support::WorldTest {
  protected:
    // A device that is not Android: only the engine's dpi counts.
    static void Desktop(float dpi, int width = 1080, int height = 1920) {
        Application::platform(RuntimePlatform::LinuxPlayer);
        Screen::dpi(dpi);
        Screen::SetResolution(width, height);
    }
};

}  // namespace

TEST_F(DisplayMetricsTest, TheResolutionTypeTakesEachBoundaryDensityIntoTheClassBelow) {
    struct Case {
        float dpi;
        Util::ResolutionType type;
    };
    // Each pair sits on both sides of a limit: 120, 160 and 240 still belong to the lower class,
    // and one dpi more moves up.
    for (Case c : {Case{241, Util::ResolutionType::xhdpi}, Case{240, Util::ResolutionType::hdpi},
                   Case{161, Util::ResolutionType::hdpi}, Case{160, Util::ResolutionType::mdpi},
                   Case{121, Util::ResolutionType::mdpi}, Case{120, Util::ResolutionType::ldpi}}) {
        SCOPED_TRACE(c.dpi);
        Desktop(c.dpi);
        EXPECT_EQ(Util::GetResolutionType(), c.type);
    }
}

TEST_F(DisplayMetricsTest, AnUnknownDpiCountsAs160AndAndroidsDensityWinsWhenKnown) {
    Desktop(0);
    EXPECT_EQ(Util::GetDPI(), 160);
    // Scale is dpi / 160, so the fallback density gives exactly 1.
    EXPECT_EQ(Util::GetScale(), 1);
    EXPECT_FALSE(DisplayMetricsAndroid::IsAndroid());

    testing_support::ResetEverything();
    Application::platform(RuntimePlatform::Android);
    Screen::dpi(320);
    platform::DisplayMetrics device;
    device.densityDpi = 480;
    device.widthPixels = 1080;
    device.heightPixels = 2340;
    // The device reports 480 while the engine says 320. A scale of 3 rather than 2 shows that the
    // device's value was used.
    platform::DefaultDisplay::SetMetrics(device);
    EXPECT_TRUE(DisplayMetricsAndroid::IsAndroid());
    EXPECT_EQ(DisplayMetricsAndroid::ShortSidePixels(), 1080);
    EXPECT_EQ(DisplayMetricsAndroid::LongSidePixels(), 2340);
    EXPECT_EQ(Util::GetDPI(), 480);
    EXPECT_EQ(Util::GetDPI_Debug(), 480);
    EXPECT_EQ(Util::GetScale_DEBUG(), 3);
}

TEST_F(DisplayMetricsTest, PixelsAndDpRoundDifferently) {
    Desktop(480);
    EXPECT_EQ(Util::PixelToDp(1080), 359) << "1080 / 3 - 0.5, truncated";
    // Half a unit is added here before truncating, 360 x 3 + 0.5 = 1080.5, but subtracted in
    // PixelToDp. A round trip therefore loses one: 360 dp become 1080 pixels, which become 359 dp.
    EXPECT_EQ(Util::DpToPixel(360), 1080);
    EXPECT_EQ(Util::DpToPixel(0.5f), 2) << "3 x 0.5 + 0.5 = 2";
    // 1 / 3 - 0.5 is about -0.17; rounding down would give -1.
    EXPECT_EQ(Util::PixelToDp(1.0f), 0) << "truncated toward zero, not down";
    EXPECT_EQ(Util::GetShortSideInDP(), 359);
    EXPECT_EQ(Util::GetLongSideInDP(), 639);
}

TEST_F(DisplayMetricsTest, TheScreenSizeClassIsWorkedOutOnceByTheShortSideInDp) {
    struct Case {
        int shortSidePixels;
        // After the half dp is taken off and the rest truncated, the rows give 299, 300, 500 and
        // 501 dp. Small phones thus end below 300, and tablets start above 500.
        Util::ScreenSize size;
    };
    // At 160 dpi a pixel is a dp, and PixelToDp takes half a dp off.
    for (Case c : {Case{300, Util::ScreenSize::smartphoneSmall}, Case{301, Util::ScreenSize::smartphone},
                   Case{501, Util::ScreenSize::smartphone}, Case{502, Util::ScreenSize::tablet}}) {
        SCOPED_TRACE(c.shortSidePixels);
        // Without the reset every later row would get the first row's class.
        testing_support::ResetEverything();
        Desktop(160, 2000, c.shortSidePixels);
        // The debug getter returns the stored value without working it out, so before the first
        // GetScreenSize it reads as the small class.
        EXPECT_EQ(Util::GetScreenSize_DEBUG(), Util::ScreenSize::smartphoneSmall) << "nothing kept yet";
        EXPECT_FALSE(Util::screenSizeInitialised());
        EXPECT_EQ(Util::GetScreenSize(), c.size);
        EXPECT_EQ(Util::IsScreenSizeSmartphone(), c.size == Util::ScreenSize::smartphone);
        EXPECT_EQ(Util::IsScreenSizeTablet(), c.size == Util::ScreenSize::tablet);
    }
    // A short side of 100 would be a small phone if worked out again; the tablet kept from the
    // last row is returned instead.
    Screen::SetResolution(100, 100);
    EXPECT_EQ(Util::GetScreenSize(), Util::ScreenSize::tablet) << "kept for the process";
    EXPECT_EQ(Util::GetScreenSize_DEBUG(), Util::ScreenSize::tablet);
}

TEST_F(DisplayMetricsTest, PhysicalSidesRoundToATenthWithHalvesToEven) {
    Desktop(480, 1080, 1920);
    EXPECT_FLOAT_EQ(Util::GetShortSideInInch(), 2.2f) << "2.25 goes to the even tenth";
    EXPECT_FLOAT_EQ(Util::GetLongSideInInch(), 4.0f);
    // Centimetres come from the unrounded inches: 2.25 x 2.54 = 5.715 gives 5.7, whereas starting
    // from the rounded 2.2 would give 5.6.
    EXPECT_FLOAT_EQ(Util::GetShortSideInCentimeters(), 5.7f) << "5.715";
    EXPECT_FLOAT_EQ(Util::GetLongSideInCentimeters(), 10.2f) << "10.16";
    EXPECT_EQ(Util::GetShortSide(), 1080);
    EXPECT_EQ(Util::GetLongSide(), 1920);
    EXPECT_TRUE(Util::isScreenPortrait());
    // Short and long side go by length, not by axis, so turning the screen changes the orientation
    // but not the short side.
    Screen::SetResolution(1920, 1080);
    EXPECT_FALSE(Util::isScreenPortrait());
    EXPECT_EQ(Util::GetShortSide(), 1080);
}
