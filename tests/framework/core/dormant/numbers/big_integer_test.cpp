/*
 * Checks arbitrary-precision arithmetic from two sides: against answers read from a fixture file,
 * and against identities and limits worked out in the tests. The fixture is parsed once into
 * cases; each parameterised run picks the cases of one operation, computes the answer as text and
 * compares it with the last field of the case. Other tests reach a value by two routes, such as
 * shifts against parsed text, or products against their quotients. The last ones cover the digit
 * array with its sign extension and the grouping of decimal text.
 */
#include "framework/core/dormant/numbers/big_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/exceptions.h"
#include "framework/core/dormant/numbers/big_int_helper.h"

using Velorn::BigInteger;

namespace {

// One line of the fixture that Python's integers answered: the operation and its fields.
struct Case {
    // Counted from 1 over the whole file, so a failure message leads straight to the line in the
    // fixture.
    int line;
    std::string op;
    std::vector<std::string> fields;
};

const std::vector<Case>& FixtureCases() {
    // A function-local static: the file is read on first use and shared by all the tests that
    // follow. If it cannot be opened, the list stays empty without an error, so callers check for
    // that themselves.
    static const std::vector<Case> cases = [] {
        std::vector<Case> out;
        std::ifstream file(std::string(WENDRIX_TEST_FIXTURES) + "/big_integer/cases.txt");
        std::string text;
        // The counter advances in the loop header, so skipped blank and comment lines are counted
        // too.
        for (int line = 1; std::getline(file, text); ++line) {
            if (text.empty() || text[0] == '#') continue;
            std::istringstream words(text);
            Case c{line, {}, {}};
            words >> c.op;
            for (std::string w; words >> w;)
                c.fields.push_back(w);
            out.push_back(std::move(c));
        }
        return out;
    }();
    return cases;
}

// Square and multiply over the bits of the exponent. For 3^5, binary 101, the result becomes 3,
// the base goes to 9 and then 81, and the last bit gives 3 * 81 = 243. An exponent of 0 returns 1.
BigInteger Power(BigInteger base, int exponent) {
    BigInteger result(1);
    for (; exponent > 0; exponent >>= 1) {
        if (exponent & 1) result = result * base;
        base = base * base;
    }
    return result;
}

// The answer of the implementation to one case, as decimal text (or the text a print case makes).
std::string Answer(const Case& c) {
    const auto& f = c.fields;
    auto num = [&](size_t i) { return BigInteger(f[i]); };
    static const std::map<std::string, int> radixOf{{"2", 2}, {"10", 10}, {"16", 16}};
    // The digits after the prefix choose the radix: "to16" prints in 16, and "from16" below parses
    // in 16 and prints in decimal. The prefix tests work because no other operation name starts
    // with either word.
    if (c.op.rfind("to", 0) == 0) return num(0).ToString(radixOf.at(c.op.substr(2)));
    if (c.op.rfind("from", 0) == 0) return BigInteger(f[0], radixOf.at(c.op.substr(4))).ToString();
    if (c.op == "not") return (~num(0)).ToString();
    if (c.op == "neg") return num(0).Negate().ToString();
    if (c.op == "shl") return (num(0) << std::stoi(f[1])).ToString();
    if (c.op == "shr") return (num(0) >> std::stoi(f[1])).ToString();
    if (c.op == "pow") return Power(num(0), std::stoi(f[1])).ToString();
    if (c.op == "cmp") return std::to_string(BigInteger::Compare(num(0), num(1)));
    static const std::map<std::string, BigInteger (*)(const BigInteger&, const BigInteger&)> binary{
        {"add", &BigInteger::Add},      {"sub", &BigInteger::Subtract}, {"mul", &BigInteger::Multiply},
        {"div", &BigInteger::Divide},   {"mod", &BigInteger::Modulus},  {"and", &BigInteger::BitwiseAnd},
        {"or", &BigInteger::BitwiseOr}, {"xor", &BigInteger::Xor}};
    auto it = binary.find(c.op);
    // An operation outside the table fails the test and returns empty text instead of
    // dereferencing the end iterator.
    if (it == binary.end()) {
        ADD_FAILURE() << "unknown operation " << c.op;
        return {};
    }
    return it->second(num(0), num(1)).ToString();
}

class BigIntegerAgainstPython : public testing::TestWithParam<std::string> {};

}  // namespace

