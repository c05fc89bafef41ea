// ThinkingDataAdapter: the event-analytics back end (platform "thinkingdata"). Every event carries
// the hub's common data; ad revenue is one event named after the mediation platform.
#pragma once
#include "framework/sdk/abstract_sdk_adapter.h"
#include "framework/sdk/i_data_analysis_adapter.h"

namespace Velorn {

class ThinkingDataAdapter : public AbstractSDKAdapter, public IDataAnalysisAdapter {
  public:
    static constexpr const char* ClassName = "Velorn.ThinkingDataAdapter";

    std::string Platform() const override { return "thinkingdata"; }
    void SetUserData(const EventObjectParams& dic) override;
    // "label" is the label, or "empty" without one.
    void CustomEvent(const std::string& eventID, const std::any& label) override;
    void CustomEventDic(const std::string& eventID, const EventParams& dic) override;
    void CustomEventDic(const std::string& eventID, const EventObjectParams& dic) override;
    void CustomEventDurationStart(const std::string& eventID) override;
    // The package adds the time since the start; the given duration is not used.
    void CustomEventDuration(const std::string& eventID, int64_t duration) override;
    void AdRevenue(AdRevenueData* data) override;

  protected:
    // Refuses an empty app id; otherwise starts the package, tracks "new_device" and hands its ids
    // to the attribution package.
    bool DoAdapterInit(SDKConfig* config, SDKAdapterConfig* adapterConfig) override;
};

}  // namespace Velorn
