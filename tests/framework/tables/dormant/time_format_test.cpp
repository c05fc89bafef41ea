/*
 * Checks the text that DateFormatHelper makes from second counts and day numbers, and how
 * TimeHelper reads stored tick strings and compares dates. Before a test runs, the fixture parses
 * a small language table, so the unit words in the expected strings come from its rows rather than
 * from the formatter. Tests that depend on the current time first pin the wall clock through Now,
 * which makes exact second counts and calendar days predictable.
 */
#include "engine/core/date_time.h"
#include "engine/core/exceptions.h"
#include "framework/tables/dormant/date_format_helper.h"
#include "framework/core/time/time_helper.h"
#include "framework/tables/td_language_table.h"
#include "support/world_fixture.h"

using namespace Velorn;
using engine::DateTime;

namespace {

class TimeFormatTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Three header lines come first; the loop then appends data rows of key, tab and text.
        std::string text = "ID\tT\ns\ts\nId\tValue\n";
        // Ten is X while One to Nine are plain digits, so an expected string such as X3 shows
        // exactly where the word for ten was placed. Minute and Min, like Second and Sec, have
        // different texts, which reveals the key a formatter looked up.
        for (auto [k, v] :
             std::initializer_list<std::pair<const char*, const char*>>{{"Day", "d"},
                                                                        {"Hours", "h"},
                                                                        {"Minute", "m"},
                                                                        {"Second", "s"},
                                                                        {"Min", "Min"},
                                                                        {"Sec", "Sec"},
                                                                        {"One", "1"},
                                                                        {"Two", "2"},
                                                                        {"Three", "3"},
                                                                        {"Four", "4"},
                                                                        {"Five", "5"},
                                                                        {"Six", "6"},
                                                                        {"Seven", "7"},
                                                                        {"Eight", "8"},
                                                                        {"Nine", "9"},
                                                                        {"Ten", "X"},
                                                                        {"UI_Summon_Today", "today"},
                                                                        {"UI_Summon_Tomorrow", "tomorrow"},
                                                                        {"UI_Summon_Days", "in {0} days"}})
            text += std::string(k) + "\t" + v + "\n";
        TDLanguageTable::Parse(text);
    }
    static void Now(int y, int mo, int d, int h = 12) {
        engine::WallClock::UseVirtualClock(DateTime(y, mo, d, h, 0, 0, 0, engine::DateTimeKind::Utc));
    }
};

