/*
 * Translates network numbers by name and holds the language ratio table.
 */
#include "framework/sdk/data_analysis_define.h"

#include <string_view>

namespace Velorn {

int DataAnalysisDefine::GetPlatformIndexByVantrelsdkIndex(int index) {
    if (index < 0 || static_cast<size_t>(index) >= VantrelsdkPlatformList.size()) return UnknownPlatformIndex;
    // The two lists share names, not positions: 5 is "facebook" here and becomes 3, while 9,
    // "marketplace", has no counterpart and becomes 37.
    std::string_view name = VantrelsdkPlatformList[static_cast<size_t>(index)];
    for (size_t i = 0; i < PLATFORMLIST.size(); ++i) {
        if (PLATFORMLIST[i] == name) return static_cast<int>(i);
    }
    return UnknownPlatformIndex;
}

// Ratios descend, so a reader going from the top meets the higher one first for a language in two
// groups: Spanish at 0.6 before 0.36.
const DataAnalysisDefine::CountryRatios& DataAnalysisDefine::countryRatioDic() {
    static const CountryRatios ratios{
        {1.0f,
         {"Dutch", "English", "German", "Swedish", "German", "Dutch", "Japanese", "Norwegian", "Danish"}},
        {0.6f, {"ChineseTraditional", "Icelandic", "English", "French", "Finnish", "Spanish"}},
        {0.36f,
         {"Korean", "Spanish", "Portuguese", "Estonian", "Slovenian", "Latvian", "Italian", "Greek",
          "Bulgarian"}},
        {0.1f,
         {"Romanian", "Belarusian", "Polish", "Slovak", "Czech", "SerboCroatian", "Indonesian", "Hungarian",
          "Russian", "Ukrainian"}},
    };
    return ratios;
}

}  // namespace Velorn
