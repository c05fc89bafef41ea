// TimeHelper: comparisons of local date-times, and of instants stored as text (the decimal count of
// 100 ns ticks of a local date-time).
#pragma once
#include <string_view>

#include "engine/core/date_time.h"

namespace Velorn {

class TimeHelper {
  public:
    // The smallest date-time for an empty text; FormatException for a text that is not a number,
    // ArgumentOutOfRangeException for a number outside the calendar (before year 1, after 9999).
    static engine::DateTime TicksToDateTime(std::string_view target);
    // Whole seconds from the stored instant to now, truncated (and held within int's range);
    // 2147483647 for an empty text; the exceptions of TicksToDateTime.
    static int PassSecond(std::string_view target);
    static engine::TimeSpan GetSurplusTime(engine::DateTime target);
    static engine::TimeSpan GetPastTime(engine::DateTime target);
    // Compare whole calendar dates with today's local date.
    static bool IsToday(engine::DateTime target);
    static bool IsYesterday(engine::DateTime target);
};

}  // namespace Velorn
