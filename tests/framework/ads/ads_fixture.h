// What the ad tests share: a fresh world with the ad placement table of the test, the mediation
// adapters registerable by name (B switched off unless a test switches it on), a recording
// analytics back end, and frames stepped until the mediation clients' notices have reached the
// main thread.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/ads/ads_adapters.h"
#include "framework/ads/ads_mgr.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/tables/sdk_config.h"
#include "framework/tables/td_ad_config_table.h"
#include "platform/ads/mediation_client_a.h"
#include "platform/ads/mediation_client_b.h"
#include "platform/analytics/sdk_call_log.h"
#include "support/recording_analytics.h"
#include "support/world_fixture.h"

namespace ads_testing {

class AdsTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        Velorn::RegisterAdsAdapters();
        recorder = std::make_shared<testing_support::RecordingAdapter>("rec");
        Velorn::DataAnalysisMgr::S()->AddAdapter(recorder);
        config.adsConfig.applovinMaxConfig.sdk_key = "test-key";
        config.adsConfig.tradPlusConfig.isEnable = false;
    }
    // Rows "key\ttype\tplatform\tgroup\tunit\n".
    static void Table(std::string rows) {
        for (size_t at = rows.find('\n'); at != std::string::npos; at = rows.find('\n', at + 5))
            rows.replace(at, 1, "\tios\n");
        Velorn::TDAdConfigTable::Parse(
            "ID\tFormat\tMediation\tBidding group\tAndroid unit\tiOS unit\n"
            "string\tint\tint\tint\tstring\tstring\n"
            "AdInterface\tAdType\tPlatformType\tGroup\tUnitIDAndroid\tUnitIDIos\n" +
            rows);
    }
    // The adapters registered and started, their first loads answered.
    void Start() {
        Velorn::AdsMgr::S()->InitSupportedAdapter(&config);
        Settle();
    }
    // Frames until the client's notices (and what they cause) have run on the main thread.
    static void Settle(int frames = 4) {
        for (int i = 0; i < frames; ++i) {
            platform::MediationClientA::WaitForDeliveries();
            platform::MediationClientB::WaitForDeliveries();
            Step();
        }
    }
    // The unit ids of the client's calls of that name, in order.
    static std::vector<std::string> Units(const std::string& backEnd, const std::string& call) {
        std::vector<std::string> units;
        for (const platform::SdkCall& c : platform::SdkCallLog::Calls(backEnd))
            if (c.call == call) {
                const auto& p = c.params;
                units.push_back(p.contains("adUnitId") ? p["adUnitId"].get<std::string>()
                                                       : p.value("unitId", std::string()));
            }
        return units;
    }

    Velorn::SDKConfig config;
    std::shared_ptr<testing_support::RecordingAdapter> recorder;
};

}  // namespace ads_testing
