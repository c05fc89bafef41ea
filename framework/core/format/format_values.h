// The composite formatter's value formats, one routine per kind of value: numbers (standard and
// custom numeric formats of the invariant culture), dates and time spans. Internal to the formatter.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "framework/core/format/format_arg.h"

namespace Velorn::format_detail {

std::string NumberToText(const FormatArg& value, std::string_view format);
std::string DateToText(const engine::DateTime& value, std::string_view format);
std::string SpanToText(const engine::TimeSpan& value, std::string_view format);

}  // namespace Velorn::format_detail
