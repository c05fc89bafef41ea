// DisplayMetricsUtil: the screen's density, size class and physical size. Density-independent
// pixels (dp) are 160 to the inch. The size class is worked out once and kept for the process (a
// later rotation or resize does not change it; a test reset forgets it).
#pragma once

namespace Velorn {

class DisplayMetricsUtil {
  public:
    static constexpr int DEFAULT_DPI = 160;

    enum class ResolutionType { ldpi = 0, mdpi = 1, hdpi = 2, xhdpi = 3 };
    enum class ScreenSize { smartphoneSmall = 0, smartphone = 1, tablet = 2 };

    // The engine's screen dpi (160 when it does not know); on Android the display's densityDpi
    // when that is known.
    static float GetDPI();
    static float GetScale() { return GetDPI() / static_cast<float>(DEFAULT_DPI); }
    static int DpToPixel(int dp) { return DpToPixel(static_cast<float>(dp)); }
    static int DpToPixel(float dp);
    static int PixelToDp(int px) { return PixelToDp(static_cast<float>(px)); }
    static int PixelToDp(float px);
    static ResolutionType GetResolutionType();

    static ScreenSize GetScreenSize();
    static bool IsScreenSizeSmartphoneSmall() { return GetScreenSize() == ScreenSize::smartphoneSmall; }
    static bool IsScreenSizeSmartphone() { return GetScreenSize() == ScreenSize::smartphone; }
    static bool IsScreenSizeTablet() { return GetScreenSize() == ScreenSize::tablet; }

    // Screen sides in pixels.
    static int GetShortSide();
    static int GetLongSide();
    static bool isScreenPortrait();
    // Rounded to one decimal, halves to even.
    static float GetShortSideInInch();
    static float GetLongSideInInch();
    static float GetShortSideInCentimeters();
    static float GetLongSideInCentimeters();
    static int GetShortSideInDP() { return PixelToDp(GetShortSide()); }
    static int GetLongSideInDP() { return PixelToDp(GetLongSide()); }

    static float GetDPI_Debug() { return GetDPI(); }
    static float GetScale_DEBUG() { return GetScale(); }
    // The kept size class as it stands (smartphoneSmall before the first GetScreenSize).
    static ScreenSize GetScreenSize_DEBUG() { return Cache().screenSize; }

    static ScreenSize screenSize() { return Cache().screenSize; }
    static bool screenSizeInitialised() { return Cache().initialised; }

  private:
    struct SizeCache {
        ScreenSize screenSize = ScreenSize::smartphoneSmall;
        bool initialised = false;
    };
    static SizeCache& Cache();
};

}  // namespace Velorn
