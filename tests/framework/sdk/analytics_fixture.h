// What the analytics tests share: a back end that writes down every call it hears as one line of
// text ("CustomEvent AppStart coldLa", "CustomEventDic w_guide {item_id=3,type=a}"), and a fixture
// whose hub can be started the way the SDK start-up does it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/sdk/data_analysis_mgr.h"
#include "support/world_fixture.h"

namespace Velorn {
class SDKConfig;
}

namespace analytics_testing {

class RecordingAdapter : public Velorn::IDataAnalysisAdapter {
  public:
    explicit RecordingAdapter(std::string platform = "recorder") : m_Platform(std::move(platform)) {}
    std::string Platform() const override { return m_Platform; }
    void OnApplicationQuit() override { Add("OnApplicationQuit"); }
    void OnApplicationFocus() override { Add("OnApplicationFocus"); }
    void SetUserData(const Velorn::EventObjectParams& dic) override { Add("SetUserData " + Text(dic)); }
    void LevelBegin(const std::string& id) override { Add("LevelBegin " + id); }
    void LevelComplate(const std::string& id) override { Add("LevelComplate " + id); }
    void LevelFailed(const std::string& id, const std::string& reason) override {
        Add("LevelFailed " + id + " " + reason);
    }
    void CustomEvent(const std::string& id, const std::any& label) override;
    void CustomValueEvent(const std::string& id, float value, const std::string& label,
                          const Velorn::EventParams& dic) override;
    void CustomValueEvent(const std::string& id, float value, const std::string& label,
                          const Velorn::EventObjectParams& dic) override;
    void CustomEventDurationStart(const std::string& id) override { Add("CustomEventDurationStart " + id); }
    void CustomEventDuration(const std::string& id, int64_t duration) override {
        Add("CustomEventDuration " + id + " " + std::to_string(duration));
    }
    void CustomEventMapValue(const std::string& key, const std::string& value) override {
        Add("CustomEventMapValue " + key + " " + value);
    }
    void CustomEventMapSend(const std::string& id) override { Add("CustomEventMapSend " + id); }
    void Pay(double cash, double coin) override;
    void AdRevenue(Velorn::AdRevenueData* data) override;
    void SetUserLevel(int level) override { Add("SetUserLevel " + std::to_string(level)); }
    void CustomEventDic(const std::string& id, const Velorn::EventParams& dic) override {
        Add("CustomEventDic " + id + " " + Text(dic));
    }
    void CustomEventDic(const std::string& id, const Velorn::EventObjectParams& dic) override {
        Add("CustomEventDic " + id + " " + Text(dic));
    }
    void CheckRemoteConfig() override { Add("CheckRemoteConfig"); }

    static std::string Text(const Velorn::EventParams& dic);
    static std::string Text(const Velorn::EventObjectParams& dic);

    std::vector<std::string> calls;
    // The platform name of the last revenue record heard.
    std::string lastRevenuePlatform;
    // Every back end's calls in the order they were heard, "platform: call".
    static std::vector<std::string>* sharedLog;

  private:
    void Add(const std::string& call);
    std::string m_Platform;
};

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
