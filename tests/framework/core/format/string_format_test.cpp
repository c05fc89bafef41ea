/*
 * Fixes the exact text that the formatter produces for numbers, dates, time spans and other
 * values. Most tests hand a table of pattern, arguments and expected text to ExpectTable, which
 * runs each row through FormatList. One test repeats number rows under a process locale with a
 * decimal comma, to show that the output does not depend on it. The last test covers broken
 * patterns, which are returned as text with a logged warning and no exception.
 */
#include "framework/core/format/string_format.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "framework/core/log/log.h"
#include "support/world_fixture.h"

using engine::DateTime;
using engine::LogType;
using engine::TimeSpan;
using Velorn::Format;
using Velorn::FormatArg;

namespace {

// One table row. The arguments keep their C++ type, which matters: the same -1 gives different hex
// text as an int and as an int64_t.
struct Case {
    const char* pattern;
    std::vector<FormatArg> args;
    const char* expected;
};

void ExpectTable(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // Names the pattern in a failure, since every row fails at the same source line.
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Velorn::FormatList(c.pattern, c.args), c.expected);
    }
}

// Chosen to tell the specifiers apart: an hour past noon separates HH from hh, and the one-digit
// month, day, minute and second show the zero padding.
const DateTime kEvening(2026, 3, 7, 21, 5, 3, 45);
// The four-part constructor takes no milliseconds, so they are added as ticks.
TimeSpan Span(int days, int h, int m, int s, int ms = 0) {
    return TimeSpan(TimeSpan(days, h, m, s).ticks + ms * TimeSpan::TicksPerMillisecond);
}

using StringFormat = testing_support::WorldTest;

// Puts the whole process in a locale that writes decimals with a comma while it lives, as a front
// end or a library may do. When the system has no such locale it builds one with localedef in a
// folder of its own; active() is false when neither works.
class CommaDecimalLocale {
  public:
    // Passing null only asks for the current locale. The answer is copied into a string because
    // later setlocale calls may overwrite the buffer.
    CommaDecimalLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        if (const char* path = std::getenv("LOCPATH")) previousPath_ = path;
        // An installed locale is enough; the environment and the disk are touched only when there
        // is none.
        if (Use()) return;
        std::string pattern = (std::filesystem::temp_directory_path() / "wendrix-locale-XXXXXX").string();
        // mkdtemp replaces the X's in place, so the string holds the real folder name afterwards.
        // folder_ is set only on success, and the destructor removes nothing while it is empty.
        if (!mkdtemp(pattern.data())) return;
        folder_ = pattern;
        std::string command = "localedef -i de_DE -f UTF-8 '" + folder_ + "/de_DE.UTF-8' >/dev/null 2>&1";
        // localedef answers 1 for mere warnings; whether the locale loads is what counts.
        [[maybe_unused]] int status = std::system(command.c_str());
        // LOCPATH has to point to the new folder before the second try, or setlocale would not
        // look there.
        setenv("LOCPATH", folder_.c_str(), 1);
        Use();
    }
    // Undoes the changes to the process, so that later tests run in the locale and environment
    // they would have had. A LOCPATH that was not set before is removed, not left empty. The error
    // code form of remove_all keeps a failed clean-up from throwing out of a destructor.
    ~CommaDecimalLocale() {
        std::setlocale(LC_ALL, previous_.c_str());
        if (previousPath_)
            setenv("LOCPATH", previousPath_->c_str(), 1);
        else
            unsetenv("LOCPATH");
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }
    bool active() const { return active_; }

  private:
    // Tries each name until one loads and really has a decimal comma, because the name alone
    // proves nothing. A rejected candidate may already be in force, so a failed search switches
    // back to the previous locale.
    bool Use() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == ',')
                return active_ = true;
        }
        std::setlocale(LC_ALL, previous_.c_str());
        return false;
    }
    std::string previous_;
    // Empty when LOCPATH was not set at the start, which differs from being set to an empty text.
    std::optional<std::string> previousPath_;
    std::string folder_;
    bool active_ = false;
};

}  // namespace

