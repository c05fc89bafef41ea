#include "framework/core/extensions/config_bean.h"

#include "framework/core/format/string_format.h"

namespace Velorn {

ConfigBean::ConfigBean(const nlohmann::json* dictionary)
    : AppId(GetStringFromDictionary(dictionary, "appId", "")),
      AppKey(GetStringFromDictionary(dictionary, "appKey", "")),
      PlacementId(GetStringFromDictionary(dictionary, "placementId", "")),
      UnitId(GetStringFromDictionary(dictionary, "unitId", "")) {}

std::string ConfigBean::GetStringFromDictionary(const nlohmann::json* dictionary, std::string_view key,
                                                const std::string& defaultValue) {
    if (!dictionary || !dictionary->is_object()) return defaultValue;
    auto it = dictionary->find(std::string(key));
    if (it == dictionary->end() || it->is_null()) return defaultValue;
    return ValueText(*it);
}

std::string ConfigBean::ValueText(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::string:
            return value.get<std::string>();
        case nlohmann::json::value_t::boolean:
            return ToText(value.get<bool>());
        case nlohmann::json::value_t::number_integer:
            return ToText(value.get<int64_t>());
        case nlohmann::json::value_t::number_unsigned:
            return ToText(value.get<uint64_t>());
        case nlohmann::json::value_t::number_float:
            return ToText(value.get<double>());
        default:
            return value.dump();
    }
}

}  // namespace Velorn
