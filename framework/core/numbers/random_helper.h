// RandomHelper: the framework's own repeatable random sequence (one global seed, a 32-bit linear
// congruential step), seeded from the local clock on first use and again by the start-up. Main
// thread only.
#pragma once
#include <cstdint>

namespace Velorn {

class RandomHelper {
  public:
    static constexpr float precisionFactor = 1.0f / 65535.0f;

    static int32_t seed();
    static void seed(int32_t value);
    // The low 32 bits of the local time in ticks of 100 ns.
    static int32_t ClockSeed();

    // [min, max - 1]; min when max - min is 0 or less. Always advances the seed.
    static int32_t Range(int32_t min, int32_t max);
    static int64_t Range(int64_t min, int64_t max);
    // [min, max], both ends reachable; min when max <= min.
    static float Range(float min, float max);
    // With the seed set to newSeed for this call only; the shared sequence does not move.
    static int32_t Range(int32_t min, int32_t max, int32_t newSeed);
    static float Range(float min, float max, int32_t newSeed);
    static int32_t CalSeed(int32_t inputSeed);

  private:
    static int32_t Next();
};

}  // namespace Velorn
