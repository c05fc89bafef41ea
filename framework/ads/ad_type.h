// The codes of the ad placement table: its formats (AdType column) and its mediation platforms
// (PlatformType column).
#pragma once

namespace Velorn {

class AdType {
  public:
    static constexpr int Banner = 0;
    static constexpr int Interstitial = 1;
    static constexpr int RewardedVideo = 2;
    static constexpr int NativeAD = 3;
    static constexpr int SplashAD = 4;
    static constexpr int MixView = 5;
    static constexpr int MixFullScreen = 6;
    static constexpr int MixViewLazy = 7;
    static constexpr int AppWall = 9;
    static constexpr int MRec = 10;
};

class AdPlatformType {
  public:
    static constexpr int ApplovinMax = 1;
    static constexpr int Tradplus = 2;
};

}  // namespace Velorn
