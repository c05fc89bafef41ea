// TradPlusAdInfo: one notice's ad information from mediation client B, parsed from the notice's
// dictionary (a JSON object; none gives every default). A value copied out of the notice, kept by
// nobody past the notice's handling.
#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Velorn {

class TradPlusAdInfo {
  public:
    // 0.2 as the single-precision constant it was written as.
    static constexpr double DefaultEcpm = static_cast<double>(0.2f);

    TradPlusAdInfo() : TradPlusAdInfo(nullptr) {}
    explicit TradPlusAdInfo(const nlohmann::json* info);

    // The entry's own text; `defaultValue` without a dictionary, the key or a value.
    static std::string GetStringFromDictionary(const nlohmann::json* dictionary, std::string_view key,
                                               const std::string& defaultValue);
    // The entry's text read as a number in any style of the invariant culture; `defaultValue` when
    // it is missing, null or no number.
    static double GetDoubleFromDictionary(const nlohmann::json* dictionary, std::string_view key,
                                          double defaultValue);
    static std::string InvariantCultureToString(const nlohmann::json& value);

    // EcpmExact when the precision is "exact", else Ecpm.
    double SelectedEcpm() const { return EcpmPrecision == "exact" ? EcpmExact : Ecpm; }

    std::string TpAdUnitId;
    std::string AdSourceName;
    std::string AdNetworkId;
    std::string AdSourceId;
    double Ecpm = DefaultEcpm;
    std::string EcpmPrecision;
    double EcpmExact = DefaultEcpm;
    std::string IsoCode;
    std::string NetworkType;
    // The nested configuration when the notice holds one as a dictionary.
    std::shared_ptr<const nlohmann::json> ConfigBeanConfig;
};

}  // namespace Velorn
