/*
 * Draws come from one shared four-word xorshift state that Next advances. A reset clears the state
 * and its seeded flag, so the next draw seeds from the clock unless InitState runs first.
 */
#include "engine/core/random.h"

#include "engine/core/date_time.h"
#include "engine/core/resettable.h"

namespace engine {
namespace {

struct State {
    uint32_t s[4] = {0, 0, 0, 0};
    bool seeded = false;
};

State& TheState() {
    return Resettable<State, State>();
}

void Seed(State& st, uint32_t seed) {
    // The same seeding as a 32-bit Mersenne twister's first words, so nearby seeds differ widely.
    st.s[0] = seed;
    // Adding i keeps the state from being all zero, where xorshift would stay forever: seed 0
    // gives s[1] = 1.
    for (uint32_t i = 1; i < 4; ++i)
        st.s[i] = 1812433253u * (st.s[i - 1] ^ (st.s[i - 1] >> 30)) + i;
    st.seeded = true;
}

uint32_t Next() {
    State& st = TheState();
    if (!st.seeded) Seed(st, static_cast<uint32_t>(WallClock::UtcNow().Ticks()));
    uint32_t t = st.s[0] ^ (st.s[0] << 11);
    st.s[0] = st.s[1];
    st.s[1] = st.s[2];
    st.s[2] = st.s[3];
    st.s[3] = st.s[3] ^ (st.s[3] >> 19) ^ t ^ (t >> 8);
    return st.s[3];
}

}  // namespace

void Random::InitState(int seed) {
    Seed(TheState(), static_cast<uint32_t>(seed));
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The full int range spans 4294967295, too much for int, hence 64 bits. For Range(3, 7) the
    // span is 4, and a draw of 10 gives 5.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

float Random::value() {
    // A float holds 24-bit integers exactly, so both 0 and 1 can come out.
    return static_cast<float>(Next() & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
