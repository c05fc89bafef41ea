// ThresholdTable: per-language integer thresholds parsed from an ordered list of texts; text i gives
// threshold i of every language as "lang=number" pieces joined by "|". Used by the ad-value and the
// first-day milestones.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace Velorn {

class ThresholdTable {
  public:
    using Table = std::map<std::string, std::vector<int>>;

    // Adds the texts' languages to `table`; a language met for the first time gets one zero per
    // text. `fallback`, when still empty, becomes the first language met. Throws
    // engine::FormatException when a number is not a decimal integer.
    static void Parse(const std::vector<std::string>& texts, Table& table, std::string& fallback);
    // The thresholds of the current language, else those of `fallback`; nullptr when neither.
    static const std::vector<int>* ForLanguage(const Table& table, const std::string& fallback);
};

}  // namespace Velorn
