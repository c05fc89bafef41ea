// DisplayMetricsAndroid: the metrics of the Android activity's default display, read once (on
// first use, again after a test reset). Off Android IsAndroid is false and the rest stays zero.
#pragma once

namespace Velorn {

class DisplayMetricsAndroid {
  public:
    static bool IsAndroid() { return Get().isAndroid; }
    static float Density() { return Get().density; }
    static float DensityDPI() { return Get().densityDpi; }
    static float ScaledDensity() { return Get().scaledDensity; }
    static float XDPI() { return Get().xdpi; }
    static float YDPI() { return Get().ydpi; }
    static int HeightPixels() { return Get().heightPixels; }
    static int WidthPixels() { return Get().widthPixels; }
    static int ShortSidePixels() { return Get().shortSidePixels; }
    static int LongSidePixels() { return Get().longSidePixels; }

  private:
    struct Metrics {
        bool read = false;
        bool isAndroid = false;
        float density = 0, densityDpi = 0, scaledDensity = 0, xdpi = 0, ydpi = 0;
        int heightPixels = 0, widthPixels = 0, shortSidePixels = 0, longSidePixels = 0;
    };
    static const Metrics& Get();
};

}  // namespace Velorn
