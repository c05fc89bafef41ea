#include "framework/sdk/data_analysis_define.h"

namespace Velorn {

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
