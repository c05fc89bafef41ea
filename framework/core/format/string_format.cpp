/*
 * Turns patterns with numbered placeholders into text. The arguments reach the scan wrapped as
 * FormatArg values; the scan reads the pattern once from left to right and asks ToText for each
 * placeholder's text. ToText chooses by the value's kind and leaves numbers, dates and time spans
 * to format_detail. No state is kept between calls, and a mistake in a pattern becomes a warning
 * in the log, not an error for the caller.
 */
#include "framework/core/format/string_format.h"

#include <charconv>
#include <cmath>

#include "engine/core/debug_log.h"
#include "engine/core/type_name.h"
#include "framework/core/format/format_values.h"

namespace Velorn {
namespace {

using format_detail::DateToText;
using format_detail::NumberToText;
using format_detail::SpanToText;

// Writes straight to the engine's log, so the level set in Log does not filter these warnings.
void Warn(std::string_view what, std::string_view pattern) {
    engine::Debug::LogWarning(std::string("Format: ") + std::string(what) + " in \"" + std::string(pattern) +
                              "\"");
}

// The characters of a UTF-8 text, which an alignment width counts: every byte but the
// continuation bytes of a multi-byte character.
size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    // Adds 0 or 1 per byte: "é" is the bytes 0xC3 0xA9, and 0xA9 & 0xC0 is 0x80, so only the first
    // one counts and the result is 1.
    for (char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

}  // namespace

// std::any gives its value back only under the exact type stored, with no conversion, so int, long
// and long long each need a branch. An empty any leaves this argument as it was; a type not
// listed, such as an enum, becomes the text of its type name.
void FormatArg::AssignAny(const std::any& v) {
    if (!v.has_value()) return;
    const std::type_info& t = v.type();
    if (t == typeid(bool))
        *this = FormatArg(std::any_cast<bool>(v));
    else if (t == typeid(int))
        *this = FormatArg(std::any_cast<int>(v));
    else if (t == typeid(long))
        *this = FormatArg(std::any_cast<long>(v));
    else if (t == typeid(long long))
        *this = FormatArg(std::any_cast<long long>(v));
    else if (t == typeid(short))
        *this = FormatArg(std::any_cast<short>(v));
    else if (t == typeid(signed char))
        *this = FormatArg(std::any_cast<signed char>(v));
    else if (t == typeid(unsigned))
        *this = FormatArg(std::any_cast<unsigned>(v));
    else if (t == typeid(unsigned long))
        *this = FormatArg(std::any_cast<unsigned long>(v));
    else if (t == typeid(unsigned long long))
        *this = FormatArg(std::any_cast<unsigned long long>(v));
    else if (t == typeid(unsigned short))
        *this = FormatArg(std::any_cast<unsigned short>(v));
    else if (t == typeid(unsigned char))
        *this = FormatArg(std::any_cast<unsigned char>(v));
    else if (t == typeid(char))
        *this = FormatArg(std::any_cast<char>(v));
    else if (t == typeid(float))
        *this = FormatArg(std::any_cast<float>(v));
    else if (t == typeid(double))
        *this = FormatArg(std::any_cast<double>(v));
    else if (t == typeid(std::string))
        *this = FormatArg(std::any_cast<const std::string&>(v));
    else if (t == typeid(const char*))
        *this = FormatArg(std::any_cast<const char*>(v));
    else if (t == typeid(std::string_view))
        *this = FormatArg(std::any_cast<std::string_view>(v));
    else if (t == typeid(engine::DateTime))
        *this = FormatArg(std::any_cast<engine::DateTime>(v));
    else if (t == typeid(engine::TimeSpan))
        *this = FormatArg(std::any_cast<engine::TimeSpan>(v));
    else if (t == typeid(std::nullptr_t))
        *this = FormatArg();
    else
        *this = FormatArg(engine::FullTypeName(t));
}

std::string NumberText(double value) {
    return ToText(FormatArg(value));
}
std::string NumberText(float value) {
    return ToText(FormatArg(value));
}

// Null gives an empty text, and booleans, characters and texts ignore the format. An enum gives
// its name for no format, G or F in either case; another format, such as "D", treats it as a
// number.
std::string ToText(const FormatArg& a, std::string_view format) {
    switch (a.kind()) {
        case FormatArg::Kind::Null:
            return {};
        case FormatArg::Kind::Bool:
            return BoolText(a.asSigned() != 0);
        case FormatArg::Kind::Char:
        case FormatArg::Kind::Text:
            return a.asText();
        case FormatArg::Kind::Date:
            return DateToText(a.asDate(), format);
        case FormatArg::Kind::Span:
            return SpanToText(a.asSpan(), format);
        case FormatArg::Kind::Enum:
            if (format.empty() || format == "G" || format == "g" || format == "F" || format == "f")
                return a.enumName();
            return NumberToText(a, format);
        default:
            return NumberToText(a, format);
    }
}

// Converts every element in order, used by the pattern or not, so that element n answers
// placeholder {n}.
std::string FormatObjects(std::string_view pattern, const engine::ObjectArray& args) {
    std::vector<FormatArg> list;
    list.reserve(args.size());
    for (auto& a : args)
        list.emplace_back(a);
    return FormatList(pattern, list);
}

// Text from an argument goes to the output and is never scanned again, so braces inside an
// argument have no meaning here.
std::string FormatList(std::string_view p, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(p.size() + 16 * args.size());
    size_t i = 0;
    while (i < p.size()) {
        char c = p[i];
        if (c == '}') {
            if (i + 1 < p.size() && p[i + 1] == '}') {
                out.push_back('}');
                i += 2;
            } else {
                Warn("a '}' without its '{'", p);
                out.push_back('}');
                ++i;
            }
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < p.size() && p[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // {index[,alignment][:format]}
        size_t close = p.find('}', i + 1);
        // The first '}' ends a placeholder, so a format cannot contain one. Without any, the rest
        // of the pattern is copied as it stands: "a {0" stays "a {0".
        if (close == std::string_view::npos) {
            Warn("a '{' without its '}'", p);
            out.append(p.substr(i));
            break;
        }
        std::string_view item = p.substr(i + 1, close - i - 1);
        std::string_view format;
        // The format is cut off before the comma is looked for, because a format may hold commas
        // itself: "0,8:#,##0" splits into the format "#,##0" and the item "0,8".
        if (size_t colon = item.find(':'); colon != std::string_view::npos) {
            format = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        bool valid = true;
        if (size_t comma = item.find(','); comma != std::string_view::npos) {
            std::string_view a = item.substr(comma + 1);
            while (!a.empty() && a.front() == ' ')
                a.remove_prefix(1);
            while (!a.empty() && a.back() == ' ')
                a.remove_suffix(1);
            // from_chars skips no spaces and stops at the first character it can't use, hence the
            // trimming above and the check that it reached the end: "5x" and an empty alignment
            // are both malformed.
            auto r = std::from_chars(a.data(), a.data() + a.size(), alignment);
            valid = r.ec == std::errc() && r.ptr == a.data() + a.size() && std::abs(alignment) < 1000000;
            item = item.substr(0, comma);
        }
        // Spaces are allowed after the index but not before it: "{0 ,5}" is read, "{ 0}" is
        // malformed. A negative index fails too, since size_t takes no sign.
        while (!item.empty() && item.back() == ' ')
            item.remove_suffix(1);
        size_t index = 0;
        auto r = std::from_chars(item.data(), item.data() + item.size(), index);
        valid = valid && !item.empty() && r.ec == std::errc() && r.ptr == item.data() + item.size();
        if (!valid || index >= args.size()) {
            Warn(valid ? "a placeholder without an argument" : "a malformed placeholder", p);
            out.append(p.substr(i, close - i + 1));
            i = close + 1;
            continue;
        }
        std::string text = ToText(args[index], format);
        size_t width = static_cast<size_t>(std::abs(alignment));
        // The width is a minimum, so a longer text is not cut. With "abc", {0,5} gives two spaces
        // and then "abc", and {0,-5} gives "abc" and then two spaces.
        if (size_t length = alignment == 0 ? 0 : CharacterCount(text); length < width) {
            if (alignment > 0)
                text.insert(text.begin(), width - length, ' ');
            else
                text.append(width - length, ' ');
        }
        out += text;
        i = close + 1;
    }
    return out;
}

}  // namespace Velorn