// Runs once per operation name. The expectations do not stop at the first mismatch, so one run
// reports every failing line of its operation.
TEST_P(BigIntegerAgainstPython, AnswersAsPythonsIntegersDo) {
    int seen = 0;
    for (const Case& c : FixtureCases()) {
        if (c.op != GetParam()) continue;
        ++seen;
        SCOPED_TRACE("cases.txt line " + std::to_string(c.line));
        const std::string& expected = c.fields.back();
        const std::string answer = Answer(c);
        EXPECT_EQ(answer, expected);
        // The answer as a value, too: its text may not hide a store that differs from the parsed one.
        if (c.op != "cmp" && c.op.rfind("to", 0) != 0 && answer == expected) {
            BigInteger parsed(expected);
            BigInteger value(answer);
            EXPECT_TRUE(value == parsed);
            EXPECT_EQ(value.GetHashCode(), parsed.GetHashCode());
        }
    }
    // Without this, a missing file or an operation with no cases would pass without checking
    // anything.
    EXPECT_GT(seen, 0) << "the fixture holds no case of " << GetParam();
}

// The operation name itself becomes the suffix of the test name, so it may hold only letters and
// digits. A new operation has to be added here, in Answer and in the list of the next test.
INSTANTIATE_TEST_SUITE_P(Fixture, BigIntegerAgainstPython,
                         testing::Values("add", "sub", "mul", "div", "mod", "pow", "cmp", "shl", "shr", "and",
                                         "or", "xor", "not", "neg", "to2", "to10", "to16", "from2", "from10",
                                         "from16"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(BigIntegerFixture, EveryLineIsAKnownOperation) {
    const std::vector<std::string> known{"add", "sub",  "mul",  "div",   "mod",    "pow",   "cmp",
                                         "shl", "shr",  "and",  "or",    "xor",    "not",   "neg",
                                         "to2", "to10", "to16", "from2", "from10", "from16"};
    // The loop below would pass on an empty list, so an unreadable fixture has to fail here.
    ASSERT_FALSE(FixtureCases().empty());
    for (const Case& c : FixtureCases())
        EXPECT_NE(std::find(known.begin(), known.end(), c.op), known.end()) << "line " << c.line;
}

TEST(BigInteger, ParsesDigitsOfEitherCaseWithinBlanks) {
    EXPECT_EQ(BigInteger("ff", 16), BigInteger(255));
    EXPECT_EQ(BigInteger("FF", 16), BigInteger(255));
    EXPECT_EQ(BigInteger(" \t123 \n"), BigInteger(123));
    EXPECT_EQ(BigInteger("-ff", 16), BigInteger(-255));
    // In radix 36 the letter z is 35, so this is 35 * 36 + 35 = 1295.
    EXPECT_EQ(BigInteger("zz", 36), BigInteger(35 * 36 + 35));
    // A lone minus sign reads as zero, while empty or blank text is refused in the next test.
    EXPECT_EQ(BigInteger("-"), BigInteger(0));
    EXPECT_EQ(BigInteger(std::string("000")), BigInteger());
}

TEST(BigInteger, RefusesBadTextNamingTheDigits) {
    // Only a minus sign is accepted, and only once; blanks may surround the digits but not divide
    // them. A radix of 0 or below is refused with the same exception, which also names the digits.
    for (auto [text, radix] : std::vector<std::pair<const char*, int>>{{"fg", 16},
                                                                       {"12", 2},
                                                                       {"1 2", 10},
                                                                       {"+5", 10},
                                                                       {"--5", 10},
                                                                       {"", 10},
                                                                       {"   ", 10},
                                                                       {"5", 0},
                                                                       {"5", -3}}) {
        SCOPED_TRACE(std::string("'") + text + "' in radix " + std::to_string(radix));
        try {
            BigInteger value(text, radix);
            ADD_FAILURE() << "parsed as " << value.ToString();
        } catch (const engine::ArgumentOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find("'digits'"), std::string::npos) << e.what();
        }
    }
    // The cast selects the character pointer constructor; null has its own exception type.
    EXPECT_THROW(BigInteger(static_cast<const char*>(nullptr)), engine::ArgumentNullException);
}

TEST(BigInteger, PrintsTheSignInEveryRadix) {
    EXPECT_EQ(BigInteger(-255).ToString(16), "-ff");
    EXPECT_EQ(BigInteger(-255).ToString(), "-255");
    EXPECT_EQ(BigInteger(-5).ToString(2), "-101");
    EXPECT_EQ(BigInteger(35).ToString(36), "z");
    EXPECT_EQ(BigInteger(0).ToString(2), "0");
    // All nine zeros must be printed, including those that a conversion working in chunks would
    // have to pad.
    EXPECT_EQ(BigInteger("1000000000").ToString(), "1000000000");
    for (int radix : {1, 0, 37, -10})
        EXPECT_THROW(BigInteger(5).ToString(radix), engine::ArgumentOutOfRangeException) << radix;
}

namespace {

// A random text of `length` digits of the radix, in lower case, without a leading zero.
std::string RandomDigits(std::mt19937& rng, size_t length, int radix) {
    static constexpr char kCharacters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    // The first digit is drawn from 1 upward. Printing drops leading zeros, so a text that began
    // with one could not come back unchanged. In radix 2 the first digit is thus always 1.
    std::uniform_int_distribution<int> digit(0, radix - 1), leading(1, radix - 1);
    std::string text;
    for (size_t i = 0; i < length; ++i)
        text.push_back(kCharacters[i == 0 ? leading(rng) : digit(rng)]);
    return text;
}

// 2^exponent in decimal, by doubling a digit string: it shares no code with the number's own texts.
std::string DecimalPowerOfTwo(int exponent) {
    std::vector<int> digits{1};  // least significant first
    for (int i = 0; i < exponent; ++i) {
        int carry = 0;
        for (int& d : digits) {
            // Ordinary column arithmetic: a digit 7 with carry 1 gives 15, which leaves 5 and
            // carries 1. Doubling 8 gives 16, so the digits become 6 and then a new 1.
            d = d * 2 + carry;
            carry = d / 10;
            d %= 10;
        }
        if (carry) digits.push_back(carry);
    }
    std::string text;
    // Tests before it decrements, so the unsigned index runs from the last digit down to 0 without
    // wrapping.
    for (size_t i = digits.size(); i-- > 0;)
        text.push_back(static_cast<char>('0' + digits[i]));
    return text;
}

}  // namespace

TEST(BigInteger, LongTextsReadAndWriteBackUnchanged) {
    // A fixed seed repeats the same texts on each run of a build, so a failure can be reproduced.
    std::mt19937 rng(29);
    for (int radix : {2, 7, 10, 16, 36}) {
        for (size_t length : {1, 9, 10, 19, 433, 480, 1000, 4099, 20000}) {
            const std::string text = RandomDigits(rng, length, radix);
            SCOPED_TRACE(std::to_string(length) + " digits in radix " + std::to_string(radix));
            ASSERT_EQ(BigInteger(text, radix).ToString(radix), text);
            ASSERT_EQ(BigInteger("-" + text, radix).ToString(radix), "-" + text);
            // Leading zeros are no digits of the value.
            ASSERT_EQ(BigInteger("000" + text, radix).ToString(radix), text);
        }
    }
}

TEST(BigInteger, PowersOfTwoReadAndPrintAsTheirDecimalDigits) {
    for (int exponent : {0, 31, 32, 63, 64, 1000, 1537, 3100, 6000}) {
        SCOPED_TRACE("2^" + std::to_string(exponent));
        const BigInteger power = BigInteger(1) << exponent;
        // Exponent 0 goes through no doubling and gives "1", the same as an unshifted 1.
        const std::string decimal = DecimalPowerOfTwo(exponent);
        EXPECT_EQ(power.ToString(), decimal);
        // The opposite direction of the line above: printing and parsing are each held against the
        // independent digits, so matching mistakes in the two cannot cancel out.
        EXPECT_EQ(BigInteger(decimal), power);
        // A power of ten as its digits: 10^k = 2^k · 5^k reads back through the same path.
        const std::string tenPower = "1" + std::string(static_cast<size_t>(exponent), '0');
        EXPECT_EQ(BigInteger(tenPower).ToString(), tenPower);
    }
}

TEST(BigInteger, HexadecimalTextsAreTheirNibbles) {
    std::mt19937 rng(7);
    for (size_t length : {8, 97, 1200, 5000}) {
        SCOPED_TRACE(std::to_string(length) + " hexadecimal digits");
        const std::string text = RandomDigits(rng, length, 16);
        BigInteger value;
        // Adds one nibble at a time: for "1f" the value is 1, then 1 * 16 + 15 = 31. This avoids
        // the radix parser, so both the parser and the printer are compared with a value made from
        // shifts.
        for (char c : text)
            value = (value << 4) | BigInteger(c <= '9' ? c - '0' : c - 'a' + 10);
        EXPECT_EQ(BigInteger(text, 16), value);
        EXPECT_EQ(value.ToString(16), text);
    }
}

TEST(BigInteger, LongProductsDivideBackIntoTheirFactors) {
    std::mt19937 rng(11);
    // Decimal lengths on both sides of where products switch to halving, and far apart.
    const std::vector<std::pair<size_t, size_t>> lengths{
        {400, 400}, {460, 470}, {500, 20}, {1000, 1000}, {2500, 700}, {9000, 9000}, {9000, 480}};
    for (auto [la, lb] : lengths) {
        for (bool negative : {false, true}) {
            SCOPED_TRACE(std::to_string(la) + " by " + std::to_string(lb) + " digits" +
                         (negative ? ", one factor negative" : ""));
            const BigInteger a(RandomDigits(rng, la, 10));
            // The factors never are zero, because their texts start with a digit from 1 to 9. The
            // divisions below are therefore defined, and the product is negative exactly when b
            // is.
            const BigInteger b((negative ? "-" : "") + RandomDigits(rng, lb, 10));
            const BigInteger product = a * b;
            EXPECT_EQ(product / b, a);
            EXPECT_TRUE((product % b).IsZero());
            EXPECT_EQ(product, b * a);
            // Checks the product without any division: (a + 1) * b must exceed a * b by exactly b.
            EXPECT_EQ((a + BigInteger(1)) * b, product + b);
            EXPECT_EQ(product.IsNegative(), negative);
        }
    }
}

TEST(BigInteger, DividesTowardZeroWithTheRemainderOfTheDividendsSign) {
    // 7 / -2 is -3.5 and is cut to -3. Below, -7 is 2 * -3 with -1 left over.
    EXPECT_EQ(BigInteger(7) / BigInteger(-2), BigInteger(-3));
    EXPECT_EQ(BigInteger(-7) % BigInteger(2), BigInteger(-1));
    // The dividend is smaller in magnitude than the divisor, so the quotient is 0 and the dividend
    // itself remains, whatever the sign of the divisor.
    EXPECT_EQ(BigInteger(-3) % BigInteger(5), BigInteger(-3));
    EXPECT_EQ(BigInteger(3) % BigInteger(-5), BigInteger(3));
    BigInteger million("1000000");
    EXPECT_EQ(BigInteger(1234567) / million, BigInteger(1));
    EXPECT_EQ(BigInteger(1234567) % million, BigInteger(234567));
}

TEST(BigInteger, ADivisionByZeroIsAnError) {
    // Zero is among the dividends: 0 / 0 is an error as well and does not give 0.
    for (const BigInteger& dividend :
         {BigInteger(0), BigInteger(7), BigInteger("-123456789012345678901234567890")}) {
        EXPECT_THROW(dividend / BigInteger(0), engine::DivideByZeroException);
        // "-0" parses to plain zero, so it must be refused as a divisor too.
        EXPECT_THROW(dividend % BigInteger("-0"), engine::DivideByZeroException);
    }
}

TEST(BigInteger, OrdersNegativeValuesBySignedValue) {
    // Must stay strictly ascending, since the loops take the order of the indexes as the order of
    // the values. The list runs from -2^65 to 2^65 and has neighbours on both sides of the digit
    // limits, such as -2^32 and -2^32 + 1.
    const std::vector<BigInteger> ascending{BigInteger("-36893488147419103232"),
                                            BigInteger(INT64_MIN),
                                            BigInteger(-4294967296LL),
                                            BigInteger(-4294967295LL),
                                            BigInteger(-2),
                                            BigInteger(-1),
                                            BigInteger(0),
                                            BigInteger(1),
                                            BigInteger(UINT64_MAX),
                                            BigInteger("36893488147419103232")};
    for (size_t i = 0; i < ascending.size(); ++i) {
        for (size_t j = 0; j < ascending.size(); ++j) {
            SCOPED_TRACE(ascending[i].ToString() + " vs " + ascending[j].ToString());
            // Compare returns exactly -1, 0 or 1, not just any value of the right sign.
            EXPECT_EQ(BigInteger::Compare(ascending[i], ascending[j]), i < j ? -1 : i > j ? 1 : 0);
            EXPECT_EQ(ascending[i] < ascending[j], i < j);
            EXPECT_EQ(ascending[i] >= ascending[j], i >= j);
            EXPECT_EQ(ascending[i].CompareTo(ascending[j]) == 0, ascending[i] == ascending[j]);
        }
    }
}

TEST(BigInteger, EqualValuesAreEqualHoweverTheyWereMade) {
    // Reaches -1 by parsing, subtraction, complement and a shift: -2^32 >> 32 is -1. Leftover sign
    // digits from any of these routes must not influence equality or the hash, or equal numbers
    // would be lost in hashed containers.
    const std::vector<BigInteger> minusOne{BigInteger(-1),
                                           BigInteger("-1"),
                                           BigInteger(0) - BigInteger(1),
                                           ~BigInteger(0),
                                           BigInteger(-4294967296LL) >> 32,
                                           BigInteger(UINT64_MAX) - BigInteger(UINT64_MAX) - BigInteger(1)};
    for (const BigInteger& v : minusOne) {
        SCOPED_TRACE(v.ToHexString());
        EXPECT_TRUE(v.Equals(&minusOne[0]));
        EXPECT_EQ(v.GetHashCode(), minusOne[0].GetHashCode());
        EXPECT_EQ(std::hash<BigInteger>{}(v), std::hash<BigInteger>{}(minusOne[0]));
    }
    // Equals takes a pointer, and null is simply unequal to everything.
    EXPECT_FALSE(minusOne[0].Equals(nullptr));
    EXPECT_TRUE(minusOne[0].Equals(&minusOne[0]));
    EXPECT_FALSE(BigInteger(1) == BigInteger(-1));
    EXPECT_FALSE(BigInteger(-1) == BigInteger(UINT64_MAX))
        << "the same significant digits, not the same sign";
    EXPECT_TRUE(BigInteger() == BigInteger(0) - BigInteger(0));
}

TEST(BigInteger, HexTextShowsTheTwosComplementDigits) {
    BigInteger twoTo32(4294967296LL);
    // 2^32 + 1 has two 32-bit digits, 1 and 1. The lower one must be padded to eight places, or
    // the text would read "11".
    EXPECT_EQ((twoTo32 + BigInteger(1)).ToHexString(), "100000001");
    EXPECT_EQ(BigInteger(0).ToHexString(), "0");
    EXPECT_EQ(BigInteger(255).ToHexString(), "FF");
    // -2^32 is a zero digit below one digit of all ones, and that sign digit is printed in full.
    // This text is upper case and has no minus sign, unlike ToString(16).
    EXPECT_EQ(twoTo32.Negate().ToHexString(), "FFFFFFFF00000000");
}

TEST(BigInteger, ConvertsToFixedWidthIntegersOrFailsWithOverflow) {
    // One above the largest int32, so it overflows there, yet it fits uint32, and its negation is
    // exactly the smallest int32.
    const BigInteger twoTo31(2147483648LL);
    EXPECT_THROW(BigInteger::ToInt32(twoTo31), engine::OverflowException);
    EXPECT_EQ(BigInteger::ToInt32(twoTo31.Negate()), INT32_MIN);
    EXPECT_EQ(BigInteger::ToUInt32(twoTo31), 2147483648u);
    EXPECT_EQ(BigInteger::ToInt64(BigInteger(-1)), -1);
    // A negative value is refused for unsigned targets and never wrapped to a large number.
    EXPECT_THROW(BigInteger::ToUInt32(BigInteger(-1)), engine::OverflowException);
    EXPECT_EQ(BigInteger::ToInt16(BigInteger(-32768)), -32768);
    EXPECT_THROW(BigInteger::ToInt16(BigInteger(32768)), engine::OverflowException);
    EXPECT_EQ(BigInteger::ToUInt16(BigInteger(65535)), 65535);
    EXPECT_EQ(BigInteger::ToUInt64(BigInteger(UINT64_MAX)), UINT64_MAX);
    // 2^64 needs one bit more than the target has.
    EXPECT_THROW(BigInteger::ToUInt64(BigInteger(UINT64_MAX) + BigInteger(1)), engine::OverflowException);
    EXPECT_EQ(BigInteger::ToInt64(BigInteger(INT64_MIN)), INT64_MIN);
}

TEST(BigInteger, ReadsBytesAsAnUnsignedBigEndianNumber) {
    const std::vector<uint8_t> bytes{0xFF, 0x01, 0x02, 0x03, 0x04};
    EXPECT_EQ(BigInteger(bytes).ToString(16), "ff01020304");
    // With two arguments the second is a length counted from the start; with three, the offset
    // comes first and the length second.
    EXPECT_EQ(BigInteger(bytes, 1).ToString(16), "ff");
    EXPECT_EQ(BigInteger(bytes, 1, 4).ToString(16), "1020304");
    // The top bit of the first byte is set, but bytes carry no sign, so the result is 2^31 and not
    // a negative number.
    EXPECT_EQ(BigInteger(std::vector<uint8_t>{0x80, 0, 0, 0}).ToString(16), "80000000");
    EXPECT_EQ(BigInteger(std::vector<uint8_t>{}), BigInteger(0));
    // An offset equal to the size is allowed as long as nothing is read from there.
    EXPECT_EQ(BigInteger(bytes, 5, 0), BigInteger(0));

    auto failure = [&](int offset, int length) -> std::string {
        try {
            BigInteger(bytes, offset, length);
        } catch (const engine::ArgumentOutOfRangeException& e) {
            return e.what();
        }
        return "none";
    };
    // The array has five bytes. Offset 6 lies beyond the end and names the offset, and so does a
    // length of 6 from offset 0. With 2 + 4 = 6 both values fit alone but not together, and the
    // length is named.
    EXPECT_NE(failure(6, 0).find("'offset'"), std::string::npos);
    EXPECT_NE(failure(0, 6).find("'offset'"), std::string::npos);
    EXPECT_NE(failure(2, 4).find("'length'"), std::string::npos);
    EXPECT_NE(failure(-1, 1).find("'offset'"), std::string::npos);
    EXPECT_NE(failure(0, -1).find("'length'"), std::string::npos);
}

TEST(BigInteger, ComesFromEveryIntegerTypeAtItsLimits) {
    EXPECT_EQ(BigInteger(INT64_MIN).ToString(), "-9223372036854775808");
    EXPECT_EQ(BigInteger(INT64_MAX).ToString(), "9223372036854775807");
    EXPECT_EQ(BigInteger(UINT64_MAX).ToString(), "18446744073709551615");
    EXPECT_EQ(BigInteger(UINT32_MAX).ToString(), "4294967295");
    EXPECT_EQ(BigInteger(INT32_MIN).ToString(), "-2147483648");
    EXPECT_EQ(BigInteger(static_cast<int16_t>(-7)).ToString(), "-7");
    // 2^63 does not fit int64, so taking the absolute value must not pass through that type.
    EXPECT_EQ(BigInteger::Abs(BigInteger(INT64_MIN)).ToString(), "9223372036854775808");
    EXPECT_EQ(BigInteger::Abs(BigInteger(5)), BigInteger(5));
}

TEST(BigInteger, StepsAcrossDigitBoundaries) {
    BigInteger v(UINT32_MAX);
    // The only digit is all ones, so the carry has to open a second digit; the decrement below
    // borrows it back.
    ++v;
    EXPECT_EQ(v.ToString(), "4294967296");
    // The postfix form returns the old value and must leave that copy untouched by the change.
    BigInteger before = v--;
    EXPECT_EQ(before.ToString(), "4294967296");
    EXPECT_EQ(v.ToString(), "4294967295");
    BigInteger n(-4294967296LL);
    --n;
    EXPECT_EQ(n.ToString(), "-4294967297");
    EXPECT_EQ(BigInteger::Increment(BigInteger(-1)), BigInteger(0));
    EXPECT_EQ(BigInteger::Decrement(BigInteger(0)), BigInteger(-1));
    // Step by step: 5, then -3, then 12, then 2 after cutting 12 / 5, and finally 2 % 2 = 0.
    BigInteger sum(0);
    sum += BigInteger(5);
    sum -= BigInteger(8);
    sum *= BigInteger(-4);
    sum /= BigInteger(5);
    sum %= BigInteger(2);
    EXPECT_EQ(sum, BigInteger(0)) << "((0 + 5 - 8) * -4 / 5) % 2";
}

TEST(BigInteger, ANegativeShiftCountShiftsTheOtherWay) {
    // A negative value, so the right shifts on both sides also have to carry the sign.
    const BigInteger v("-123456789012345678901234567890");
    EXPECT_EQ(v << -7, v >> 7);
    EXPECT_EQ(v >> -7, v << 7);
    EXPECT_EQ(v << 0, v);
    // INT32_MIN has no positive counterpart in 32 bits, so the count cannot simply be negated as
    // an int. Shifting 1 right by 2^31 places leaves 0.
    EXPECT_EQ(BigInteger(1) << INT32_MIN, BigInteger(0));
}

TEST(DigitsArray, ReadsTheSignExtensionBeyondItsDigitsAndRefusesWritesOutside) {
    using Velorn::DigitsArray;
    // Digits are stored least significant first, in two's complement: 5 below all ones stands for
    // 5 - 2^32 = -4294967291. The third digit only repeats the sign.
    DigitsArray negative(std::vector<uint32_t>{5, DigitsArray::AllBits, DigitsArray::AllBits});
    EXPECT_TRUE(negative.IsNegative());
    EXPECT_EQ(negative.DataUsed(), 2) << "one sign digit is kept";
    EXPECT_EQ(negative[0], 5u);
    // Reading far past the three stored digits returns the sign digit, as if the number went on
    // without end; writing there throws instead.
    EXPECT_EQ(negative[9], DigitsArray::AllBits);
    EXPECT_THROW(negative.Set(3, 1), engine::IndexOutOfRangeException);
    EXPECT_THROW(negative.Set(-1, 1), engine::IndexOutOfRangeException);
    // Index 2 is still writable although only two digits count as used: the limit for writes is
    // the size of the store.
    negative.Set(2, 0);
    negative.Set(1, 0);
    // Follows the writes so that the used count and the sign are taken from the new digits. Only
    // the 5 is left, and reads beyond it now give 0.
    negative.ResetDataUsed();
    EXPECT_FALSE(negative.IsNegative());
    EXPECT_EQ(negative.DataUsed(), 1);
    EXPECT_EQ(negative[9], 0u);
    EXPECT_TRUE(DigitsArray(std::vector<uint32_t>{0, 0, 0}).IsZero());
}

TEST(BigIntHelper, GroupsDigitsByTheOffset) {
    using Velorn::BigIntHelper;
    // Groups are counted from the right, so the first one may be shorter: seven digits by 3 split
    // into 1, 3 and 3.
    EXPECT_EQ(BigIntHelper::Convert2CurrencyFormat("1234567", 3), "1,234,567");
    EXPECT_EQ(BigIntHelper::Convert2CurrencyFormat("1234", 3), "1,234");
    // Exactly one full group gets no comma in front of it.
    EXPECT_EQ(BigIntHelper::Convert2CurrencyFormat("123", 3), "123");
    // An offset of 0 means no grouping, and the text comes back as it is.
    EXPECT_EQ(BigIntHelper::Convert2CurrencyFormat("1234567", 0), "1234567");
    EXPECT_EQ(BigIntHelper::Convert2CurrencyFormat("1234", 1), "1,2,34");
    EXPECT_EQ(BigIntHelper::Convert2CurrencyFormat("", 3), "");
}
