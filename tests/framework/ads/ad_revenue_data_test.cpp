/*
 * Fixes two rules of the ad revenue data: which id text belongs to a network name, and which
 * revenue numbers count as a known amount. Both are checked without a world or any ad client, by
 * walking tables of inputs and expected answers. The id lookup always gives a text, with "99" for
 * names it does not know, so a caller gets no separate sign of failure.
 */
#include <cmath>

#include "framework/ads/ad_revenue_data.h"
#include "framework/ads/ads.h"
#include "support/world_fixture.h"

using namespace Velorn;

namespace {

TEST(AdNetworkIds, EveryNetworkNameOfTheTableGivesItsIdText) {
    // The ids are texts, not numbers, and follow no order, so a new network needs its own row
    // here.
    const std::pair<const char*, const char*> table[] = {
        {"unknown", "99"},      {"adcolony", "9"},
        {"admob", "2"},         {"applovin", "4"},
        {"chartboost", "10"},   {"facebook", "3"},
        {"ironsource", "8"},    {"mopub", "0"},
        {"pavix ads", "6"},     {"marketplace", "22"},
        {"fyber", "18"},        {"inmobi", "17"},
        {"vungle", "11"},       {"google_ad_manager", "1"},
        {"creative", "31"},     {"dap", "32"},
        {"baidu", "26"},        {"displayio", "12"},
        {"toutiao", "19"},      {"gdt", "20"},
        {"amazon", "33"},       {"flurry", "34"},
        {"tapjoy", "35"},       {"360", "24"},
        {"xiaomi", "30"},       {"4399", "25"},
        {"oppo", "28"},         {"vivo", "29"},
        {"mintegral", "27"},    {"nend", "36"},
        {"adgeneration", "38"}, {"maio", "39"},
        {"aligames", "40"},     {"criteo", "44"},
        {"zhonghui_ads", "45"}, {"tms", "46"},
        {"five", "47"},         {"kuaishou", "48"},
        {"imobile", "51"},      {"pangle", "49"},
        {"sigmob", "52"},       {"prebid", "53"},
        {"oupeng", "54"},       {"appnexus", "55"},
        {"ifly", "56"},         {"tuia", "42"},
        {"youdao", "57"},       {"applovin_max", "5"},
        {"mobrain", "37"},      {"alibc", "58"},
        {"qtt", "59"},          {"linkai", "60"},
        {"jad", "61"},          {"yky", "50"},
        {"topon", "62"},        {"meishu", "64"},
        {"tradplus", "63"},     {"applovin_exchange", "65"},
    };
    // Catches a row lost or added by mistake, which the loop alone would not notice.
    EXPECT_EQ(std::size(table), 58u);
    for (auto [name, id] : table) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ADs::TransSdkName(name), id);
    }
}

// Case and spaces are not adjusted: "Pangle" and " pangle" both give "99". The listed name
// "unknown" has the same id, so the id cannot tell it from a misspelt name.
TEST(AdNetworkIds, OnlyTheExactLowerCaseNameIsKnown) {
    const std::pair<std::string_view, const char*> cases[] = {{"pangle", "49"},
                                                              {"Pangle", "99"},
                                                              {"", "99"},
                                                              {"applovin_exchange", "65"},
                                                              {"unknown", "99"},
                                                              {" pangle", "99"},
                                                              {"applovin_max", "5"},
                                                              {"tradplus", "63"}};
    for (auto [name, id] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ADs::TransSdkName(name), id);
    }
    EXPECT_STREQ(ADs::AD_SDK_PAVIX, "pavix ads");
    // The constant's name and its text differ: the lookup sees "mintegral", which the table above
    // maps to "27". The string form of the check compares characters rather than addresses.
    EXPECT_STREQ(ADs::AD_SDK_MOBVISTA, "mintegral");
}

// Zero is a real amount, an ad that earned nothing, while anything below it is not. NaN and
// infinity need care: NaN is not less than zero, and infinity is above it, so a plain test for
// negative numbers would accept both.
TEST(AdRevenueRecord, AnUnknownOrNegativeRevenueIsNotAnAmount) {
    const std::pair<double, bool> cases[] = {{AdRevenueData::UnknownRevenue, false},
                                             {-0.0001, false},
                                             {0.0, true},
                                             {0.0042, true},
                                             {std::nan(""), false},
                                             {INFINITY, false}};
    for (auto [revenue, known] : cases) {
        SCOPED_TRACE(revenue);
        AdRevenueData data;
        data.revenue = revenue;
        EXPECT_EQ(data.IsRevenueKnown(), known);
    }
}

}  // namespace
