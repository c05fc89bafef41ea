// An analytics back end for the mode's tests that keeps every event with its own parameters, in
// the order they were sent (a plain event with none), so that an event's parameters are found by
// its name whatever else was sent around it.
#pragma once
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "framework/sdk/i_data_analysis_adapter.h"

namespace woodblock_testing {

using SentEvents = std::vector<std::pair<std::string, Velorn::EventParams>>;

class SentAnalytics : public Velorn::IDataAnalysisAdapter {
  public:
    explicit SentAnalytics(SentEvents& sent) : sent_(sent) {}
    std::string Platform() const override { return "thinkingdata"; }
    void LevelFailed(const std::string&, const std::string&) override {}
    void CustomEvent(const std::string& eventID, const std::any&) override { sent_.push_back({eventID, {}}); }
    void CustomEventDurationStart(const std::string&) override {}
    void CustomEventDuration(const std::string&, int64_t) override {}
    void CustomEventDic(const std::string& eventID, const Velorn::EventParams& dic) override {
        sent_.push_back({eventID, dic});
    }
    void CustomEventDic(const std::string& eventID, const Velorn::EventObjectParams& dic) override;

  private:
    SentEvents& sent_;
};

// The parameters of the events of that name, in order.
std::vector<Velorn::EventParams> ParamsOf(const SentEvents& sent, const std::string& name);

}  // namespace woodblock_testing
