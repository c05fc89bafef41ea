// DataAnalysisDefine: constants of the analytics services.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Velorn {

class DataAnalysisDefine {
  public:
    static constexpr const char* EVENTID_STARTLEVEL = "Event_StartLevel";
    // Ad-value ratios by the device's language (engine language names), in this order; a language
    // listed more than once is listed as the analytics service lists it.
    using CountryRatios = std::vector<std::pair<float, std::vector<std::string>>>;
    static const CountryRatios& countryRatioDic();
};

}  // namespace Velorn
