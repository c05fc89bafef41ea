// Reading configuration JSON onto fields: a present, non-null key must hold the field's type
// (otherwise nlohmann::json throws type_error, which callers report as a damaged asset); a
// missing or null key leaves the field's default.
#pragma once
#include <nlohmann/json.hpp>

namespace Velorn {

template <class T>
void ReadField(const nlohmann::json& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean())
            throw nlohmann::json::type_error::create(302, std::string(key) + " is not a boolean", &*it);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        if (!it->is_number_integer())
            throw nlohmann::json::type_error::create(302, std::string(key) + " is not an integer", &*it);
    }
    field = it->get<T>();
}

}  // namespace Velorn
