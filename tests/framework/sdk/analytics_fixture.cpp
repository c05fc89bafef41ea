/*
 * Joins recording back ends to one ordered log per test and starts the hub in two stages: the
 * adapter classes are registered first, then the hub is initialized and creates its back ends from
 * a configuration. SetUp must run before events are recorded.
 */
#include "analytics_fixture.h"

#include "framework/sdk/data_analysis_adapters.h"
#include "platform/analytics/sdk_call_log.h"

namespace analytics_testing {

void AnalyticsTest::SetUp() {
    WorldTest::SetUp();
    RecordingAdapter::sharedLog = &sharedLog;
}

void AnalyticsTest::TearDown() {
    // The log is a member of the fixture, so the static pointer must not outlive it.
    RecordingAdapter::sharedLog = nullptr;
    WorldTest::TearDown();
}

std::shared_ptr<RecordingAdapter> AnalyticsTest::AddRecorder(const std::string& platform) {
    auto recorder = std::make_shared<RecordingAdapter>(platform);
    hub().AddAdapter(recorder);
    return recorder;
}

void AnalyticsTest::StartHub() {
    Velorn::RegisterDataAnalysisAdapters();
    hub().Init();
    hub().InitSupplement();
}

void AnalyticsTest::StartHubFor(Velorn::SDKConfig& config) {
    Velorn::RegisterDataAnalysisAdapters();
    hub().Init();
    hub().InitSupportedAdapter(&config);
}

std::vector<std::string> AnalyticsTest::Sent(const std::string& backEnd) {
    std::vector<std::string> sent;
    // A call without an event name is listed by its call alone; otherwise both are joined by a
    // space.
    for (const platform::SdkCall& call : platform::SdkCallLog::Calls(backEnd))
        sent.push_back(call.event.empty() ? call.call : call.call + " " + call.event);
    return sent;
}

}  // namespace analytics_testing
