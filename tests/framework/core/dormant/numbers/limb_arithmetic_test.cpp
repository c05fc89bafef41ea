#include "framework/core/dormant/numbers/limb_arithmetic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

using Velorn::BinaryLimbs;
using Velorn::MultiplyLimbs;
using Velorn::MultiplySchoolbook;
using Velorn::MultiplyScratch;
using Velorn::RadixLimbs;

namespace {

// The fast product against the schoolbook one, for every pair of lengths in `lengths`, on random
// limbs and on limbs that are all the largest digit (every carry taken).
template <class P>
void ExpectFastMatchesSchoolbook(const P& p, uint64_t largest, const std::vector<size_t>& lengths) {
    using Limb = typename P::Limb;
    std::mt19937_64 rng(12345);
    std::uniform_int_distribution<uint64_t> digit(0, largest);
    for (bool allLargest : {false, true}) {
        for (size_t na : lengths) {
            for (size_t nb : lengths) {
                SCOPED_TRACE(std::to_string(na) + " by " + std::to_string(nb) + " limbs" +
                             (allLargest ? ", every limb the largest" : ", random limbs"));
                std::vector<Limb> a(na), b(nb);
                for (Limb& l : a)
                    l = static_cast<Limb>(allLargest ? largest : digit(rng));
                for (Limb& l : b)
                    l = static_cast<Limb>(allLargest ? largest : digit(rng));
                std::vector<Limb> expected(na + nb), fast(na + nb, 7);
                MultiplySchoolbook(p, a.data(), na, b.data(), nb, expected.data());
                // Exactly the room the product asks for, so that a write past it is seen.
                std::vector<Limb> scratch(MultiplyScratch(na, nb));
                MultiplyLimbs(p, a.data(), na, b.data(), nb, fast.data(), scratch.data());
                ASSERT_EQ(fast, expected);
            }
        }
    }
}

// Lengths on both sides of the threshold, up to a few levels of halving, and far apart in length.
std::vector<size_t> AroundThreshold(size_t threshold) {
    return {1, threshold - 1, threshold, threshold + 1, 2 * threshold - 1, 2 * threshold + 3, 4 * threshold + 5,
            9 * threshold + 2};
}

}  // namespace

TEST(LimbArithmetic, BinaryKaratsubaMatchesSchoolbookAroundTheThreshold) {
    ExpectFastMatchesSchoolbook(BinaryLimbs(), UINT64_MAX, AroundThreshold(BinaryLimbs::kKaratsubaThreshold));
}

TEST(LimbArithmetic, DecimalKaratsubaMatchesSchoolbookAroundTheThreshold) {
    ExpectFastMatchesSchoolbook(RadixLimbs<1000000000>(), 999999999,
                                AroundThreshold(RadixLimbs<1000000000>::kKaratsubaThreshold));
}

TEST(LimbArithmetic, KaratsubaInABaseGivenAtRunTimeMatchesSchoolbook) {
    // 7^11, the largest power of 7 below 2^32: a base that is no power of two or ten.
    const uint32_t base = 1977326743u;
    ExpectFastMatchesSchoolbook(RadixLimbs<>(base), base - 1, AroundThreshold(RadixLimbs<>::kKaratsubaThreshold));
}

TEST(LimbArithmetic, SchoolbookProductsAreRightInTheirOwnBase) {
    // (10^18 - 1)^2 = 999999999999999998000000000000000001 in base 10^9, least significant first.
    const std::vector<uint32_t> nines{999999999, 999999999};
    std::vector<uint32_t> square(4);
    MultiplySchoolbook(RadixLimbs<1000000000>(), nines.data(), 2, nines.data(), 2, square.data());
    EXPECT_EQ(square, (std::vector<uint32_t>{1, 0, 999999998, 999999999}));
    // (2^128 - 1)^2 = 2^256 - 2^129 + 1.
    const std::vector<uint64_t> ones{UINT64_MAX, UINT64_MAX};
    std::vector<uint64_t> binary(4);
    MultiplySchoolbook(BinaryLimbs(), ones.data(), 2, ones.data(), 2, binary.data());
    EXPECT_EQ(binary, (std::vector<uint64_t>{1, 0, UINT64_MAX - 1, UINT64_MAX}));
}
