/*
 * Turns dates and time spans into text, from a one-letter standard format or a custom pattern.
 * DateToText maps a standard letter to a fixed custom pattern, so both sorts of date format run
 * through CustomDate; SpanToText writes its standard forms itself and leaves the rest to the
 * scanner. ScanCustom splits a pattern into literals and runs of one letter, and the lambda it is
 * given appends to the same output string. Nothing is kept between calls, and month and day names
 * come from constant English tables.
 */
#include <algorithm>
#include <string>

#include "engine/core/date_time.h"
#include "framework/core/format/format_values.h"

namespace Velorn::format_detail {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// ------------------------------------------------------------------ dates and time spans

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
// Indexed by DayOfWeek() cast to int, so Sunday must stay at 0; kMonths is indexed by Month() - 1.
const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The sign is added after the padding and does not count towards the width: Pad(-5, 2) gives
// "-05". A number longer than the width is kept whole.
std::string Pad(int64_t v, int width) {
    std::string s = std::to_string(v < 0 ? -v : v);
    while (static_cast<int>(s.size()) < width)
        s.insert(s.begin(), '0');
    return (v < 0 ? "-" : "") + s;
}

// `digits` picks the layout: for an offset of five and a half hours, 1 gives "+5", 2 gives "+05"
// and 3 gives "+05:30".
std::string OffsetText(const DateTime& t, int digits) {
    engine::TimeSpan off = t.Kind() == engine::DateTimeKind::Utc
                               ? TimeSpan()
                               : engine::WallClock::UtcOffset(t.ToUniversalTime());
    int64_t minutes = off.ticks / TimeSpan::TicksPerMinute;
    // The sign is taken before the value is made positive, so that division and remainder work on
    // the magnitude: -210 minutes gives '-', 3 and 30, hence "-03:30".
    char sign = minutes < 0 ? '-' : '+';
    if (minutes < 0) minutes = -minutes;
    if (digits == 1) return sign + std::to_string(minutes / 60);
    if (digits == 2) return sign + Pad(minutes / 60, 2);
    return sign + Pad(minutes / 60, 2) + ":" + Pad(minutes % 60, 2);
}

// A literal of a custom date or time-span format at f[i]: "\\x", a quoted run, or the "%" that
// marks a one-letter custom format. Appends its text and answers the index after it.
size_t CopyLiteral(std::string_view f, size_t i, std::string& out) {
    char c = f[i];
    if (c == '%') return i + 1;
    if (c == '\\') {
        // A backslash at the very end appends nothing; the index i + 2 is then past the end, which
        // stops the loop in ScanCustom.
        if (i + 1 < f.size()) out.push_back(f[i + 1]);
        return i + 2;
    }
    size_t end = f.find(c, i + 1);
    // A quote without a partner runs to the end of the format.
    if (end == std::string_view::npos) end = f.size();
    out += f.substr(i + 1, end - i - 1);
    return end + 1;
}

// Walks a custom date or time-span format: each run of one letter goes to `field`, which appends
// its text and answers false for a letter it does not know (the run is then copied as it stands);
// "\\x", quoted runs and the "%" of a one-letter custom format are literals.
template <class Field>
std::string ScanCustom(std::string_view f, Field field) {
    std::string out;
    for (size_t i = 0; i < f.size();) {
        char c = f[i];
        if (c == '\\' || c == '"' || c == '\'' || c == '%') {
            i = CopyLiteral(f, i, out);
            continue;
        }
        size_t n = 1;
        while (i + n < f.size() && f[i + n] == c)
            ++n;
        // The callback gets the whole output, not just a place to append, which lets 'F' in
        // CustomDate take back a point. Separators pass through here as refused runs, such as the
        // ':' in "HH:mm".
        if (!field(c, n, out)) out.append(n, c);
        i += n;
    }
    return out;
}

// The first n (at most 7) digits of the tick fraction of a second; 'F' drops trailing zeros.
std::string FractionText(int64_t frac, size_t n, bool trimZeros) {
    // Padding to seven digits before cutting keeps the leading zeros: 1234 ticks become "0001234",
    // whose first three digits are "000" and not "123".
    std::string digits = Pad(frac, 7).substr(0, std::min<size_t>(n, 7));
    if (trimZeros) {
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
    }
    return digits;
}

// The lambda holds `t` by reference. ScanCustom calls it before returning, so the temporaries that
// DateToText passes in are still alive.
std::string CustomDate(const DateTime& t, std::string_view f) {
    return ScanCustom(f, [&t](char c, size_t n, std::string& out) {
        int width = static_cast<int>(n);
        // Hours, minutes and seconds are padded to two digits at most, however long the run; day,
        // month and year use the full run length.
        int width2 = std::min(width, 2);
        switch (c) {
            case 'y':
                // One or two letters show the year within its century: 2005 gives "5" for "y",
                // "05" for "yy" and "2005" for "yyyy".
                out += n <= 2 ? Pad(t.Year() % 100, width) : Pad(t.Year(), width);
                return true;
            case 'M':
                if (n >= 4)
                    out += kMonths[t.Month() - 1];
                else if (n == 3)
                    out += std::string(kMonths[t.Month() - 1]).substr(0, 3);
                else
                    out += Pad(t.Month(), width);
                return true;
            case 'd':
                if (n >= 4)
                    out += kDays[static_cast<int>(t.DayOfWeek())];
                else if (n == 3)
                    out += std::string(kDays[static_cast<int>(t.DayOfWeek())]).substr(0, 3);
                else
                    out += Pad(t.Day(), width);
                return true;
            case 'H':
                out += Pad(t.Hour(), width2);
                return true;
            case 'h': {
                // On the 12-hour clock both 0 and 12 show as 12, while 13 shows as 1.
                int h = t.Hour() % 12;
                out += Pad(h == 0 ? 12 : h, width2);
                return true;
            }
            case 'm':
                out += Pad(t.Minute(), width2);
                return true;
            case 's':
                out += Pad(t.Second(), width2);
                return true;
            case 'f':
            case 'F': {
                std::string digits = FractionText(t.Ticks() % TimeSpan::TicksPerSecond, n, c == 'F');
                // An all-zero 'F' fraction takes its separating point with it.
                if (digits.empty() && c == 'F' && !out.empty() && out.back() == '.') out.pop_back();
                out += digits;
                return true;
            }
            case 't':
                out += n == 1 ? (t.Hour() < 12 ? "A" : "P") : (t.Hour() < 12 ? "AM" : "PM");
                return true;
            case 'z':
                out += OffsetText(t, static_cast<int>(std::min<size_t>(n, 3)));
                return true;
            case 'K':
                if (t.Kind() == engine::DateTimeKind::Utc)
                    out += "Z";
                else if (t.Kind() == engine::DateTimeKind::Local)
                    out += OffsetText(t, 3);
                return true;
            case 'g':
                out += "A.D.";
                return true;
            default:
                return false;
        }
    });
}

}  // namespace

