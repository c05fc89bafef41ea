/*
 * Pins down the results of the Helper functions, mostly with tables of inputs and expected values:
 * text to numbers, lists, colours and vectors, then formatting, paths, angles, argument lists and
 * object trees. Conversions are checked as much for their fallback on bad input as for good input,
 * since many return a default instead of throwing. Tests that touch the log, the clock or the
 * scene run on the HelperTest fixture, the others stand alone.
 */
#include "framework/core/extensions/helper.h"

#include <cmath>

#include "engine/core/date_time.h"
#include "engine/core/game_object.h"
#include "support/world_fixture.h"

using Velorn::Helper;

namespace {

// A separate suite name is needed because googletest does not let TEST and TEST_F share one suite.
class HelperTest : public testing_support::WorldTest {};

// A comma after a digit is skipped as a group separator wherever it stands, so "1,5" is 15 and not
// 1.5. Brackets or a trailing minus make the number negative. Text that does not parse as a whole
// gives 0, as does an exponent too large for the type, so a caller cannot tell "abc" from a real
// zero.
TEST(Helper, String2FloatReadsEveryInvariantNumberStyle) {
    struct Case {
        const char* text;
        float expected;
    } cases[] = {
        {"1.5", 1.5f},
        {"1,5", 15.0f},
        {"1,000.5", 1000.5f},
        {"1.5E2", 150.0f},
        {"1.5e-1", 0.15f},
        {"  -2.25 ", -2.25f},
        {"2.25-", -2.25f},
        {"(3)", -3.0f},
        {"+.5", 0.5f},
        {"5.", 5.0f},
        {"\xC2\xA4"
         "4",
         4.0f},
        {"abc", 0.0f},
        {"", 0.0f},
        {",5", 0.0f},
        {"1.2.3", 0.0f},
        {"- 5", 0.0f},
        {"(3", 0.0f},
        {"1e", 0.0f},
        {"1e400", 0.0f},
        {"1e-400", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FLOAT_EQ(Helper::String2Float(c.text), c.expected);
    }
    // NaN compares unequal to itself, so it cannot be a row of the table.
    EXPECT_TRUE(std::isnan(Helper::String2Float("NaN")));
    EXPECT_DOUBLE_EQ(Helper::String2Double("0.1"), 0.1);
}

// Stricter than the float reader: separators, decimals and trailing signs all give 0. A value past
// the range also gives 0 instead of wrapping, as 2147483648 shows. The smallest int is written as
// -2147483647 - 1 because 2147483648 does not fit an int literal.
TEST(Helper, String2IntTakesBlanksAndOneLeadingSignOnly) {
    struct Case {
        const char* text;
        int expected;
    } cases[] = {
        {"42", 42},
        {" -7 ", -7},
        {"+3", 3},
        {"1,000", 0},
        {"1.0", 0},
        {"", 0},
        {"2147483647", 2147483647},
        {"2147483648", 0},
        {"-2147483648", -2147483647 - 1},
        {"--1", 0},
        {"7-", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Helper::String2Int(c.text), c.expected);
    }
    EXPECT_EQ(Helper::String2Int64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(Helper::String2Int64("9223372036854775808"), 0);
}

TEST(Helper, String2BoolIsTrueForPositiveIntegersAndTheWordTrue) {
    for (const char* t : {"1", "2", "True", " true ", "TRUE"}) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(Helper::String2Bool(t));
    }
    // The last entry is positive but too large for an int, so it counts as false.
    for (const char* t : {"0", "-1", "yes", "", "false", "99999999999"}) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(Helper::String2Bool(t));
    }
}

// Only the empty text, "-1" and three spellings of null are refused. The match is exact, with no
// trimming or general case folding, so "nULL" and " null" pass.
TEST(Helper, ConfigStringValidity) {
    for (const char* t : {"", "-1", "null", "Null", "NULL"})
        EXPECT_FALSE(Helper::IsConfigStringValid(t)) << t;
    for (const char* t : {"0", "nULL", " null", "x"})
        EXPECT_TRUE(Helper::IsConfigStringValid(t)) << t;
}

TEST(Helper, ListParsersSplitOnTheFirstSplitterCharacterAndKeepEmptyPieces) {
    // Four pieces give four entries: the empty piece and "x" both become 0, which keeps later
    // values at their index.
    EXPECT_EQ(Helper::String2ListInt("1,,x,3", ","), (std::vector<int>{1, 0, 0, 3}));
    EXPECT_EQ(Helper::String2ListString("a;b", ";,"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Helper::String2ListString("a,", ","), (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(Helper::String2ListInt("", ",").empty());
    // An empty splitter gives an empty list here, whereas String2IntArray throws on it.
    EXPECT_TRUE(Helper::String2ListInt("1,2", "").empty());
    EXPECT_EQ(Helper::String2ListBool("1|0|true", "|"), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(Helper::String2IntArray("4;x", ";"), (std::vector<int>{4, 0}));
    EXPECT_THROW(Helper::String2IntArray("4", ""), engine::ArgumentException);
}

// A piece counts only with exactly one equals sign, so "b" and "c=2=3" are both dropped.
TEST(Helper, GetUrlParmDictSkipsMalformedPiecesAndKeepsTheFirstOfARepeatedName) {
    auto dict = Helper::GetUrlParmDict("a=1&b&c=2=3&d=4");
    EXPECT_EQ(dict.size(), 2u);
    EXPECT_EQ(dict["a"], "1");
    EXPECT_EQ(dict["d"], "4");
    auto repeated = Helper::GetUrlParmDict("a=1&b=2&a=3");
    EXPECT_EQ(repeated["a"], "1");
    EXPECT_EQ(repeated["b"], "2");
}

TEST_F(HelperTest, String2ColorHexReadsPairsAndRejectsANonHexPairWithAnError) {
    engine::Color c = Helper::String2ColorHex("FF000080");
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.0f);
    EXPECT_FLOAT_EQ(c.a, 128.0f / 255.0f);
    // Digits are taken two at a time and a lone last digit stands for itself: "FF8" is red 255 and
    // green 8. Missing blue becomes 0 and missing alpha becomes 1.
    EXPECT_EQ(Helper::String2ColorHex("FF8"), engine::Color(1.0f, 8.0f / 255.0f, 0.0f, 1.0f));
    // The log must still be empty here, so that the single line counted below can only come from
    // the "#" text, whose first pair "#F" is not hex.
    EXPECT_TRUE(log().lines().empty());
    EXPECT_EQ(Helper::String2ColorHex("#FF000080"), engine::Color::white());
    ASSERT_EQ(log().lines().size(), 1u);
    EXPECT_EQ(log().lines()[0].type, engine::LogType::Exception);
    // Here the channels are decimal numbers from 0 to 255; the missing ones default as in the hex
    // form.
    EXPECT_EQ(Helper::String2Color("255,0", ','), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(Helper::String2Color("", ','), engine::Color::white());
}

TEST(Helper, VectorsFromText) {
    EXPECT_EQ(Helper::String2Vector2("1.5,2"), engine::Vector2(1.5f, 2));
    // A missing component becomes 0.
    EXPECT_EQ(Helper::String2Vector2("3"), engine::Vector2(3, 0));
    EXPECT_EQ(Helper::String2Vector3("1;2;3", ';'), engine::Vector3(1, 2, 3));
    EXPECT_EQ(Helper::String2Vector3(""), engine::Vector3::zero());
}

TEST_F(HelperTest, SafeFormatFillsArgumentsAndLeavesMissingOnesInPlace) {
    // The string form splits its second parameter at ';' to get the arguments.
    EXPECT_EQ(Helper::SafeFormat("{0} of {1}", "3;5"), "3 of 5");
    EXPECT_EQ(Helper::SafeFormat("{0} and {1}", engine::ObjectArray{1}), "1 and {1}");
    EXPECT_EQ(Helper::SafeFormat("{oops", engine::ObjectArray{}), "{oops");
}

TEST(Helper, FormatAmountAndCounts) {
    // Amounts below 10000 are written in full. From there on the thousands are cut and not
    // rounded, so 15999 is 15K.
    EXPECT_EQ(Helper::FormatAmount(9999), "9999");
    EXPECT_EQ(Helper::FormatAmount(10000), "10K");
    EXPECT_EQ(Helper::FormatAmount(10001), "10K");
    EXPECT_EQ(Helper::FormatAmount(15999), "15K");
    EXPECT_EQ(Helper::FormatAmount(123456), "123K");
    EXPECT_EQ(Helper::ListInt2String({1, 22, 3}, '#'), "1#22#3");
    EXPECT_EQ(Helper::ListInt2String({}, '#'), "");
    // Counts neither bytes nor code points: the two ASCII letters count one each, the next two
    // characters two each and the emoji four. That makes 10, though the text has 11 bytes.
    EXPECT_EQ(Helper::GetCharacterCount("ab\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"), 2 + 2 + 2 + 4);
}

TEST(Helper, PathCutting) {
    // Both slash kinds separate folders, and only the last dot starts the extension. A name
    // without a dot gives an empty text.
    EXPECT_EQ(Helper::GetFileNameFromPath("a/b\\icon.big.png"), "icon.big");
    EXPECT_EQ(Helper::GetFileNameFromPath("a/b/noext"), "");
    EXPECT_EQ(Helper::GetDirFromPath("a\\b\\c.txt"), "a/b");
    EXPECT_THROW(Helper::GetDirFromPath("c.txt"), engine::ArgumentException);
    EXPECT_EQ(Helper::BackDir("a/b/c", 2), "a");
    EXPECT_EQ(Helper::BackDir("a/b/c", 0), "a/b/c");
    // Going up two levels from a path of two parts leaves nothing, which throws.
    EXPECT_THROW(Helper::BackDir("a/b", 2), engine::ArgumentException);
}

TEST(Helper, AnglesAreBroughtIntoTheirRange) {
    EXPECT_FLOAT_EQ(Helper::AngleFit(190), -170);
    EXPECT_FLOAT_EQ(Helper::AngleFit(-190), 170);
    // The range is half open, from -180 up to but not including 180, so both ends give -180.
    // AngleFit2 uses 0 up to 360 in the same way.
    EXPECT_FLOAT_EQ(Helper::AngleFit(180), -180);
    EXPECT_FLOAT_EQ(Helper::AngleFit(-180), -180);
    EXPECT_FLOAT_EQ(Helper::AngleFit2(-30), 330);
    EXPECT_FLOAT_EQ(Helper::AngleFit2(720), 0);
    // The target is moved by a full turn so that the path is the short one: from 350 to 370 is 20
    // degrees forward, where 350 to 10 would swing back 340.
    engine::Vector3 dest = Helper::GetSmoothEulerDest({0, 350, 0}, {0, 10, 0});
    EXPECT_FLOAT_EQ(dest.y, 370);
    // Height is ignored: the x and z differences of 3 and 4 give 5, although y differs by 10.
    EXPECT_FLOAT_EQ(Helper::Distance2D({0, 5, 0}, {3, -5, 4}), 5);
    EXPECT_TRUE(Helper::IsDistanceLonger({0, 0, 0}, {2, 0, 0}, 1.9f));
    EXPECT_FALSE(Helper::IsDistanceLonger({0, 0, 0}, {2, 0, 0}, 2.0f));
}

TEST(Helper, ArgumentAccessorsAnswerDefaultsForOtherTypes) {
    // One value of each kind, ending with an empty one. The int accessor takes an int or parses a
    // string; a bool, an empty value or an index past the end gives 0. The float accessor does not
    // convert the double at index 5.
    engine::ObjectArray args{5, std::string("12"), std::string("x"), true, 2.5f, 2.5, std::any()};
    EXPECT_EQ(Helper::QueryIntArgs(args, 0), 5);
    EXPECT_EQ(Helper::QueryIntArgs(args, 1), 12);
    EXPECT_EQ(Helper::QueryIntArgs(args, 2), 0);
    EXPECT_EQ(Helper::QueryIntArgs(args, 3), 0);
    EXPECT_EQ(Helper::QueryIntArgs(args, 6), 0);
    EXPECT_EQ(Helper::QueryIntArgs(args, 99), 0);
    EXPECT_TRUE(Helper::QueryBoolArgs(args, 3));
    EXPECT_FALSE(Helper::QueryBoolArgs(args, 0));
    EXPECT_FLOAT_EQ(Helper::QueryFloatArgs(args, 4), 2.5f);
    EXPECT_FLOAT_EQ(Helper::QueryFloatArgs(args, 5), 0.0f);
    // The second parameter is how many leading entries to drop: seven minus five leaves two.
    EXPECT_EQ(Helper::NewArgList(args, 5).size(), 2u);
    EXPECT_TRUE(Helper::NewStringList({"a"}, 1).empty());
    EXPECT_EQ(Helper::MergerArray<int>({1}, {2, 3}), (std::vector<int>{1, 2, 3}));
}

TEST(Helper, CallTexts) {
    EXPECT_EQ(Helper::GetFuncName("Move (1, 2)"), "Move");
    EXPECT_EQ(Helper::GetFuncParams("Move( 1 , 2 )"), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(Helper::GetFuncParams("Move()").empty());
    EXPECT_TRUE(Helper::GetFuncParams("Move").empty());
    // The part from "_#" up to the extension is cut out; a name without that mark gives an empty
    // text.
    EXPECT_EQ(Helper::GetClassName("Bag_#2.png"), "Bag.png");
    EXPECT_EQ(Helper::GetClassName("Bag_#2"), "Bag");
    EXPECT_EQ(Helper::GetClassName("Bag.png"), "");
}

TEST_F(HelperTest, GetCurrentTimeSecondCountsFromTheYearOne) {
    // Fixing the clock lets the expected value be worked out from the same date.
    engine::WallClock::UseVirtualClock(engine::DateTime(2024, 1, 2, 3, 4, 5, 0, engine::DateTimeKind::Utc));
    EXPECT_EQ(Helper::GetCurrentTimeSecond(),
              engine::DateTime(2024, 1, 2, 3, 4, 5).Ticks() / engine::TimeSpan::TicksPerSecond);
}

TEST_F(HelperTest, HierarchyHelpers) {
    auto* root = engine::GameObject::Create("root");
    auto* a = engine::GameObject::Create("a", root);
    auto* b = engine::GameObject::Create("target", a);
    auto* c = engine::GameObject::Create("target", root);
    c->SetActive(false);
    // The search goes depth first: b, nested under a, is found before c, a direct child of the
    // root. The list form keeps that order and includes the inactive c.
    EXPECT_EQ(Helper::FindChildRecursively(root->transform(), "target"), b->transform());
    auto all = Helper::FindChildrenRecursively(root->transform(), "target");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1], c->transform());
    EXPECT_TRUE(Helper::IsMyChild(root->transform(), b->transform()));
    // Any depth below counts as a child, but an object is not its own child.
    EXPECT_FALSE(Helper::IsMyChild(b->transform(), b->transform()));

    root->layer = 3;
    a->layer = 3;
    b->layer = 7;
    // Only objects now on layer 3 move to 5, so b stays on 7. SetLayerRecursively below has no
    // such filter.
    Helper::SwitchLayerRecursively(root->transform(), 5, 3);
    EXPECT_EQ(root->layer, 5);
    EXPECT_EQ(a->layer, 5);
    EXPECT_EQ(b->layer, 7);
    Helper::SetLayerRecursively(root->transform(), 1);
    EXPECT_EQ(c->layer, 1);

    // A position other than zero is set first, to show that the new parent resets it.
    b->transform()->localPosition({1, 2, 3});
    Helper::SetParent(b, root);
    EXPECT_EQ(b->parent(), root);
    EXPECT_EQ(b->transform()->localPosition(), engine::Vector3::zero());
}

}  // namespace