// The precision of D counts digits and not the sign, so -42 with D5 is "-00042". Negative numbers
// in hex show the two's complement of the argument's own width: 8 digits for an int, 16 for an
// int64_t. G3 switches to an exponent because 12345 has more than three whole digits.
TEST_F(StringFormat, IntegersInStandardFormats) {
    ExpectTable({
        {"{0}", {42}, "42"},
        {"{0} and {1}", {1, "x"}, "1 and x"},
        {"{1}{0}", {1, 2}, "21"},
        {"{0:D2}", {5}, "05"},
        {"{0:D2}", {123}, "123"},
        {"{0:D5}", {-42}, "-00042"},
        {"{0:d3}", {7}, "007"},
        {"{0:X4}", {255}, "00FF"},
        {"{0:x}", {255}, "ff"},
        {"{0:X}", {-1}, "FFFFFFFF"},
        {"{0:X}", {int64_t{-1}}, "FFFFFFFFFFFFFFFF"},
        {"{0:F3}", {12}, "12.000"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:P0}", {1}, "100 %"},
        {"{0:C0}", {12}, "\u00A412"},
        {"{0:e3}", {-12345}, "-1.235e+004"},
        {"{0:G}", {12345}, "12345"},
        {"{0:G3}", {12345}, "1.23E+04"},
        {"{0}", {uint64_t{18446744073709551615ull}}, "18446744073709551615"},
        {"{0}", {std::numeric_limits<int64_t>::min()}, "-9223372036854775808"},
    });
}

// A tie is judged on the binary value actually stored. 1.25 is exact, so F1 rounds it up to 1.3,
// while 1.005 is stored slightly below the tie and gives 1.00. Rounding comes before grouping:
// 999.95 with N1 carries to 1,000.0. G uses an exponent when the decimal exponent is below -4 or
// not below the precision, so 0.0001234 stays plain and 0.00001234 does not.
TEST_F(StringFormat, DecimalsRoundHalfAwayFromZeroOnTheExactValue) {
    ExpectTable({
        {"{0:F1}", {1.25}, "1.3"},
        {"{0:F1}", {1.35}, "1.4"},
        {"{0:F2}", {0.125}, "0.13"},
        {"{0:F2}", {1.005}, "1.00"},  // 1.00499999999999989...
        {"{0:F2}", {2.675}, "2.67"},  // 2.67499999999999982...
        {"{0:F0}", {2.5}, "3"},
        {"{0:F0}", {-2.5}, "-3"},
        {"{0:F0}", {0.5}, "1"},
        {"{0:F}", {3.14159}, "3.14"},
        {"{0:N}", {1234.5678}, "1,234.57"},
        {"{0:N2}", {-1234567.891}, "-1,234,567.89"},
        {"{0:N1}", {999.95}, "1,000.0"},
        {"{0:N0}", {0.4}, "0"},
        {"{0:P}", {0.1234}, "12.34 %"},
        {"{0:P0}", {0.5}, "50 %"},
        {"{0:P1}", {-0.12345}, "-12.3 %"},
        {"{0:C}", {1234.5}, "\u00A41,234.50"},
        {"{0:C}", {-1.5}, "(\u00A41.50)"},
        {"{0:E}", {1234.5678}, "1.234568E+003"},
        {"{0:E2}", {0.000123}, "1.23E-004"},
        {"{0:E0}", {0.0}, "0E+000"},
        {"{0:G3}", {0.0001234}, "0.000123"},
        {"{0:G3}", {0.00001234}, "1.23E-05"},
        {"{0:G2}", {1.5}, "1.5"},
        {"{0:G5}", {123.456}, "123.46"},
        {"{0:g2}", {123456.0}, "1.2e+05"},
    });
}