std::string DateToText(const DateTime& t, std::string_view f) {
    // The length decides between the two readings: "d" is the short date, while "%d" has two
    // characters, goes on as a custom pattern and prints the day number.
    if (f.size() == 1) {
        switch (f[0]) {
            case 'd':
                return CustomDate(t, "MM/dd/yyyy");
            case 'D':
                return CustomDate(t, "dddd, dd MMMM yyyy");
            case 'f':
                return CustomDate(t, "dddd, dd MMMM yyyy HH:mm");
            case 'F':
                return CustomDate(t, "dddd, dd MMMM yyyy HH:mm:ss");
            case 'g':
                return CustomDate(t, "MM/dd/yyyy HH:mm");
            case 'G':
                return CustomDate(t, "MM/dd/yyyy HH:mm:ss");
            case 'M':
            case 'm':
                return CustomDate(t, "MMMM dd");
            case 'O':
            case 'o':
                return CustomDate(t, "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK");
            case 'R':
            case 'r':
                // The time is converted first because the zone name is fixed text. It is quoted
                // because a bare M would be read as the month.
                return CustomDate(t.ToUniversalTime(), "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'");
            case 's':
                return CustomDate(t, "yyyy'-'MM'-'dd'T'HH':'mm':'ss");
            case 't':
                return CustomDate(t, "HH:mm");
            case 'T':
                return CustomDate(t, "HH:mm:ss");
            case 'u':
                return CustomDate(t.ToUniversalTime(), "yyyy'-'MM'-'dd HH':'mm':'ss'Z'");
            case 'U':
                return CustomDate(t.ToUniversalTime(), "dddd, dd MMMM yyyy HH:mm:ss");
            case 'Y':
            case 'y':
                return CustomDate(t, "yyyy MMMM");
            default:
                break;
        }
    }
    // An empty format gives the same layout as 'G'. A single letter without a case above is read
    // as a custom one, so "H" prints the hour.
    return CustomDate(t, f.empty() ? "MM/dd/yyyy HH:mm:ss" : f);
}

