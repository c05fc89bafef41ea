// An analytics back end for tests: it writes down every event that reaches it, with its label or
// parameters, under the platform name it was given.
#pragma once
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/string_format.h"
#include "framework/sdk/i_data_analysis_adapter.h"

namespace testing_support {

class RecordingAdapter : public Velorn::IDataAnalysisAdapter {
  public:
    explicit RecordingAdapter(std::string platform) : platform_(std::move(platform)) {}
    std::string Platform() const override { return platform_; }
    void LevelFailed(const std::string& levelID, const std::string& reason) override {
        levelFailures.push_back(levelID + " " + reason);
    }
    void CustomEvent(const std::string& eventID, const std::any& label) override {
        events.push_back(eventID);
        sent.push_back({eventID, {}});
        labelsEmpty.push_back(!label.has_value());
        const auto* text = std::any_cast<std::string>(&label);
        labeled.push_back(text ? eventID + " " + *text : eventID);
    }
    void CustomEventDurationStart(const std::string& eventID) override {
        durations.push_back("start " + eventID);
    }
    void CustomEventDuration(const std::string& eventID, int64_t duration) override {
        durations.push_back("end " + eventID + " " + std::to_string(duration));
    }
    void CustomEventDic(const std::string& eventID, const Velorn::EventParams& dic) override {
        events.push_back(eventID);
        sent.push_back({eventID, dic});
        params.push_back(dic);
    }
    // Values are written down as text; `objectParams` says which events came with values of any type.
    void CustomEventDic(const std::string& eventID, const Velorn::EventObjectParams& dic) override {
        Velorn::EventParams texts;
        for (const auto& [key, value] : dic)
            texts.emplace_back(key, Velorn::FormatObjects("{0}", engine::ObjectArray{value}));
        events.push_back(eventID);
        sent.push_back({eventID, texts});
        params.push_back(std::move(texts));
        objectParams.push_back(eventID);
    }

    std::vector<std::string> events;
    std::vector<bool> labelsEmpty;
    // Each plain event with its text label, if any: "RateStar 3".
    std::vector<std::string> labeled;
    std::vector<std::string> levelFailures;
    // The parameters of the events sent with them, in order (plain events have none here).
    std::vector<Velorn::EventParams> params;
    // Every event in order with its own parameters (none for a plain one).
    std::vector<std::pair<std::string, Velorn::EventParams>> sent;
    std::vector<std::string> durations;
    std::vector<std::string> objectParams;

    // The parameters of the events of that name, in order.
    std::vector<Velorn::EventParams> ParamsOf(const std::string& name) const {
        std::vector<Velorn::EventParams> out;
        for (const auto& [event, eventParams] : sent)
            if (event == name) out.push_back(eventParams);
        return out;
    }

  private:
    std::string platform_;
};

}  // namespace testing_support
