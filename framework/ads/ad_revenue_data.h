// AdRevenueData: the record of one paid impression, made by an ad handler for each paid-impression
// notice and handed to the analytics hub, which passes the same object to every back end in turn (a
// back end may rewrite platformName in it). Nobody keeps it afterwards. Texts the mediation client
// did not give are empty.
#pragma once
#include <cmath>
#include <string>

namespace Velorn {

class AdRevenueData {
  public:
    // The mediation clients report -1 when they do not know an impression's revenue.
    static constexpr double UnknownRevenue = -1;

    // USD for this one impression (not per thousand).
    double revenue = 0;
    std::string countryCode;
    std::string networkName;
    std::string adUnitId;
    std::string adFormat;
    std::string placement;
    // "applovin_max" (adapter A) or "tradplus" (adapter B).
    std::string platformName;

    // False for the clients' unknown revenue (or any negative or non-number value), which no
    // back end may receive as an amount.
    bool IsRevenueKnown() const { return IsKnown(revenue); }
    static bool IsKnown(double amount) { return std::isfinite(amount) && amount >= 0; }
    // An amount (revenue or eCPM) as a back end may receive it: an unknown one reads 0.
    static double Reported(double amount) { return IsKnown(amount) ? amount : 0; }
};

}  // namespace Velorn
