/*
 * Reads a notice's dictionary into plain fields, replacing whatever is absent with a default. Text
 * goes through ConfigBean's helpers, and numbers are first turned into text by the same class and
 * then parsed. No reader throws away the whole record because of one bad entry.
 */
#include "framework/ads/trad_plus_ad_info.h"

#include "framework/core/extensions/config_bean.h"
#include "framework/core/extensions/helper.h"

namespace Velorn {

TradPlusAdInfo::TradPlusAdInfo(const nlohmann::json* info)
    : TpAdUnitId(GetStringFromDictionary(info, "tpAdUnitId", "")),
      AdSourceName(GetStringFromDictionary(info, "adSourceName", "")),
      AdNetworkId(GetStringFromDictionary(info, "adNetworkId", "")),
      AdSourceId(GetStringFromDictionary(info, "adSourceId", "")),
      Ecpm(GetDoubleFromDictionary(info, "ecpm", DefaultEcpm)),
      EcpmPrecision(GetStringFromDictionary(info, "ecpmPrecision", "")),
      EcpmExact(GetDoubleFromDictionary(info, "ecpmExact", DefaultEcpm)),
      IsoCode(GetStringFromDictionary(info, "isoCode", "")),
      NetworkType(GetStringFromDictionary(info, "networkType", "")) {
    // The initializers above have already run with this same pointer, so the readers must cope
    // with null themselves; this check only guards the nested lookup.
    if (!info || !info->is_object()) return;
    auto it = info->find("configBean");
    // A deep copy, so the record stays valid after the notice's dictionary is gone.
    if (it != info->end() && it->is_object()) ConfigBeanConfig = std::make_shared<const nlohmann::json>(*it);
}

std::string TradPlusAdInfo::GetStringFromDictionary(const nlohmann::json* dictionary, std::string_view key,
                                                    const std::string& defaultValue) {
    return ConfigBean::GetStringFromDictionary(dictionary, key, defaultValue);
}

double TradPlusAdInfo::GetDoubleFromDictionary(const nlohmann::json* dictionary, std::string_view key,
                                               double defaultValue) {
    if (!dictionary || !dictionary->is_object()) return defaultValue;
    auto it = dictionary->find(std::string(key));
    if (it == dictionary->end() || it->is_null()) return defaultValue;
    // Going through text lets a JSON number and a quoted number take the same path: 1.5 and "1.5"
    // both give 1.5, while "abc" gives defaultValue.
    return Helper::TryParseDouble(InvariantCultureToString(*it)).value_or(defaultValue);
}

std::string TradPlusAdInfo::InvariantCultureToString(const nlohmann::json& value) {
    return ConfigBean::ValueText(value);
}

}  // namespace Velorn
