/*
 * Converts the milestone start between moment, text and elapsed days, and reads a number from an
 * event payload.
 */
#include "framework/sdk/milestone_days.h"

#include "framework/core/extensions/custom_extensions.h"
#include "framework/core/extensions/helper.h"
#include "framework/core/format/string_format.h"

namespace Velorn::MilestoneDays {

std::string TimeText(engine::DateTime moment) {
    return CustomExtensions::ToStringEx(moment);
}

int PassDays(const std::string& storedStart) {
    engine::DateTime now = engine::DateTime::Now();
    engine::DateTime start = storedStart.empty() ? now : CustomExtensions::Parse2DateTime(storedStart);
    // 47 hours after the start give 1; a start 30 hours ahead of the clock gives -1.
    return (now - start).Days();
}

// Needs a payload with at least one value.
float FirstValueAsFloat(const engine::ObjectArray& args) {
    return Helper::String2Float(FormatObjects("{0}", {args[0]}));
}

}  // namespace Velorn::MilestoneDays
