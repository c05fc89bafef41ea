/*
 * Turns tick counts into calendar fields and back, and tells the time. Both directions go through
 * a day number counted from 0001-01-01: the calendar constructor builds ticks from it, while the
 * field getters and AddMonths split it again. WallClock reads either the system clock or a start
 * instant advanced by the frame loop's real time, as one shared ClockState says. Conversions
 * between local and universal time ask WallClock for the offset, so they follow the virtual clock
 * too.
 */
#include "engine/core/date_time.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/exceptions.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr int64_t DaysTo1970 = 719162;

// Days since 0001-01-01 for a proleptic Gregorian date.
int64_t DaysFromCivil(int y, int m, int d) {
    static const int cumulative[2][13] = {{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
                                          {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366}};
    int64_t yy = y - 1;
    // Whole years before this one, with their leap days, then the days before the month. For
    // 1970-01-01, yy is 1969: 718685 + 492 - 19 + 4 + 0 + 1 - 1 = 719162, which is DaysTo1970.
    return yy * 365 + yy / 4 - yy / 100 + yy / 400 + cumulative[DateTime::IsLeapYear(y) ? 1 : 0][m - 1] + d -
           1;
}

// The inverse of DaysFromCivil; also the day of the year (1 to 366).
void CivilFromDays(int64_t n, int& year, int& month, int& day, int& dayOfYear) {
    int64_t y400 = n / 146097;
    n -= y400 * 146097;
    int64_t y100 = n / 36524;
    // A 400-year cycle has one day more than four centuries of 36524 days, so its last day (n =
    // 146096) gives 4 here; it belongs to the fourth century, index 3. The cap on y1 does the same
    // for 31 December of a leap year.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    int64_t y4 = n / 1461;
    n -= y4 * 1461;
    int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    // Taken before the month loop, which reduces n to the zero-based day of the month.
    dayOfYear = static_cast<int>(n + 1);
    bool leap = DateTime::IsLeapYear(year);
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    month = 1;
    while (true) {
        int len = lengths[month - 1] + (month == 2 && leap ? 1 : 0);
        if (n < len) break;
        n -= len;
        ++month;
    }
    day = static_cast<int>(n + 1);
}

struct ClockState {
    bool isVirtual = false;
    DateTime utcStart;
    double realtimeAtStart = 0;
    TimeSpan offset;
};

ClockState& Clock() {
    // Built on first call, so static initializers elsewhere can already ask for the time.
    static ClockState state;
    return state;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double s) {
    // Rounds to whole milliseconds, halves away from zero: 0.0006 s becomes 1 ms, or 10000 ticks,
    // and 0.0004 s becomes nothing.
    return TimeSpan(static_cast<int64_t>(std::llround(s * 1000.0)) * TicksPerMillisecond);
}
TimeSpan TimeSpan::FromMilliseconds(double ms) {
    return TimeSpan(static_cast<int64_t>(std::llround(ms)) * TicksPerMillisecond);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    // The month is tested before DaysInMonth is called, since that throws its own error for a bad
    // month.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        throw ArgumentOutOfRangeException(
            "Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    ticks_ = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

int DateTime::DaysInMonth(int year, int month) {
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("month");
    return lengths[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

namespace {
struct Civil {
    int year, month, day, dayOfYear;
};
Civil CivilOf(int64_t ticks) {
    Civil c{};
    CivilFromDays(ticks / TimeSpan::TicksPerDay, c.year, c.month, c.day, c.dayOfYear);
    return c;
}
}  // namespace

int DateTime::Year() const {
    return CivilOf(ticks_).year;
}
int DateTime::Month() const {
    return CivilOf(ticks_).month;
}
int DateTime::Day() const {
    return CivilOf(ticks_).day;
}
int DateTime::DayOfYear() const {
    return CivilOf(ticks_).dayOfYear;
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > MaxTicks)
        throw ArgumentOutOfRangeException(
            "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    return DateTime(ticks, kind);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    int64_t t = 0;
    // The sum is checked for 64-bit overflow first, as a wrapped value could land back inside the
    // valid range.
    if (__builtin_add_overflow(ticks_, ticks, &t) || t < 0 || t > MaxTicks)
        throw ArgumentOutOfRangeException(
            "The added or subtracted value results in an un-representable DateTime.");
    return DateTime(t, kind_);
}

DateTime DateTime::AddMilliseconds(double ms) const {
    double rounded = std::round(ms);
    // Written so that NaN is refused too.
    if (!(std::fabs(rounded) <= 315537897600000.0)) throw ArgumentOutOfRangeException("value");
    // The limit above is MaxTicks + 1 in milliseconds, so neither the cast nor this product can
    // overflow; AddTicks then checks the exact result.
    return AddTicks(static_cast<int64_t>(rounded) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMonths(int months) const {
    int y, m, d, doy;
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay, y, m, d, doy);
    // Months counted from year 0. 2023-01-31 plus one month gives 24277, so year 2023 and month 2,
    // and the day is cut from 31 to 28. A negative total yields a year below 1 and is refused
    // before nm is used.
    int total = y * 12 + (m - 1) + months;
    int ny = total / 12, nm = total % 12 + 1;
    if (ny < 1 || ny > 9999) throw ArgumentOutOfRangeException("months");
    int nd = std::min(d, DaysInMonth(ny, nm));
    return DateTime(DaysFromCivil(ny, nm, nd) * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay,
                    kind_);
}

DateTime DateTime::ToUniversalTime() const {
    // An Unspecified time is taken as local here, but as universal in ToLocalTime.
    if (kind_ == DateTimeKind::Utc) return *this;
    // Local to universal: the offset that holds at the instant itself (one pass is exact except in
    // the hour a zone's offset changes).
    TimeSpan offset = WallClock::UtcOffset(DateTime(ticks_, DateTimeKind::Utc));
    // The first lookup read local ticks as if universal. For 12:00 at two hours ahead, this one
    // asks again at 10:00.
    offset = WallClock::UtcOffset(DateTime(ticks_ - offset.ticks, DateTimeKind::Utc));
    return DateTime(ticks_ - offset.ticks, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ticks_ + WallClock::UtcOffset(*this).ticks, DateTimeKind::Local);
}

void WallClock::UseSystemClock() {
    Clock() = ClockState{};
}

void WallClock::UseVirtualClock(DateTime utcStart, TimeSpan utcOffset) {
    ClockState& c = Clock();
    c.isVirtual = true;
    // Only the ticks are kept: a Local start is relabelled as universal, not converted.
    c.utcStart = DateTime(utcStart.Ticks(), DateTimeKind::Utc);
    // The baseline that UtcNow subtracts, so the virtual clock shows exactly utcStart at this
    // moment.
    c.realtimeAtStart = Time::realtimeSinceStartupAsDouble();
    c.offset = utcOffset;
}

bool WallClock::IsVirtual() {
    return Clock().isVirtual;
}

DateTime WallClock::UtcNow() {
    const ClockState& c = Clock();
    if (c.isVirtual) {
        double elapsed = Time::realtimeSinceStartupAsDouble() - c.realtimeAtStart;
        return DateTime(c.utcStart.Ticks() + static_cast<int64_t>(elapsed * TimeSpan::TicksPerSecond),
                        DateTimeKind::Utc);
    }
    auto since = std::chrono::system_clock::now().time_since_epoch();
    // Nanoseconds to ticks of 100 ns.
    int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
}

DateTime WallClock::Now() {
    return UtcNow().ToLocalTime();
}

TimeSpan WallClock::UtcOffset(DateTime utc) {
    const ClockState& c = Clock();
    // One fixed offset for every instant: a virtual zone has no daylight saving changes.
    if (c.isVirtual) return c.offset;
    int64_t days = utc.Ticks() / TimeSpan::TicksPerDay - DaysTo1970;
    std::time_t t = static_cast<std::time_t>(days * 86400 + (utc.Ticks() % TimeSpan::TicksPerDay) /
                                                                TimeSpan::TicksPerSecond);
    std::tm local{};
    // If the instant cannot be converted, the offset is zero and local time equals universal time.
    if (!localtime_r(&t, &local)) return TimeSpan();
    return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

DateTime DateTime::Now() {
    return WallClock::Now();
}
DateTime DateTime::UtcNow() {
    return WallClock::UtcNow();
}

}  // namespace engine
