/*
 * Checks the text that numbers, weights, times and unit counts turn into, across several
 * formatters whose rules differ in where a letter begins and how many decimals are kept. Most
 * tests walk a table of inputs and expected texts, with a trace naming the failing row. The
 * formatter tests that read no log run without a fixture, while the DigitMgr test needs the world
 * for its log. The unit tests share state through four PlayerPrefs entries: they store the counts,
 * call the helper, then read the entries or the returned text.
 */
#include "engine/io/player_prefs.h"
#include "game/shell/dormant/extensions/big_int_to_short_helper.h"
#include "game/shell/dormant/extensions/digit_mgr.h"
#include "game/shell/extensions/measure_unit_helper.h"
#include "game/shell/dormant/extensions/string_helper.h"
#include "support/world_fixture.h"

using namespace Halvane::Game;
using Velorn::BigInteger;

namespace {

class NumberFormatTest : public testing_support::WorldTest {};

TEST(NumberFormat, TheSuffixesRunFromKToCz) {
    // The list starts with four short suffixes, followed by letter pairs from index 4. "az" is at
    // 4 + 25 = 29, "ba" at 30, and "cz" at 4 + 3 * 26 - 1 = 81.
    const auto& s = StringHelper::_suffixes();
    EXPECT_EQ(s[0], "K");
    EXPECT_EQ(s[3], "T");
    EXPECT_EQ(s[4], "aa");
    EXPECT_EQ(s[29], "az");
    EXPECT_EQ(s[30], "ba");
    EXPECT_EQ(s[81], "cz");
}

TEST(NumberFormat, MinifyUsesTheLargestPowerTheNumberReaches) {
    // Index i of the suffixes stands for 1000 to the power i + 1: 1e15 is 1000^5 and gets index 4,
    // "aa", while 2.5e246 gets index 81, "cz". The suffix is chosen before rounding, so 999999
    // becomes 999.999 and then "1000K", not "1M". Negative numbers reach no power and stay plain.
    struct Case {
        double num;
        const char* text;
    } cases[] = {{999, "999"},      {1000, "1K"},       {999.99, "999.99"}, {1234, "1.23K"},
                 {1500000, "1.5M"}, {1e15, "1aa"},      {1e93, "1ba"},      {-5000, "-5000"},
                 {0, "0"},          {2.5e246, "2.5cz"}, {999999, "1000K"},  {1e6, "1M"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringHelper::Minify(c.num), c.text);
    }
    EXPECT_EQ(StringHelper::MinifyFormat(123456), "123K");
    EXPECT_EQ(StringHelper::Round(123456, 3), 123000);
    // A negative number comes back unchanged, just as Minify leaves -5000 without a suffix.
    EXPECT_EQ(StringHelper::Round(-4, 3), -4);
}

TEST(NumberFormat, WeightsTimesAndHundredths) {
    EXPECT_EQ(StringHelper::FormatWeight(12.34f), "12.3kg");
    EXPECT_EQ(StringHelper::FormatWeight(999), "999.0kg");
    EXPECT_EQ(StringHelper::FormatWeight(1500), "1.5t");
    EXPECT_EQ(StringHelper::FormatTime(65), "01:05");
    // Minutes are not carried into hours: 6000 / 60 gives "100:00".
    EXPECT_EQ(StringHelper::FormatTime(6000), "100:00");
    // The decimals are cut, not rounded: 123.456 gives "123.45K", where rounding would give
    // "123.46K". Two decimals are written even for a whole result, as in "1.00K".
    EXPECT_EQ(StringHelper::GetString(BigInteger(123456), BigInteger(1000), "K"), "123.45K");
    EXPECT_EQ(StringHelper::GetString(BigInteger(1000), BigInteger(1000), "K"), "1.00K");
}

TEST(NumberFormat, BigIntegersGetTheirLetterOnlyStrictlyAboveEachThreshold) {
    // The numbers are given as text because BigInteger is built from it. A value equal to a
    // threshold keeps the smaller unit, so 1000000 is "1000.0K" and 1000001 is "1.0M". One decimal
    // is kept by cutting, hence "999.9M" for 999999999.
    struct Case {
        const char* num;
        const char* text;
    } cases[] = {{"1000", "1000"},          {"1001", "1.0K"},       {"1500", "1.5K"},
                 {"1000000", "1000.0K"},    {"1000001", "1.0M"},    {"999999999", "999.9M"},
                 {"1000000000", "1000.0M"}, {"2345678901", "2.3B"}, {"7", "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        EXPECT_EQ(BigIntToShortHelper::BigToShortString(BigInteger(c.num)), c.text);
    }
    EXPECT_EQ(BigIntToShortHelper::GetString1(BigInteger(1500), BigInteger(1000), "K"), "1.5K");
}

TEST_F(NumberFormatTest, DigitsAreCutToTheirLeadingPartWithALetter) {
    DigitMgr* d = DigitMgr::S();
    // The letter follows the count of digits. Five digits stay plain, six to eight are cut by
    // three and get K, and nine get M, so 12345678 shows "12345K" but 123456789 shows "123M".
    // Twelve digits show G.
    struct Case {
        int64_t digit;
        const char* text;
    } cases[] = {{99999, "99999"},     {100000, "100K"},    {123456, "123K"},      {1234567, "1234K"},
                 {12345678, "12345K"}, {123456789, "123M"}, {123456789012, "123G"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digit);
        EXPECT_EQ(d->GetShowDigitSumSign(c.digit), c.text);
    }
    EXPECT_EQ(d->GetShowDigitSignByLength(5), "");
    EXPECT_EQ(d->GetShowDigitSignByLength(18), "P");
    EXPECT_EQ(d->GetShowFormatDigitSumSign(12345678), "12,345K");
    EXPECT_EQ(d->GetStrDigitSign(DigitSign::None), "");
    EXPECT_EQ(d->GetStrDigitSign(static_cast<DigitSign>(40)), "");
    EXPECT_EQ(d->GetStrDigitSignType("B"), DigitSign::B);
    EXPECT_EQ(d->GetStrDigitSignType(""), DigitSign::None);
    // This check must come before the lookup of "k", whose error line contains the same text.
    EXPECT_FALSE(log().Contains("strSign"));
    // The lookup minds the case: a small "k" is not taken for K, but logged and answered with
    // None.
    EXPECT_EQ(d->GetStrDigitSignType("k"), DigitSign::None);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "strSign = k"));
    EXPECT_EQ(d->GetInComeByFloatValue(2.5f), "x 2.5");
    EXPECT_EQ(d->GetGameTimeByS(3725), "01:02:05");
    // Hours run past a day without wrapping: 360000 / 3600 is 100.
    EXPECT_EQ(d->GetGameTimeByS(360000), "100:00:00");
    EXPECT_EQ(d->GetCountDownBySum(65), "01:05");
}

