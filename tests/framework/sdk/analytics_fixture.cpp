#include "analytics_fixture.h"

#include "framework/ads/ad_revenue_data.h"
#include "framework/core/string_format.h"
#include "framework/sdk/analytics_values.h"
#include "framework/sdk/data_analysis_adapters.h"
#include "platform/analytics/sdk_call_log.h"

namespace analytics_testing {

std::vector<std::string>* RecordingAdapter::sharedLog = nullptr;

void RecordingAdapter::Add(const std::string& call) {
    calls.push_back(call);
    if (sharedLog) sharedLog->push_back(m_Platform + ": " + call);
}

std::string RecordingAdapter::Text(const Velorn::EventParams& dic) {
    std::string text = "{";
    for (size_t i = 0; i < dic.size(); ++i)
        text += (i ? "," : "") + dic[i].first + "=" + dic[i].second;
    return text + "}";
}

std::string RecordingAdapter::Text(const Velorn::EventObjectParams& dic) {
    std::string text = "{";
    for (size_t i = 0; i < dic.size(); ++i)
        text += (i ? "," : "") + dic[i].first + "=" + Velorn::ObjectText(dic[i].second);
    return text + "}";
}

void RecordingAdapter::CustomEvent(const std::string& id, const std::any& label) {
    Add("CustomEvent " + id + (label.has_value() ? " " + Velorn::ObjectText(label) : std::string()));
}

void RecordingAdapter::CustomValueEvent(const std::string& id, float value, const std::string& label,
                                        const Velorn::EventParams& dic) {
    Add("CustomValueEvent " + id + " " + Velorn::NumberText(value) + " " + label + " " + Text(dic));
}

void RecordingAdapter::CustomValueEvent(const std::string& id, float value, const std::string& label,
                                        const Velorn::EventObjectParams& dic) {
    Add("CustomValueEvent " + id + " " + Velorn::NumberText(value) + " " + label + " " + Text(dic));
}

void RecordingAdapter::Pay(double cash, double coin) {
    Add("Pay " + Velorn::NumberText(cash) + " " + Velorn::NumberText(coin));
}

void RecordingAdapter::AdRevenue(Velorn::AdRevenueData* data) {
    lastRevenuePlatform = data->platformName;
    Add("AdRevenue " + Velorn::NumberText(data->revenue) + " " + data->platformName);
}

void AnalyticsTest::SetUp() {
    WorldTest::SetUp();
    RecordingAdapter::sharedLog = &sharedLog;
}

void AnalyticsTest::TearDown() {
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
    for (const platform::SdkCall& call : platform::SdkCallLog::Calls(backEnd))
        sent.push_back(call.event.empty() ? call.call : call.call + " " + call.event);
    return sent;
}

}  // namespace analytics_testing
