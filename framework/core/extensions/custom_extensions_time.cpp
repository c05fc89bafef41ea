#include <cctype>

#include "engine/io/player_prefs.h"
#include "framework/core/extensions/custom_extensions.h"
#include "framework/core/extensions/helper.h"

namespace Velorn {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// Whole units of a tick count, an exact half going to the even neighbour.
int64_t RoundTicks(int64_t ticks, int64_t unit) {
    int64_t whole = ticks / unit;
    int64_t rest = ticks % unit;
    if (rest < 0) {
        rest += unit;
        --whole;
    }
    if (rest * 2 > unit || (rest * 2 == unit && whole % 2 != 0)) ++whole;
    return whole;
}

std::string StampOf(DateTime moment, int64_t unit) {
    return std::to_string(RoundTicks(moment.Ticks() - CustomExtensions::Jan1st1970Ms, unit));
}

// A small reader of the invariant date forms.
class DateReader {
  public:
    explicit DateReader(std::string_view text) : m_Text(text) {}

    DateTime Read() {
        SkipBlanks();
        int a = Number(1, 4), year, month, day;
        if (Take('-') || (m_Digits == 4 && Take('/'))) {
            year = a;
            char separator = m_Text[m_At - 1];
            month = Number(1, 2);
            Expect(separator);
            day = Number(1, 2);
        } else {
            Expect('/');
            month = a;
            day = Number(1, 2);
            Expect('/');
            year = Number(4, 4);
        }
        int hour = 0, minute = 0, second = 0;
        int64_t fraction = 0;
        bool utc = false;
        size_t mark = m_At;
        bool separated = Take('T') || SkipBlanks();
        if (separated && m_At < m_Text.size() && std::isdigit(static_cast<unsigned char>(m_Text[m_At]))) {
            hour = Number(1, 2);
            Expect(':');
            minute = Number(2, 2);
            if (Take(':')) {
                second = Number(2, 2);
                if (Take('.')) fraction = Fraction();
            }
            SkipBlanks();
            if (TakeWord("AM") || TakeWord("PM")) {
                bool pm = m_Text[m_At - 2] == 'P' || m_Text[m_At - 2] == 'p';
                if (hour < 1 || hour > 12) Fail();
                hour = hour % 12 + (pm ? 12 : 0);
            }
        } else {
            m_At = mark;
        }
        SkipBlanks();
        if (Take('Z')) utc = true;
        SkipBlanks();
        if (m_At != m_Text.size()) Fail();
        try {
            DateTime date(year, month, day, hour, minute, second, 0,
                          utc ? engine::DateTimeKind::Utc : engine::DateTimeKind::Unspecified);
            date = date.AddTicks(fraction);
            return utc ? date.ToLocalTime() : date;
        } catch (const engine::ArgumentException&) {
            Fail();
        }
    }

  private:
    [[noreturn]] static void Fail() {
        throw engine::FormatException("String was not recognized as a valid DateTime.");
    }
    bool SkipBlanks() {
        size_t start = m_At;
        while (m_At < m_Text.size() && std::isspace(static_cast<unsigned char>(m_Text[m_At])))
            ++m_At;
        return m_At > start;
    }
    bool Take(char c) {
        if (m_At < m_Text.size() && std::toupper(static_cast<unsigned char>(m_Text[m_At])) == c) {
            ++m_At;
            return true;
        }
        return false;
    }
    void Expect(char c) {
        if (!Take(c)) Fail();
    }
    bool TakeWord(std::string_view word) {
        if (m_Text.size() - m_At < word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            if (std::toupper(static_cast<unsigned char>(m_Text[m_At + i])) != word[i]) return false;
        }
        m_At += word.size();
        return true;
    }
    int Number(int minDigits, int maxDigits) {
        int value = 0;
        m_Digits = 0;
        while (m_Digits < maxDigits && m_At < m_Text.size() &&
               std::isdigit(static_cast<unsigned char>(m_Text[m_At]))) {
            value = value * 10 + (m_Text[m_At++] - '0');
            ++m_Digits;
        }
        if (m_Digits < minDigits) Fail();
        return value;
    }
    // Up to seven digits of a second, as ticks.
    int64_t Fraction() {
        int64_t ticks = 0;
        int digits = 0;
        while (m_At < m_Text.size() && std::isdigit(static_cast<unsigned char>(m_Text[m_At]))) {
            if (digits < 7) ticks = ticks * 10 + (m_Text[m_At] - '0');
            ++digits;
            ++m_At;
        }
        if (digits == 0) Fail();
        for (int i = digits; i < 7; ++i)
            ticks *= 10;
        return ticks;
    }