TEST_F(TimeFormatTest, UnitFormsFollowTheLargestUnits) {
    struct Case {
        // For 3725 seconds, which is 1 h 2 min 5 s, one keeps the largest unit and drops the rest,
        // two keeps a pair of units, and remain runs from the largest unit down to seconds, zeros
        // included. 90000 is 25 hours, hence 1d1h; its timeTwo is 1:01 because days are not padded
        // while hours are.
        int64_t s;
        const char *one, *two, *timeTwo, *remain;
    } cases[] = {
        {5, "5s", "0m5s", "00:05", "5s"},        {125, "2m", "2m5s", "02:05", "2m5s"},
        {3725, "1h", "1h2m", "01:02", "1h2m5s"}, {90000, "1d", "1d1h", "1:01", "1d1h0m0s"},
        {3600, "1h", "1h0m", "01:00", "1h0m0s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(DateFormatHelper::FormatMaxUnitDayOutOne(c.s), c.one);
        EXPECT_EQ(DateFormatHelper::FormatMaxUnitDayOutTwo(c.s), c.two);
        EXPECT_EQ(DateFormatHelper::FormatUnitDayOutTwoEx(c.s), c.two);
        EXPECT_EQ(DateFormatHelper::FormatMaxUnitTimeOutTwo(c.s), c.timeTwo);
        EXPECT_EQ(DateFormatHelper::FormatRemainTime(c.s), c.remain);
    }
    // The first form colours each number and leaves the units outside the tags; the Ex form wraps
    // the whole string in one pair.
    EXPECT_EQ(DateFormatHelper::FormatColorMaxUnitDayOutTwo(125), "[a1ee3e]2[-]m[a1ee3e]5[-]s");
    EXPECT_EQ(DateFormatHelper::FormatColorMaxUnitDayOutTwoEx(125), "[a1ee3e]2m5s[-]");
}

TEST_F(TimeFormatTest, SecOutTwoExLeavesOutAZeroSecondUnit) {
    EXPECT_EQ(DateFormatHelper::FormatSecOutTwoEx(3725, true, false), "1H2M");
    // A zero in the smaller unit is dropped, so 3600 gives 1H and not 1H0M, but a zero in the
    // larger one stays: 5 gives 0M5S.
    EXPECT_EQ(DateFormatHelper::FormatSecOutTwoEx(3600, true, false), "1H");
    EXPECT_EQ(DateFormatHelper::FormatSecOutTwoEx(5, true, false), "0M5S");
    EXPECT_EQ(DateFormatHelper::FormatSecOutTwoEx(86400, true, true), "1d");
    // With the second argument false, the longer words of Min and Sec are used; the third argument
    // set to true lowers them.
    EXPECT_EQ(DateFormatHelper::FormatSecOutTwoEx(125, false, false), "2Min5Sec");
    EXPECT_EQ(DateFormatHelper::FormatSecOutTwoEx(125, false, true), "2min5sec");
}

TEST_F(TimeFormatTest, SecOutTwoExLowersTheUnitWordsOfEveryLanguage) {
    // This second Parse takes the place of the fixture's rows. The words are Cyrillic capitals, so
    // a lowering that handled ASCII letters alone would leave them unchanged and fail below.
    TDLanguageTable::Parse(
        "ID\tT\ns\ts\nId\tValue\n"
        "Day\t\u0414\u041D\nHours\t\u0427\nMin\t\u041C\u0418\u041D\nSec\t\u0421\u0415\u041A\n");
    EXPECT_EQ(DateFormatHelper::FormatSecOutTwoEx(125, false, true),
              "2\u043C\u0438\u043D5\u0441\u0435\u043A");
    EXPECT_EQ(DateFormatHelper::FormatSecOutTwoEx(90000, false, true), "1\u0434\u043D1\u0447");
    EXPECT_EQ(DateFormatHelper::FormatSecOutTwoEx(125, false, false),
              "2\u041C\u0418\u041D5\u0421\u0415\u041A");
}

TEST_F(TimeFormatTest, FormatTimeShowsHoursWhenThereAreAnyOrWhenAsked) {
    // Without the flag, hours appear once there is at least one; with it, they are shown even as
    // 00.
    EXPECT_EQ(DateFormatHelper::FormatTime(125, false), "02:05");
    EXPECT_EQ(DateFormatHelper::FormatTime(3725, false), "01:02:05");
    EXPECT_EQ(DateFormatHelper::FormatTime(5, true), "00:00:05");
}

TEST_F(TimeFormatTest, DayNumbersInWords) {
    // Numbers outside 1 to 10 have no word and give an empty string.
    EXPECT_EQ(DateFormatHelper::FormatCaseOneToTen(0), "");
    EXPECT_EQ(DateFormatHelper::FormatCaseOneToTen(11), "");
    EXPECT_EQ(DateFormatHelper::FormatCaseOneToTen(7), "7");
    EXPECT_EQ(DateFormatHelper::FormatCaseDayNum(10), "X");
    // Between 11 and 19 the leading one is left out (13 is X3), and a round ten has no trailing
    // zero (20 is 2X). 34 is written as its two digits without the word for ten.
    EXPECT_EQ(DateFormatHelper::FormatCaseDayNum(13), "X3");
    EXPECT_EQ(DateFormatHelper::FormatCaseDayNum(20), "2X");
    EXPECT_EQ(DateFormatHelper::FormatCaseDayNum(34), "34");
    EXPECT_EQ(DateFormatHelper::FormatDateDayNum(1), "today");
    EXPECT_EQ(DateFormatHelper::FormatDateDayNum(2), "tomorrow");
    // Day 1 is today, so the number put into the pattern is one less than the argument: 12 becomes
    // 11, written X1.
    EXPECT_EQ(DateFormatHelper::FormatDateDayNum(12), "in X1 days");
}

TEST_F(TimeFormatTest, PassSecondCountsWholeSecondsSinceAStoredInstant) {
    Now(2024, 5, 10);
    // No stored instant counts as the longest possible time ago, the maximum of int.
    EXPECT_EQ(TimeHelper::PassSecond(""), 2147483647);
    // The extra half second shows that the fraction is dropped: 90.5 gives 90.
    int64_t past =
        engine::WallClock::Now().Ticks() - static_cast<int64_t>(90.5 * engine::TimeSpan::TicksPerSecond);
    EXPECT_EQ(TimeHelper::PassSecond(std::to_string(past)), 90);
    int64_t future = engine::WallClock::Now().Ticks() + 5 * engine::TimeSpan::TicksPerSecond;
    EXPECT_EQ(TimeHelper::PassSecond(std::to_string(future)), -5);
    EXPECT_THROW(TimeHelper::PassSecond("soon"), engine::FormatException);
    EXPECT_EQ(TimeHelper::TicksToDateTime(""), DateTime::MinValue());
    EXPECT_EQ(TimeHelper::TicksToDateTime(std::to_string(past)).Ticks(), past);
}

TEST_F(TimeFormatTest, StoredTickCountsOutsideTheCalendarAreRefused) {
    Now(2024, 5, 10);
    // This is the last tick of the calendar; the first value in the loop below is one higher and
    // is refused.
    EXPECT_EQ(TimeHelper::TicksToDateTime("3155378975999999999"), DateTime::MaxValue());
    for (const char* ticks : {"3155378976000000000", "9223372036854775807", "-1", "-9223372036854775808"}) {
        SCOPED_TRACE(ticks);
        EXPECT_THROW(TimeHelper::TicksToDateTime(ticks), engine::ArgumentOutOfRangeException);
        EXPECT_THROW(TimeHelper::PassSecond(ticks), engine::ArgumentOutOfRangeException);
    }
    // More than 68 years either way is held at the ends of int's range.
    EXPECT_EQ(TimeHelper::PassSecond("0"), 2147483647);
    // The lowest int is spelled as a subtraction because 2147483648 does not fit in an int
    // literal.
    EXPECT_EQ(TimeHelper::PassSecond("3155378975999999999"), -2147483647 - 1);
}

TEST_F(TimeFormatTest, TodayAndYesterdayCompareWholeDates) {
    // The day after 29 February of a leap year, so yesterday lies in another month and has a
    // larger day number.
    Now(2024, 3, 1);
    DateTime now = engine::WallClock::Now();
    EXPECT_TRUE(TimeHelper::IsToday(now.Date().AddHours(23)));
    // The same day of the month one month earlier is another day.
    EXPECT_FALSE(TimeHelper::IsToday(DateTime(2024, 2, 1, 8, 0, 0)));
    EXPECT_TRUE(TimeHelper::IsYesterday(DateTime(2024, 2, 29, 23, 59, 0)));
    EXPECT_FALSE(TimeHelper::IsYesterday(DateTime(2024, 2, 28, 10, 0, 0)));
    // Same day number as yesterday but in January, which a comparison of day numbers alone would
    // accept.
    EXPECT_FALSE(TimeHelper::IsYesterday(DateTime(2024, 1, 29, 10, 0, 0)));
    // Past time is now minus the instant, surplus time the reverse, so an instant ten seconds ago
    // gives about 10 and -10.
    EXPECT_GT(TimeHelper::GetPastTime(now.AddSeconds(-10)).TotalSeconds(), 9.9);
    EXPECT_LT(TimeHelper::GetSurplusTime(now.AddSeconds(-10)).TotalSeconds(), -9.9);
}

}  // namespace
