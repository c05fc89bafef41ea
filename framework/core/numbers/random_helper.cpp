/*
 * Steps one global 32-bit seed and maps each new value onto the requested range. The overloads
 * without a seed argument draw one step from the shared sequence, so the same seed followed by the
 * same calls gives the same results.
 */
#include "framework/core/numbers/random_helper.h"

#include "engine/core/date_time.h"
#include "engine/core/reset_hooks.h"

namespace Velorn {
namespace {

struct SeedState {
    bool seeded = false;
    int32_t value = 31;
};

// The state is allocated once and kept; the reset hook restores its defaults, so the next use
// seeds from the clock again.
SeedState& State() {
    static SeedState* state = [] {
        auto* s = new SeedState();
        engine::ResetHooks::AddPersistent([s] { *s = SeedState(); });
        return s;
    }();
    if (!state->seeded) {
        state->seeded = true;
        state->value = RandomHelper::ClockSeed();
    }
    return *state;
}

}  // namespace

int32_t RandomHelper::ClockSeed() {
    return static_cast<int32_t>(static_cast<uint32_t>(engine::DateTime::Now().Ticks()));
}

int32_t RandomHelper::seed() {
    return State().value;
}

void RandomHelper::seed(int32_t value) {
    // State() does its first-use clock seeding before this assignment, so that seeding cannot
    // overwrite an explicit seed later.
    State().value = value;
}

int32_t RandomHelper::CalSeed(int32_t inputSeed) {
    // Unsigned arithmetic wraps where signed overflow would be undefined. Seed 1 gives 214013 +
    // 2531011 = 2745024.
    return static_cast<int32_t>(static_cast<uint32_t>(inputSeed) * 214013u + 2531011u);
}

int32_t RandomHelper::Next() {
    SeedState& s = State();
    s.value = CalSeed(s.value);
    return s.value;
}

int32_t RandomHelper::Range(int32_t min, int32_t max) {
    int32_t s = Next();
    int32_t diff = static_cast<int32_t>(static_cast<uint32_t>(max) - static_cast<uint32_t>(min));
    if (diff <= 0) return min;
    // The shift copies the sign bit and the XOR cancels it, so mixed is never negative and the
    // remainder stays within 0 to diff - 1. From seed 1, s is 2745024, mixed is 2744979 and
    // Range(0, 10) returns 9.
    int32_t mixed = s ^ (s >> 15);
    return min + mixed % diff;
}

int64_t RandomHelper::Range(int64_t min, int64_t max) {
    int32_t s = Next();
    int64_t diff = static_cast<int64_t>(static_cast<uint64_t>(max) - static_cast<uint64_t>(min));
    if (diff <= 0) return min;
    // Mixed in 32 bits before widening, so bounds that suit both integer overloads give the same
    // result in each.
    int64_t mixed = static_cast<int64_t>(s ^ (s >> 15));
    return min + mixed % diff;
}

float RandomHelper::Range(float min, float max) {
    int32_t s = Next();
    if (max <= min) return min;
    // The upper 16 bits span 0 to 65535, which precisionFactor scales to 0 through 1.
    auto high = static_cast<uint16_t>(static_cast<uint32_t>(s) >> 16);
    return min + (max - min) * precisionFactor * static_cast<float>(high);
}

namespace {

// A range drawn with the seed set to newSeed for this call only.
template <class T>
T WithSeed(int32_t newSeed, T min, T max) {
    int32_t saved = RandomHelper::seed();
    RandomHelper::seed(newSeed);
    T result = RandomHelper::Range(min, max);
    RandomHelper::seed(saved);
    return result;
}

}  // namespace

int32_t RandomHelper::Range(int32_t min, int32_t max, int32_t newSeed) {
    return WithSeed(newSeed, min, max);
}

float RandomHelper::Range(float min, float max, int32_t newSeed) {
    return WithSeed(newSeed, min, max);
}

}  // namespace Velorn
