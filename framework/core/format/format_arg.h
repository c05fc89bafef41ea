// FormatArg: one argument of a composite format, made from any value the code base formats:
// numbers, bools, characters, texts, dates, time spans, enumerations (by name when the enumeration
// provides EnumName(value), found by argument-dependent lookup), objects with ToString(), and the
// loosely typed std::any of an ObjectArray.
#pragma once
#include <any>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/date_time.h"

namespace Velorn {

// Holds a value in one of a few storage forms, with kind_ telling how to read it. Bool, Signed,
// Date, Span and Enum lie in int64_t, Unsigned in uint64_t, Float and Double in double, Char and
// Text in a string. Check kind() before a getter: std::get throws std::bad_variant_access when the
// stored form differs.
class FormatArg {
  public:
    enum class Kind { Null, Bool, Char, Signed, Unsigned, Float, Double, Text, Date, Span, Enum };

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(bool v) : kind_(Kind::Bool), value_(static_cast<int64_t>(v)) {}
    // Stored as a one-character string, so it is read with asText().
    FormatArg(char v) : kind_(Kind::Char), value_(std::string(1, v)) {}
    // The value is widened to 64 bits, and bits_ keeps the original width: an int8_t of -1 is
    // stored as a 64-bit -1 with bits_ = 8.
    template <std::signed_integral T>
    requires(!std::is_same_v<T, char> && !std::is_same_v<T, bool>) FormatArg(T v)
        : kind_(Kind::Signed), bits_(sizeof(T) * 8), value_(static_cast<int64_t>(v)) {}
    template <std::unsigned_integral T>
    requires(!std::is_same_v<T, bool>) FormatArg(T v)
        : kind_(Kind::Unsigned), bits_(sizeof(T) * 8), value_(static_cast<uint64_t>(v)) {}
    // Widening to double is exact, but 0.1f then reads as about 0.100000001; the separate kind
    // records that only float precision is meant.
    FormatArg(float v) : kind_(Kind::Float), value_(static_cast<double>(v)) {}
    FormatArg(double v) : kind_(Kind::Double), value_(v) {}
    // A null pointer becomes Kind::Null but still stores an empty string, so the std::string is
    // never built from null.
    FormatArg(const char* v) : kind_(v ? Kind::Text : Kind::Null), value_(std::string(v ? v : "")) {}
    FormatArg(std::string v) : kind_(Kind::Text), value_(std::move(v)) {}
    FormatArg(std::string_view v) : kind_(Kind::Text), value_(std::string(v)) {}
    // The ticks alone would lose the date's kind, so it is kept beside them for asDate() to
    // rebuild the same date.
    FormatArg(const engine::DateTime& v) : kind_(Kind::Date), value_(v.Ticks()), dateKind_(v.Kind()) {}
    FormatArg(const engine::TimeSpan& v) : kind_(Kind::Span), value_(v.ticks) {}
    // Exactly a std::any (a template, so that FormatArg stays copyable in containers).
    template <class T>
    requires std::same_as<T, std::any> FormatArg(const T& v) { AssignAny(v); }
    // The name is settled at construction; without an EnumName for the type it is the number in
    // decimal, such as "3".
    template <class E>
    requires std::is_enum_v<E> FormatArg(E v)
        : kind_(Kind::Enum), bits_(sizeof(E) * 8), value_(static_cast<int64_t>(v)) {
        if constexpr (requires { EnumName(v); })
            enumName_ = std::string(EnumName(v));
        else
            enumName_ = std::to_string(static_cast<int64_t>(v));
    }
    template <class T>
    requires requires(const T& t) {
        { t.ToString() } -> std::convertible_to<std::string>;
    }
    // ToString() runs here, once, so later changes to the object do not show in the argument.
    FormatArg(const T& v) : kind_(Kind::Text), value_(std::string(v.ToString())) {}
    template <class T>
    requires requires(const T& t) {
        { t.ToString() } -> std::convertible_to<std::string>;
    }
    // The pointer is read only during construction and not kept, so the object need not outlive
    // the argument.
    FormatArg(const T* v) : kind_(v ? Kind::Text : Kind::Null), value_(std::string(v ? v->ToString() : "")) {}

    Kind kind() const { return kind_; }
    int bits() const { return bits_; }
    int64_t asSigned() const { return std::get<int64_t>(value_); }
    uint64_t asUnsigned() const { return std::get<uint64_t>(value_); }
    double asDouble() const { return std::get<double>(value_); }
    const std::string& asText() const { return std::get<std::string>(value_); }
    const std::string& enumName() const { return enumName_; }
    engine::DateTime asDate() const { return engine::DateTime(std::get<int64_t>(value_), dateKind_); }
    engine::TimeSpan asSpan() const { return engine::TimeSpan(std::get<int64_t>(value_)); }

  private:
    void AssignAny(const std::any& v);
    Kind kind_ = Kind::Null;
    // Stays 32 for the constructors that set no width; only the integer and enumeration ones do.
    int bits_ = 32;
    std::variant<std::monostate, int64_t, uint64_t, double, std::string> value_;
    engine::DateTimeKind dateKind_ = engine::DateTimeKind::Unspecified;
    std::string enumName_;
};

}  // namespace Velorn
