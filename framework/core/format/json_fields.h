// Reading configuration JSON onto fields: a present, non-null key must hold the field's type
// (otherwise nlohmann::json throws type_error, which callers report as a damaged asset); a
// missing or null key leaves the field's default.
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>
#include <utility>

namespace Velorn {

// The integer a JSON value holds when it is a whole number that T can hold; none for a fraction,
// text or a number beyond T (which a plain conversion would wrap or make undefined).
template <class T>
std::optional<T> JsonInteger(const nlohmann::json& value) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    if (value.is_number_unsigned()) {
        const auto number = value.get<nlohmann::json::number_unsigned_t>();
        if (std::in_range<T>(number)) return static_cast<T>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<nlohmann::json::number_integer_t>();
        if (std::in_range<T>(number)) return static_cast<T>(number);
    }
    return std::nullopt;
}

template <class T>
void ReadField(const nlohmann::json& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean())
            throw nlohmann::json::type_error::create(302, std::string(key) + " is not a boolean", &*it);
    } else if constexpr (std::is_integral_v<T>) {
        std::optional<T> number = JsonInteger<T>(*it);
        if (!number)
            throw nlohmann::json::type_error::create(
                302, std::string(key) + " is not an integer in its range", &*it);
        field = *number;
        return;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        if (!it->is_number_integer())
            throw nlohmann::json::type_error::create(302, std::string(key) + " is not an integer", &*it);
    }
    field = it->get<T>();
}

}  // namespace Velorn
