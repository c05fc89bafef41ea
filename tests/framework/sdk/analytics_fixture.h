// What the analytics tests share: the recording back end, and a fixture whose hub can be started the
// way the SDK start-up does it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/sdk/data_analysis_mgr.h"
#include "support/recording_analytics.h"
#include "support/world_fixture.h"

namespace Velorn {
class SDKConfig;
}

namespace analytics_testing {

using testing_support::RecordingAdapter;

class AnalyticsTest : public testing_support::WorldTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    static Velorn::DataAnalysisMgr& hub() { return *Velorn::DataAnalysisMgr::S(); }
    // A recorder appended to the hub's back ends.
    std::shared_ptr<RecordingAdapter> AddRecorder(const std::string& platform = "recorder");
    // The SDK start-up's two stages with the shipped configuration and the real back ends.
    static void StartHub();
    // The same with another configuration.
    static void StartHubFor(Velorn::SDKConfig& config);
    // The events (call and event) one back end of the shared SDK call log received.
    static std::vector<std::string> Sent(const std::string& backEnd);
    std::vector<std::string> sharedLog;
};

}  // namespace analytics_testing
