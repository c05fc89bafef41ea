// RangersAdapter: the back end of the Android event SDK (platform "rangers"), reached through
// RangersClientMgr.
#pragma once
#include "framework/sdk/abstract_sdk_adapter.h"
#include "framework/sdk/i_data_analysis_adapter.h"

namespace Velorn {

class RangersAdapter : public AbstractSDKAdapter, public IDataAnalysisAdapter {
  public:
    static constexpr const char* ClassName = "Velorn.RangersAdapter";

    std::string Platform() const override { return "rangers"; }
    // {"label": label}, or {"null": "null"} without one.
    void CustomEvent(const std::string& eventID, const std::any& label) override;
    void CustomEventDic(const std::string& eventID, const EventParams& dic) override;
    void CustomEventDic(const std::string& eventID, const EventObjectParams& dic) override;

  protected:
    // Refuses an empty app id; otherwise starts the client with the id and the channel.
    bool DoAdapterInit(SDKConfig* config, SDKAdapterConfig* adapterConfig) override;
};

}  // namespace Velorn
