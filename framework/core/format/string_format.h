// The composite formatter: "{index[,alignment][:format]}" patterns with the invariant culture's
// numeric, date and time-span formats, and the one way numbers become text. It never throws: a
// placeholder without an argument, or a malformed one, is left in the text as it stands and a
// warning is logged, so that texts from tables and downloads can be used as patterns safely.
#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object_array.h"
#include "framework/core/format/format_arg.h"

namespace Velorn {

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);
std::string FormatObjects(std::string_view pattern, const engine::ObjectArray& args);

template <class... A>
std::string Format(std::string_view pattern, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        return FormatList(pattern, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatList(pattern, list);
    }
}

// The text of one value with a format string, as value.ToString(format) gives it.
std::string ToText(const FormatArg& value, std::string_view format = {});

// Shortest text that reads back as the same number: 0.1 -> "0.1", 1e20 -> "1E+20", 1.0 -> "1".
std::string NumberText(double value);
std::string NumberText(float value);
inline std::string BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace Velorn
