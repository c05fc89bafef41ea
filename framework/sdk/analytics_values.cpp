/*
 * Converts std::any values in two ways: into plain text through ObjectText, and into JSON-like
 * SdkParams through ToSdkValue and the two ToSdkParams overloads. Both routes wrap the value in a
 * FormatArg and choose by its kind. ToSdkValue and the object-map overload call each other, so
 * maps nested inside maps keep their structure.
 */
#include "framework/sdk/analytics_values.h"

#include <cstdlib>

#include "framework/core/format/string_format.h"

namespace Velorn {

std::string ObjectText(const std::any& value) {
    FormatArg arg(value);
    switch (arg.kind()) {
        case FormatArg::Kind::Float:
            return ToText(arg, "G7");
        case FormatArg::Kind::Double:
            return ToText(arg, "G15");
        default:
            return ToText(arg);
    }
}

platform::SdkParams ToSdkValue(const std::any& value) {
    if (!value.has_value() || value.type() == typeid(std::nullptr_t)) return nullptr;
    // any_cast matches the exact stored type, and maps must be caught before FormatArg, whose
    // default branch would flatten them to text.
    if (const auto* map = std::any_cast<EventObjectParams>(&value)) return ToSdkParams(*map);
    if (const auto* map = std::any_cast<EventParams>(&value)) return ToSdkParams(*map);
    FormatArg arg(value);
    switch (arg.kind()) {
        case FormatArg::Kind::Bool:
            return arg.asSigned() != 0;
        case FormatArg::Kind::Signed:
            return arg.asSigned();
        case FormatArg::Kind::Unsigned:
            return arg.asUnsigned();
        case FormatArg::Kind::Float:
            // Widening 0.1f directly would give 0.10000000149011612; going through the short text
            // "0.1" and back gives the double 0.1.
            return std::strtod(NumberText(static_cast<float>(arg.asDouble())).c_str(), nullptr);
        case FormatArg::Kind::Double:
            return arg.asDouble();
        default:
            return ToText(arg);
    }
}

platform::SdkParams ToSdkParams(const EventParams& dic) {
    // Starting from object() makes an empty map come out as an empty object.
    platform::SdkParams params = platform::SdkParams::object();
    for (const auto& [key, value] : dic)
        params[key] = value;
    return params;
}

platform::SdkParams ToSdkParams(const EventObjectParams& dic) {
    platform::SdkParams params = platform::SdkParams::object();
    for (const auto& [key, value] : dic)
        params[key] = ToSdkValue(value);
    return params;
}

}  // namespace Velorn
