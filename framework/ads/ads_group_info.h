// AdsGroupInfo: one candidate placement of a bidding group, with the last eCPM its unit filled at.
#pragma once
#include <string>

namespace Velorn {

struct AdsGroupInfo {
    std::string inter;
    std::string unitId;
    // USD per thousand impressions; 0 until a fill is reported.
    double ecpm = 0;
    int type = 0;
};

}  // namespace Velorn
