#include "framework/core/time/time_helper.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/exceptions.h"
#include "framework/core/extensions/helper.h"

namespace Velorn {
namespace {

engine::DateTime StoredDateTime(std::string_view target) {
    std::optional<int64_t> ticks = Helper::TryParseInt64(target);
    if (!ticks)
        throw engine::FormatException("Input string was not in a correct format: \"" + std::string(target) +
                                      "\"");
    return engine::DateTime::FromTicks(*ticks);
}

}  // namespace

engine::DateTime TimeHelper::TicksToDateTime(std::string_view target) {
    if (target.empty()) return engine::DateTime::MinValue();
    return StoredDateTime(target);
}

int TimeHelper::PassSecond(std::string_view target) {
    if (target.empty()) return 2147483647;
    int64_t passed =
        (engine::WallClock::Now() - StoredDateTime(target)).Ticks() / engine::TimeSpan::TicksPerSecond;
    // More than 68 years either way: the nearest int, not a wrapped one.
    return static_cast<int>(std::clamp<int64_t>(passed, INT32_MIN, INT32_MAX));
}

engine::TimeSpan TimeHelper::GetSurplusTime(engine::DateTime target) {
    return target - engine::WallClock::Now();
}

engine::TimeSpan TimeHelper::GetPastTime(engine::DateTime target) {
    return engine::WallClock::Now() - target;
}

// Whole dates are compared: the day of the month alone would call a day of last month "today".
bool TimeHelper::IsToday(engine::DateTime target) {
    return target.Date() == engine::WallClock::Now().Date();
}

bool TimeHelper::IsYesterday(engine::DateTime target) {
    return target.Date().Ticks() == engine::WallClock::Now().Date().Ticks() - engine::TimeSpan::TicksPerDay;
}

}  // namespace Velorn