// The text has just enough digits to read back as the same value. A float is judged by its own
// precision: 0.1f is "0.1", though widened to double it would need many more digits. Small values
// change to an exponent between 0.0001 and 0.00001.
TEST_F(StringFormat, DefaultTextOfADoubleIsTheShortestRoundTrip) {
    ExpectTable({
        {"{0}", {0.1 + 0.2}, "0.30000000000000004"},
        {"{0}", {1.5}, "1.5"},
        {"{0}", {100.0}, "100"},
        {"{0}", {-0.25}, "-0.25"},
        {"{0}", {123.456}, "123.456"},
        {"{0}", {1.0 / 3}, "0.3333333333333333"},
        {"{0}", {1e14}, "100000000000000"},
        {"{0}", {1e15}, "1E+15"},
        {"{0}", {1e20}, "1E+20"},
        {"{0}", {12345678901234568.0}, "12345678901234568"},  // longer digits push the switch out
        {"{0}", {123456789012345678.0}, "1.2345678901234568E+17"},
        {"{0}", {0.0001}, "0.0001"},
        {"{0}", {0.00001}, "1E-05"},
        {"{0}", {1.7976931348623157e308}, "1.7976931348623157E+308"},
        {"{0}", {5e-324}, "5E-324"},
        {"{0:R}", {0.1}, "0.1"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {1.0f / 3}, "0.33333334"},
        {"{0}", {16777216.0f}, "16777216"},
        {"{0}", {3.4028235e38f}, "3.4028235E+38"},
        {"{0}", {std::numeric_limits<double>::quiet_NaN()}, "NaN"},
        {"{0}", {std::numeric_limits<double>::infinity()}, "Infinity"},
        {"{0}", {-std::numeric_limits<double>::infinity()}, "-Infinity"},
    });
    // These direct calls must agree with what "{0}" gives for the same kind of value.
    EXPECT_EQ(Velorn::NumberText(2.5), "2.5");
    EXPECT_EQ(Velorn::NumberText(0.1f), "0.1");
    EXPECT_EQ(Velorn::BoolText(true), "True");
}

TEST_F(StringFormat, TheProcessLocaleChangesNoNumberText) {
    // The locale lasts until the end of the test. The skip below returns from the test body, so
    // the destructor still restores everything.
    CommaDecimalLocale locale;
    if (!locale.active()) GTEST_SKIP() << "no comma-decimal locale, and localedef could not build one";
    // Many rows repeat values from the other tests with the same expected text, so a failure only
    // here points to the locale. They cover both standard and custom formats.
    ExpectTable({
        {"{0:F2}", {2.5}, "2.50"},
        {"{0:F1}", {-2.25}, "-2.3"},
        {"{0:F0}", {0.5f}, "1"},
        {"{0:N2}", {-1234567.891}, "-1,234,567.89"},
        {"{0:P1}", {-0.12345}, "-12.3 %"},
        {"{0:C}", {1234.5}, "\u00A41,234.50"},
        {"{0:E}", {1234.5678}, "1.234568E+003"},
        {"{0:e2}", {0.000123}, "1.23e-004"},
        {"{0:G3}", {0.0001234}, "0.000123"},
        {"{0:G5}", {123.456}, "123.46"},
        {"{0}", {0.1 + 0.2}, "0.30000000000000004"},
        {"{0}", {1e20}, "1E+20"},
        {"{0:0.00}", {3.14159}, "3.14"},
        {"{0:#,##0.##}", {1234.5}, "1,234.5"},
        {"{0:0.0E+00}", {12345.0}, "1.2E+04"},
        {"{0:0%}", {0.256}, "26%"},
        {"{0:X4}", {255}, "00FF"},
        {"{0:x}", {255}, "ff"},
        {"[{0,8:F1}]", {1.25}, "[     1.3]"},
    });
}

// A 0 forces a digit and a # leaves out one that carries nothing, so 0.04 with "#.#" is empty.
// Sections apply to positive, negative and zero in that order, and the negative one writes its own
// sign: -1.25 becomes "(1.3)" without a minus. A comma at the end of the digits divides by 1000:
// 1234567 becomes 1234.567, then "1235".
TEST_F(StringFormat, CustomNumericFormats) {
    ExpectTable({
        {"{0:0.00}", {3.14159}, "3.14"},
        {"{0:0.00}", {2.0}, "2.00"},
        {"{0:#,##0}", {1234567}, "1,234,567"},
        {"{0:#,##0.##}", {1234.5}, "1,234.5"},
        {"{0:00.0}", {5.25}, "05.3"},
        {"{0:#.#}", {0.04}, ""},
        {"{0:#}", {0}, ""},
        {"{0:0%}", {0.256}, "26%"},
        {"{0:0.0;(0.0);zero}", {-1.25}, "(1.3)"},
        {"{0:0.0;(0.0);zero}", {0}, "zero"},
        {"{0:#,#}", {1234567}, "1,234,567"},
        {"{0:0,}", {1234567}, "1235"},
        {"{0:0.0E+00}", {12345.0}, "1.2E+04"},
        {"{0:'#'0}", {5}, "#5"},
        {"{0:00}", {7}, "07"},
        {"{0:000}", {-7}, "-007"},
        {"{0:#0.0#}", {1.0}, "1.0"},
    });
}

