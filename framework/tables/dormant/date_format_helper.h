// DateFormatHelper: a number of seconds or a day number as display text, with the unit words of
// the language table ("Day", "Hours", "Minute", "Second", "Min", "Sec", "One" ... "Ten").
#pragma once
#include <cstdint>
#include <string>

namespace Velorn {

class DateFormatHelper {
  public:
    // The largest unit only: "2Day", "3Hours", "5Minute", "9Second".
    static std::string FormatMaxUnitDayOutOne(int64_t timestamp);
    // The two largest units: "1Day2Hours", "1Hours2Minute", "2Minute5Second".
    static std::string FormatMaxUnitDayOutTwo(int64_t timestamp);
    static std::string FormatUnitDayOutTwoEx(int64_t seconds);
    static std::string FormatColorMaxUnitDayOutTwo(int64_t timestamp);
    static std::string FormatColorMaxUnitDayOutTwoEx(int64_t timestamp);
    // "1:01" (days:hours), "01:02" (hours:minutes) or "02:05" (minutes:seconds).
    static std::string FormatMaxUnitTimeOutTwo(int64_t timestamp);
    static std::string FormatRemainTime(int64_t timestamp);
    // Two units, the second left out when it is 0; with shorFormat the letters D, H, M, S.
    static std::string FormatSecOutTwoEx(int64_t seconds, bool shorFormat, bool lower);
    // "01:02:05", or "02:05" without hours unless showHour.
    static std::string FormatTime(int seconds, bool showHour);
    static std::string FormatCaseOneToTen(int dayNum);
    static std::string FormatCaseDayNum(int dayNum);
    static std::string FormatDateDayNum(int dayNum);
};

}  // namespace Velorn