class MeasureUnitTest : public testing_support::WorldTest {
  protected:
    // The order is billions, millions, thousands, then the rest, the same as in AddCount,
    // CompareToTotal and the vector from Stored. Changing one means changing them together.
    static void Store(int b, int m, int k, int n) {
        engine::PlayerPrefs::SetInt(MeasureUnitHelper::BILL_COUNT_KEY, b);
        engine::PlayerPrefs::SetInt(MeasureUnitHelper::MILLL_COUNT_KEY, m);
        engine::PlayerPrefs::SetInt(MeasureUnitHelper::THOUSAND_COUNT_KEY, k);
        engine::PlayerPrefs::SetInt(MeasureUnitHelper::NORAML_COUNT_KEY, n);
    }
    static std::vector<int> Stored() {
        return {engine::PlayerPrefs::GetInt(MeasureUnitHelper::BILL_COUNT_KEY),
                engine::PlayerPrefs::GetInt(MeasureUnitHelper::MILLL_COUNT_KEY),
                engine::PlayerPrefs::GetInt(MeasureUnitHelper::THOUSAND_COUNT_KEY),
                engine::PlayerPrefs::GetInt(MeasureUnitHelper::NORAML_COUNT_KEY)};
    }
};

TEST_F(MeasureUnitTest, AdditionsCarryAndBorrowOneUnitAndNeverGoBelowZero) {
    // In the first row 200 - 500 is -300, so one thousand is borrowed and 700 remains. In the
    // sixth, 999 + 1 carries into the thousands, which also reach 1000 and carry into the
    // millions. Where nothing larger can be borrowed from, the call returns false and the stored
    // counts stay as they were.
    struct Case {
        std::vector<int> from;
        std::vector<int> add;
        bool ok;
        std::vector<int> to;
    } cases[] = {
        {{0, 0, 1, 200}, {0, 0, 0, -500}, true, {0, 0, 0, 700}},
        {{0, 0, 0, 0}, {0, 0, -50, -500}, false, {0, 0, 0, 0}},
        {{0, 1, 0, 0}, {0, 0, -1, 0}, true, {0, 0, 999, 0}},
        {{2, 0, 0, 0}, {0, -1, 0, 0}, true, {1, 999, 0, 0}},
        {{1, 0, 0, 0}, {-1, 0, 0, 0}, true, {0, 0, 0, 0}},
        {{0, 0, 999, 999}, {0, 0, 0, 1}, true, {0, 1, 0, 0}},
        {{0, 0, 0, 0}, {-1, 0, 0, 0}, false, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.from) + " + " + ::testing::PrintToString(c.add));
        // The preferences outlive a loop pass, so all four counts are written again before each
        // case.
        Store(c.from[0], c.from[1], c.from[2], c.from[3]);
        EXPECT_EQ(MeasureUnitHelper::AddCount(c.add[0], c.add[1], c.add[2], c.add[3]), c.ok);
        EXPECT_EQ(Stored(), c.to);
    }
}

TEST_F(MeasureUnitTest, TheTotalTextAndTheComparison) {
    Store(1, 500, 0, 0);
    EXPECT_EQ(MeasureUnitHelper::GetTotalCount(), "1.5B");
    Store(0, 12, 345, 0);
    EXPECT_EQ(MeasureUnitHelper::GetTotalCount(), "12.345M");
    // The smaller unit fills three decimal places before trailing zeros are dropped: 3 thousands
    // and 20 become 3.020 and then "3.02K", not "3.2K".
    Store(0, 0, 3, 20);
    EXPECT_EQ(MeasureUnitHelper::GetTotalCount(), "3.02K");
    Store(0, 0, 0, 7);
    EXPECT_EQ(MeasureUnitHelper::GetTotalCount(), "7");
    Store(5, 3, 1, 0);
    // The largest unit decides first: 5 billions cover 1 billion even though the 2 thousands asked
    // for exceed the stored 1. An equal amount also counts as covered, and one more fails.
    EXPECT_TRUE(MeasureUnitHelper::CompareToTotal(1, 3, 2, 0));
    EXPECT_TRUE(MeasureUnitHelper::CompareToTotal(5, 3, 1, 0));
    EXPECT_FALSE(MeasureUnitHelper::CompareToTotal(5, 3, 1, 1));
}

}  // namespace
