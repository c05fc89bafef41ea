// TalkingDataAdapter: the session-analytics back end (platform "talkingData"): labelled events.
#pragma once
#include "framework/sdk/abstract_sdk_adapter.h"
#include "framework/sdk/i_data_analysis_adapter.h"

namespace Velorn {

class TalkingDataAdapter : public AbstractSDKAdapter, public IDataAnalysisAdapter {
  public:
    static constexpr const char* ClassName = "Velorn.TalkingDataAdapter";

    std::string Platform() const override { return "talkingData"; }
    void CustomEvent(const std::string& eventID, const std::any& label) override;
    // Labelled "label", with the map as parameters.
    void CustomEventDic(const std::string& eventID, const EventParams& dic) override;
    void CustomEventDic(const std::string& eventID, const EventObjectParams& dic) override;

  protected:
    // Refuses an empty app id; otherwise starts the session on channel "GP".
    bool DoAdapterInit(SDKConfig* config, SDKAdapterConfig* adapterConfig) override;
};

}  // namespace Velorn