    std::string_view m_Text;
    size_t m_At = 0;
    int m_Digits = 0;
};

int64_t MillisOf(std::string_view stamp) {
    std::optional<int64_t> ms = Helper::TryParseInt64(stamp);
    if (!ms) throw engine::FormatException();
    return *ms;
}

// The stored form of CheckIsNewDay.
constexpr const char* kDayFormat = "{0:yyyy-MM-dd}";

}  // namespace

DateTime CustomExtensions::Parse2DateTime(std::string_view text) {
    return DateReader(text).Read();
}

int64_t CustomExtensions::CurrentTimeMillis() {
    return CurrentTimeMillis(engine::WallClock::UtcNow().Ticks());
}

int64_t CustomExtensions::CurrentTimeMillis(int64_t ticks) {
    return (ticks - Jan1st1970Ms) / TimeSpan::TicksPerMillisecond;
}

std::string CustomExtensions::GetTimeStamp() {
    return StampOf(engine::WallClock::Now(), TimeSpan::TicksPerMillisecond);
}

std::string CustomExtensions::GetTimeStampSec() {
    return StampOf(engine::WallClock::Now(), TimeSpan::TicksPerSecond);
}

std::string CustomExtensions::GetTimeStampUni() {
    return StampOf(engine::WallClock::UtcNow(), TimeSpan::TicksPerMillisecond);
}

std::string CustomExtensions::GetTimeStampUniSec() {
    return StampOf(engine::WallClock::UtcNow(), TimeSpan::TicksPerSecond);
}

DateTime CustomExtensions::GetTimeFromTimestamp(std::string_view stamp) {
    // Every stamp within the calendar is exact as a double; one outside it is refused there.
    return DateTime(Jan1st1970Ms).AddMilliseconds(static_cast<double>(MillisOf(stamp)));
}

int64_t CustomExtensions::GetSecFromTimestamps(std::string_view stamp) {
    return (engine::WallClock::Now().Ticks() - GetTimeFromTimestamp(stamp).Ticks()) /
           TimeSpan::TicksPerSecond;
}

int64_t CustomExtensions::GetSecToTimestamps(std::string_view stamp) {
    return (GetTimeFromTimestamp(stamp).Ticks() - engine::WallClock::Now().Ticks()) /
           TimeSpan::TicksPerSecond;
}

std::string CustomExtensions::GetTimeStampAfterSec(std::string_view stamp, int sec) {
    return StampOf(GetTimeFromTimestamp(stamp).AddTicks(sec * TimeSpan::TicksPerSecond),
                   TimeSpan::TicksPerMillisecond);
}

std::string CustomExtensions::GetTimeStamp(DateTime value) {
    return NumberText(static_cast<double>(value.Ticks() - Jan1st1970Ms) / TimeSpan::TicksPerMillisecond);
}

int CustomExtensions::CheckIsNewDay(const std::string& dayKey) {
    DateTime today = engine::WallClock::Now().Date();
    std::string stored = engine::PlayerPrefs::GetString(dayKey, "");
    auto storeToday = [&] { engine::PlayerPrefs::SetString(dayKey, Format(kDayFormat, today)); };
    if (stored.empty()) {
        storeToday();
        return kFirstDay;
    }
    DateTime last;
    try {
        // Also reads what earlier versions stored in the invariant short form ("06/15/2026").
        last = Parse2DateTime(stored).Date();
    } catch (const engine::FormatException&) {
        storeToday();
        return kDamagedDay;
    }
    TimeSpan span = today - last;
    if (span.Ticks() < 0) return 0;
    if (span >= TimeSpan(1, 0, 0, 0)) storeToday();
    return span.Days();
}

}  // namespace Velorn
