// Random: the engine's random source for game code (xorshift128). Until InitState is called it is
// seeded from the wall clock on first use; tests seed it for repeatable draws. Main thread only.
#pragma once
#include <cstdint>

namespace engine {

class Random {
  public:
    static void InitState(int seed);
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A number in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A number in [0, 1].
    static float value();
};

}  // namespace engine
