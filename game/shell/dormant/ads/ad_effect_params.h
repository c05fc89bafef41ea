// AdEffectParams: which lasting ad effects are on, for the whole process.
#pragma once

namespace Halvane::Game {

struct AdEffectParams {
    static inline bool isInHPAdEnhance = false;
    static inline bool isInSummonCountAdEnhance = false;
    static inline bool isInSpawnSpeedAdEnhance = false;
    static inline bool isInDoubleIncomeAdEnhance = false;
    static inline bool isInOfflineDoubleIncomeAdEnhance = false;

    static double GetADHPRatio() { return isInHPAdEnhance ? 1.2 : 1.0; }
};

}  // namespace Halvane::Game