// The per mille sign multiplies by 1000, so 0.0256 becomes 25.6 and then 26. Two trailing commas
// divide by a million while the inner one still groups, which turns 1234567890 into "1,235". An
// exponent written "e-0" shows a sign only when negative, "e+0" in both cases.
TEST_F(StringFormat, CustomFormatsWithEscapesPerMilleExponentsAndSectionFallbacks) {
    ExpectTable({
        {"{0:0\u2030}", {0.0256}, "26\u2030"},
        {"{0:\\#0}", {5}, "#5"},
        {"{0:\"n=\"0}", {5}, "n=5"},
        {"{0:0.00e-0}", {12345.0}, "1.23e4"},
        {"{0:0.00e+0}", {0.00012}, "1.20e-4"},
        {"{0:0E0}", {12345}, "1E4"},
        {"{0:#,##0,,}", {1234567890}, "1,235"},
        // An empty negative section writes the first with the sign.
        {"{0:0.0;;zero}", {-1.25}, "-1.3"},
        // A negative number that rounds to nothing takes the zero section.
        {"{0:0.0;(0.0);zero}", {-0.01}, "zero"},
    });
}

// A positive width pads on the left, a negative one on the right. Text longer than the width is
// kept whole, as with 12345 in a width of 2.
TEST_F(StringFormat, AlignmentPadsToTheWidth) {
    ExpectTable({
        {"[{0,5}]", {42}, "[   42]"},
        {"[{0,-5}]", {42}, "[42   ]"},
        {"[{0,6:F2}]", {3.14159}, "[  3.14]"},
        {"[{0,2}]", {12345}, "[12345]"},
        {"[{0, 4 }]", {1}, "[   1]"},
        // The width counts characters, however many bytes each takes.
        {"[{0,-5}]", {"\u65E5\u672C"}, "[\u65E5\u672C   ]"},
        {"[{0,4}]", {"n\u00E9"}, "[  n\u00E9]"},
        {"[{0,-3}]", {"\U0001F600"}, "[\U0001F600  ]"},
        {"[{0,2}]", {"\u00E9\u00E9"}, "[\u00E9\u00E9]"},
    });
}

// A single letter names a standard format, so "d" on a date is the whole short date; in "%d" the
// percent sign makes it the custom day part. FFF drops trailing zeros, and the point too when no
// fraction is left, so 400 ms reads "03.4" and 0 ms just "09:05:03".
TEST_F(StringFormat, DatesAndTimeSpans) {
    // In custom span patterns the separators are escaped with a backslash. Each part is what
    // remains after the larger units: 62 minutes and 5 seconds is one hour, 2 minutes and 5
    // seconds, so "mm" gives 02.
    ExpectTable({
        {"{0:yyyy-MM-dd HH:mm:ss}", {DateTime(2026, 3, 7, 9, 5, 3)}, "2026-03-07 09:05:03"},
        {"{0:yyyy/MM/dd}", {kEvening}, "2026/03/07"},
        {"{0:HH:mm:ss.fff}", {kEvening}, "21:05:03.045"},
        {"{0:hh:mm tt}", {kEvening}, "09:05 PM"},
        {"{0:dddd, MMMM d}", {kEvening}, "Saturday, March 7"},
        {"{0:ddd MMM yy}", {kEvening}, "Sat Mar 26"},
        {"{0:M/d/yyyy h:m:s}", {DateTime(2026, 3, 7, 1, 2, 3)}, "3/7/2026 1:2:3"},
        {"{0:d}", {kEvening}, "03/07/2026"},
        {"{0:D}", {kEvening}, "Saturday, 07 March 2026"},
        {"{0:s}", {kEvening}, "2026-03-07T21:05:03"},
        {"{0:t}", {kEvening}, "21:05"},
        {"{0:T}", {kEvening}, "21:05:03"},
        {"{0:g}", {kEvening}, "03/07/2026 21:05"},
        {"{0:M}", {kEvening}, "March 07"},
        {"{0:y}", {kEvening}, "2026 March"},
        {"{0}", {kEvening}, "03/07/2026 21:05:03"},
        {"{0}", {Span(0, 1, 2, 3)}, "01:02:03"},
        {"{0}", {Span(2, 1, 2, 3, 500)}, "2.01:02:03.5000000"},
        {"{0}", {-Span(0, 1, 2, 3)}, "-01:02:03"},
        {"{0:c}", {Span(0, 0, 0, 5)}, "00:00:05"},
        {"{0:g}", {Span(0, 1, 2, 3, 500)}, "1:02:03.5"},
        {"{0:G}", {Span(0, 1, 2, 3)}, "0:01:02:03.0000000"},
        {"{0:hh\\:mm\\:ss}", {Span(0, 1, 2, 3)}, "01:02:03"},
        {"{0:mm\\:ss}", {Span(0, 0, 62, 5)}, "02:05"},
        {"{0:%d}", {Span(3, 0, 0, 0)}, "3"},
        {"{0:HH:mm:ss.FFF}", {DateTime(2026, 3, 7, 9, 5, 3)}, "09:05:03"},
        {"{0:ss.FFF}", {DateTime(2026, 3, 7, 9, 5, 3, 400)}, "03.4"},
        {"{0:'at' HH\\h}", {kEvening}, "at 21h"},
        {"{0:ss\\.FFF}", {Span(0, 0, 0, 3, 250)}, "03.25"},
        {"{0:d\\.hh}", {Span(2, 5, 0, 0)}, "2.05"},
    });
}

