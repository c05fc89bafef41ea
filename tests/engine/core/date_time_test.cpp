/*
 * Checks DateTime's calendar fields, its range limits and its month and second arithmetic, then
 * the virtual wall clock that turns stepped frame time into dates. The calendar tests need no
 * world; the clock test does, because stepping the world moves the clock on.
 */
#include "engine/core/date_time.h"

#include <cmath>
#include <cstdint>

#include "engine/core/exceptions.h"
#include "engine/core/time.h"
#include "support/world_fixture.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using testing_support::WorldTest;

TEST(DateTime, CalendarFieldsRoundTrip) {
    // doy counts from 1 and dow from Sunday as 0. For 29 February 2000 that is 31 + 29 = 60 and
    // Tuesday, 2.
    struct Case {
        int y, m, d, doy, dow;
    } cases[] = {{1, 1, 1, 1, 1},
                 {2000, 2, 29, 60, 2},
                 {2024, 12, 31, 366, 2},
                 {2026, 12, 26, 360, 6},
                 {1970, 1, 1, 1, 4}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.y);
        DateTime t(c.y, c.m, c.d, 13, 14, 15, 16);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.m);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.DayOfYear(), c.doy);
        EXPECT_EQ(static_cast<int>(t.DayOfWeek()), c.dow);
        EXPECT_EQ(t.Hour(), 13);
        EXPECT_EQ(t.Minute(), 14);
        EXPECT_EQ(t.Second(), 15);
        EXPECT_EQ(t.Millisecond(), 16);
    }
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
}

TEST(DateTime, InvalidDatesThrow) {
    EXPECT_THROW(DateTime(2023, 2, 29), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 13, 1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue().AddDays(1), engine::ArgumentOutOfRangeException);
}

TEST(DateTime, AMoveOrATickCountOutsideTheCalendarThrowsInsteadOfWrapping) {
    const DateTime last = DateTime::MaxValue();
    // MaxTicks plus INT64_MAX does not fit in 64 bits, so the range has to be checked without
    // relying on the finished sum.
    EXPECT_THROW(last.AddTicks(INT64_MAX), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue().AddTicks(INT64_MIN), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(last.AddTicks(1), engine::ArgumentOutOfRangeException);
    EXPECT_EQ(last.AddTicks(-1).Ticks(), DateTime::MaxTicks - 1);
    // NaN compares false with both limits, so a plain test for too low or too high would let it
    // through.
    EXPECT_THROW(DateTime::MinValue().AddMilliseconds(std::nan("")), engine::ArgumentOutOfRangeException);
    EXPECT_EQ(DateTime::FromTicks(DateTime::MaxTicks), last);
    EXPECT_EQ(DateTime::FromTicks(0), DateTime::MinValue());
    // The first two values lie one tick outside either end; the others are the extremes of the
    // type.
    for (int64_t ticks : {int64_t{-1}, DateTime::MaxTicks + 1, INT64_MAX, INT64_MIN}) {
        SCOPED_TRACE(ticks);
        EXPECT_THROW(DateTime::FromTicks(ticks), engine::ArgumentOutOfRangeException);
    }
}

TEST(DateTime, MonthArithmeticClampsTheDay) {
    DateTime t(2024, 1, 31);
    // February 2024 has 29 days and November 30, so the 31st is cut to the last day of the target
    // month and does not spill into the next.
    EXPECT_EQ(t.AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(t.AddMonths(-2), DateTime(2023, 11, 30));
    EXPECT_EQ(DateTime(2026, 12, 31, 23, 59, 30).AddSeconds(30), DateTime(2027, 1, 1));
}

TEST_F(WorldTest, VirtualWallClockFollowsRealTimeAndOffset) {
    // The start is given in UTC. With the offset of two hours, local time is already 01:59 on the
    // next day.
    engine::WallClock::UseVirtualClock(DateTime(2026, 12, 31, 23, 59, 0), TimeSpan(2, 0, 0));
    EXPECT_EQ(engine::WallClock::Now(), DateTime(2027, 1, 1, 1, 59, 0));
    // 90 seconds take the UTC clock from 23:59:00 over the new year to 00:00:30.
    StepSeconds(90, 0.5f);
    EXPECT_EQ(engine::WallClock::UtcNow(), DateTime(2027, 1, 1, 0, 0, 30));
    EXPECT_EQ(engine::WallClock::UtcNow().ToLocalTime().Hour(), 2);
    EXPECT_EQ(DateTime(2027, 1, 1, 2, 0, 30, 0, DateTimeKind::Local).ToUniversalTime(),
              DateTime(2027, 1, 1, 0, 0, 30));
}
