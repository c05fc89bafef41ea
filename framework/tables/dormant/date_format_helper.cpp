#include "framework/tables/dormant/date_format_helper.h"

#include "framework/core/format/string_format.h"
#include "framework/core/format/text_case.h"
#include "framework/tables/td_language_table.h"

namespace Velorn {
namespace {

struct Parts {
    int64_t s, d, h, m, c;
};

Parts Split(int64_t s) {
    return {s, s / 86400, (s % 86400) / 3600, (s % 3600) / 60, s % 60};
}

std::string Word(const char* key) {
    return TDLanguageTable::Get(key);
}

// The two-unit parts shared by the OutTwo forms, laid into `pattern`.
std::string TwoUnits(int64_t timestamp, std::string_view pattern) {
    Parts p = Split(timestamp);
    if (p.s >= 86400) return Format(pattern, p.d, Word("Day"), p.h, Word("Hours"));
    if (p.s % 86400 >= 3600) return Format(pattern, p.h, Word("Hours"), p.m, Word("Minute"));
    return Format(pattern, p.m, Word("Minute"), p.c, Word("Second"));
}

}  // namespace

std::string DateFormatHelper::FormatMaxUnitDayOutOne(int64_t timestamp) {
    Parts p = Split(timestamp);
    if (p.s >= 86400) return Format("{0}{1}", p.d, Word("Day"));
    if (p.s % 86400 >= 3600) return Format("{0}{1}", p.h, Word("Hours"));
    if (p.s % 3600 >= 60) return Format("{0}{1}", p.m, Word("Minute"));
    return Format("{0}{1}", p.c, Word("Second"));
}

std::string DateFormatHelper::FormatMaxUnitDayOutTwo(int64_t timestamp) {
    return TwoUnits(timestamp, "{0}{1}{2}{3}");
}

std::string DateFormatHelper::FormatUnitDayOutTwoEx(int64_t seconds) {
    return FormatMaxUnitDayOutTwo(seconds);
}

std::string DateFormatHelper::FormatColorMaxUnitDayOutTwo(int64_t timestamp) {
    return TwoUnits(timestamp, "[a1ee3e]{0}[-]{1}[a1ee3e]{2}[-]{3}");
}

std::string DateFormatHelper::FormatColorMaxUnitDayOutTwoEx(int64_t timestamp) {
    return TwoUnits(timestamp, "[a1ee3e]{0}{1}{2}{3}[-]");
}

std::string DateFormatHelper::FormatMaxUnitTimeOutTwo(int64_t timestamp) {
    Parts p = Split(timestamp);
    if (p.s >= 86400) return Format("{0}:{1:D2}", p.d, p.h);
    if (p.s % 86400 >= 3600) return Format("{0:D2}:{1:D2}", p.h, p.m);
    return Format("{0:D2}:{1:D2}", p.m, p.c);
}

std::string DateFormatHelper::FormatRemainTime(int64_t timestamp) {
    Parts p = Split(timestamp);
    if (p.s >= 86400)
        return Format("{0}{1}{2}{3}{4}{5}{6}{7}", p.d, Word("Day"), p.h, Word("Hours"), p.m, Word("Minute"),
                      p.c, Word("Second"));
    if (p.s % 86400 >= 3600)
        return Format("{0}{1}{2}{3}{4}{5}", p.h, Word("Hours"), p.m, Word("Minute"), p.c, Word("Second"));
    if (p.s % 3600 < 60) return Format("{0}{1}", p.c, Word("Second"));
    return Format("{0}{1}{2}{3}", p.m, Word("Minute"), p.c, Word("Second"));
}

std::string DateFormatHelper::FormatSecOutTwoEx(int64_t seconds, bool shorFormat, bool lower) {
    Parts p = Split(seconds);
    std::string day = shorFormat ? "D" : Word("Day");
    std::string hour = shorFormat ? "H" : Word("Hours");
    std::string minute = shorFormat ? "M" : Word("Min");
    std::string second = shorFormat ? "S" : Word("Sec");
    std::string text;
    if (p.s >= 86400)
        text = p.h == 0 ? Format("{0}{1}", p.d, day) : Format("{0}{1}{2}{3}", p.d, day, p.h, hour);
    else if (p.s % 86400 >= 3600)
        text = p.m == 0 ? Format("{0}{1}", p.h, hour) : Format("{0}{1}{2}{3}", p.h, hour, p.m, minute);
    else
        text = p.c == 0 ? Format("{0}{1}", p.m, minute) : Format("{0}{1}{2}{3}", p.m, minute, p.c, second);
    return lower ? TextCase::ToLower(text) : text;
}

std::string DateFormatHelper::FormatTime(int seconds, bool showHour) {
    int h = seconds / 3600, m = (seconds % 3600) / 60, c = seconds % 60;
    if (h != 0 || showHour) return Format("{0:D2}:{1:D2}:{2:D2}", h, m, c);
    return Format("{0:D2}:{1:D2}", m, c);
}

std::string DateFormatHelper::FormatCaseOneToTen(int dayNum) {
    static const char* const kWords[] = {"One", "Two",   "Three", "Four", "Five",
                                         "Six", "Seven", "Eight", "Nine", "Ten"};
    if (dayNum < 1 || dayNum > 10) return {};
    return Word(kWords[dayNum - 1]);
}

std::string DateFormatHelper::FormatCaseDayNum(int dayNum) {
    if (dayNum <= 10) return FormatCaseOneToTen(dayNum);
    if (dayNum < 20) return Format("{0}{1}", Word("Ten"), FormatCaseOneToTen(dayNum % 10));
    std::string last = dayNum % 10 == 0 ? Word("Ten") : FormatCaseOneToTen(dayNum % 10);
    return Format("{0}{1}", FormatCaseOneToTen(dayNum / 10), last);
}

std::string DateFormatHelper::FormatDateDayNum(int dayNum) {
    if (dayNum == 1) return Word("UI_Summon_Today");
    if (dayNum == 2) return Word("UI_Summon_Tomorrow");
    return TDLanguageTable::GetFormat("UI_Summon_Days", FormatCaseDayNum(dayNum - 1));
}

}  // namespace Velorn
