// ConfigBean: the identifiers of one ad-network placement, read from the members "appId", "appKey",
// "placementId" and "unitId" of a JSON object. Nothing missing is an error: it reads as empty.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Velorn {

class ConfigBean {
  public:
    // No dictionary (nullptr, or a JSON value that is not an object): every identifier is empty.
    explicit ConfigBean(const nlohmann::json* dictionary);

    // The text of the value under `key` (numbers and flags as the invariant culture writes them),
    // or `defaultValue` when there is no dictionary, no such key, or the value is null.
    static std::string GetStringFromDictionary(const nlohmann::json* dictionary, std::string_view key,
                                               const std::string& defaultValue);
    // A value's own text: texts as they are, numbers and flags as the invariant culture writes them.
    static std::string ValueText(const nlohmann::json& value);

    std::string AppId;
    std::string AppKey;
    std::string PlacementId;
    std::string UnitId;
};

}  // namespace Velorn