// Doubled braces are read from the left: in "{{{0}}}" the first two give a brace, then comes the
// item, then the closing pair. A numeric format is ignored for text, and null writes nothing. An
// enum gives its name, or its number with D.
TEST_F(StringFormat, OtherValuesAndEscapedBraces) {
    ExpectTable({
        {"{{0}}", {1}, "{0}"},
        {"{{{0}}}", {1}, "{1}"},
        {"a}}b", {}, "a}b"},
        {"{0}", {true}, "True"},
        {"{0}/{1}", {false, 'c'}, "False/c"},
        {"{0}", {"text"}, "text"},
        {"{0:D3}", {"abc"}, "abc"},
        {"[{0}]", {nullptr}, "[]"},
        {"{0}", {Velorn::LogLevel::Warning}, "Warning"},
        {"{0:D}", {Velorn::LogLevel::Warning}, "3"},
    });
    // The values arrive type-erased here, yet each must still be formatted by its real type: D2 on
    // the int, F2 on the double.
    engine::ObjectArray objects{7, std::string("s"), 2.5, true};
    EXPECT_EQ(Velorn::FormatObjects("{0:D2}|{1}|{2:F2}|{3}", objects), "07|s|2.50|True");
}

// Only the broken item is left as it stands, and good items around it are still filled: with the
// single argument 1, "{0}{1}" becomes "1{1}". Even a blank before the index makes an item
// malformed, although blanks around the width are accepted.
TEST_F(StringFormat, AMalformedOrShortPatternStandsAsItIsWithAWarning) {
    struct Bad {
        const char* pattern;
        const char* expected;
        // A piece of the expected log line, enough to tell the kinds of error apart.
        const char* warning;
    };
    for (Bad b : {Bad{"{0", "{0", "without its '}'"}, Bad{"{0}{1}", "1{1}", "without an argument"},
                  Bad{"{a}", "{a}", "malformed"}, Bad{"x}y", "x}y", "without its '{'"},
                  Bad{"{-1}", "{-1}", "malformed"}, Bad{"{0,}", "{0,}", "malformed"},
                  Bad{"{0,x}", "{0,x}", "malformed"}, Bad{"{}", "{}", "malformed"},
                  Bad{"{ 0}", "{ 0}", "malformed"}}) {
        SCOPED_TRACE(b.pattern);
        // Without this, a warning left by an earlier pattern could satisfy the check.
        log().Clear();
        std::string out;
        EXPECT_NO_THROW(out = Format(b.pattern, 1));
        EXPECT_EQ(out, b.expected);
        EXPECT_TRUE(log().Contains(LogType::Warning, b.warning));
    }
    log().Clear();
    // Text without braces needs no arguments and must not log anything.
    EXPECT_EQ(Format("plain text"), "plain text");
    EXPECT_TRUE(log().lines().empty());
}
