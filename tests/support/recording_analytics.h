// An analytics back end for tests: it writes down every event that reaches it, with its label or
// parameters, under the platform name it was given.
#pragma once
#include <string>
#include <vector>

#include "framework/sdk/i_data_analysis_adapter.h"

namespace testing_support {

class RecordingAdapter : public Velorn::IDataAnalysisAdapter {
  public:
    explicit RecordingAdapter(std::string platform) : platform_(std::move(platform)) {}
    std::string Platform() const override { return platform_; }
    void LevelFailed(const std::string& levelID, const std::string& reason) override {}
    void CustomEvent(const std::string& eventID, const std::any& label) override {
        events.push_back(eventID);
        labelsEmpty.push_back(!label.has_value());
    }
    void CustomEventDurationStart(const std::string& eventID) override {
        durations.push_back("start " + eventID);
    }
    void CustomEventDuration(const std::string& eventID, int64_t duration) override {
        durations.push_back("end " + eventID + " " + std::to_string(duration));
    }
    void CustomEventDic(const std::string& eventID, const Velorn::EventParams& dic) override {
        events.push_back(eventID);
        params.push_back(dic);
    }
    void CustomEventDic(const std::string& eventID, const Velorn::EventObjectParams& dic) override {}

    std::vector<std::string> events;
    std::vector<bool> labelsEmpty;
    std::vector<Velorn::EventParams> params;
    std::vector<std::string> durations;

  private:
    std::string platform_;
};

}  // namespace testing_support