std::string SpanToText(const TimeSpan& s, std::string_view f) {
    int64_t ticks = s.ticks;
    bool neg = ticks < 0;
    // Adding one before the negation keeps the lowest int64_t in range; its magnitude, 2^63, fits
    // the unsigned type.
    uint64_t mag = neg ? static_cast<uint64_t>(-(ticks + 1)) + 1 : static_cast<uint64_t>(ticks);
    int64_t days = static_cast<int64_t>(mag / TimeSpan::TicksPerDay);
    int hours = static_cast<int>((mag / TimeSpan::TicksPerHour) % 24);
    int minutes = static_cast<int>((mag / TimeSpan::TicksPerMinute) % 60);
    int seconds = static_cast<int>((mag / TimeSpan::TicksPerSecond) % 60);
    int64_t frac = static_cast<int64_t>(mag % TimeSpan::TicksPerSecond);
    // One day, 2:03:04 and a half second gives "1.02:03:04.5000000"; zero days and a zero fraction
    // are left out.
    if (f.empty() || f == "c" || f == "t" || f == "T") {
        std::string out = neg ? "-" : "";
        if (days) out += std::to_string(days) + ".";
        out += Pad(hours, 2) + ":" + Pad(minutes, 2) + ":" + Pad(seconds, 2);
        if (frac) out += "." + Pad(frac, 7);
        return out;
    }
    // The same span gives "1:2:03:04.5" for "g" and "1:02:03:04.5000000" for "G", which also keeps
    // zero days and a zero fraction.
    if (f == "g" || f == "G") {
        std::string out = neg ? "-" : "";
        if (days || f == "G") out += std::to_string(days) + ":";
        out += (f == "G" ? Pad(hours, 2) : std::to_string(hours)) + ":" + Pad(minutes, 2) + ":" +
               Pad(seconds, 2);
        std::string fs = FractionText(frac, 7, f == "g");
        if (!fs.empty()) out += "." + fs;
        return out;
    }
    // Custom patterns work on the magnitude; `neg` is not read here.
    return ScanCustom(f, [&](char c, size_t n, std::string& out) {
        int width2 = std::min(static_cast<int>(n), 2);
        switch (c) {
            case 'd':
                out += Pad(days, static_cast<int>(n));
                return true;
            case 'h':
                out += Pad(hours, width2);
                return true;
            case 'm':
                out += Pad(minutes, width2);
                return true;
            case 's':
                out += Pad(seconds, width2);
                return true;
            case 'f':
            case 'F':
                out += FractionText(frac, n, c == 'F');
                return true;
            default:
                return false;
        }
    });
}

}  // namespace Velorn::format_detail
