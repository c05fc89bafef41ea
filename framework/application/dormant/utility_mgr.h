// UtilityMgr: the ad-value ratio of the device's language, from the analytics constants, and one
// vibration of the device. Main thread only.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "framework/core/singletons/singleton.h"

namespace Velorn {

class UtilityMgr : public TSingleton<UtilityMgr> {
  public:
    // The answer for a language without a ratio.
    static constexpr float kDefaultRatio = 0.1f;
    // The length of the device's one standard vibration.
    static constexpr int64_t kVibrateMilliseconds = 500;

    // Language name to ratio; the first ratio that lists a language wins.
    std::unordered_map<std::string, float> ratioDic;
    std::unordered_map<std::string, float> ECPM_RATIO_DIC;

    float getRatio();
    void Vibrate();

    void OnSingletonInit() override { FillRatios(); }

  private:
    void FillRatios();
};

}  // namespace Velorn
