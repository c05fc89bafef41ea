// FacebookDataAdapter: the social network's app-events back end (platform "facebook"). Custom and
// value events wait for nothing: until the package reports that it is initialised they are dropped;
// level events and purchases go out at once.
#pragma once
#include "framework/sdk/i_data_analysis_adapter.h"
#include "framework/sdk/i_sdk_adapter.h"

namespace Velorn {

class FacebookDataAdapter : public ISDKAdapter, public IDataAnalysisAdapter {
  public:
    static constexpr const char* ClassName = "Velorn.FacebookDataAdapter";

    int GetPriorityScore() override { return 0; }
    bool InitWithConfig(SDKConfig* config, SDKAdapterConfig* adapterConfig) override;
    std::string Platform() const override { return "facebook"; }
    void CustomEvent(const std::string& eventID, const std::any& label) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                          const EventParams& dic) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                          const EventObjectParams& dic) override;
    void CustomEventDic(const std::string& eventID, const EventParams& dic) override;
    void CustomEventDic(const std::string& eventID, const EventObjectParams& dic) override;
    void LevelBegin(const std::string& levelID) override;
    void LevelComplate(const std::string& levelID) override;
    void LevelFailed(const std::string& levelID, const std::string& reason) override;
    void Pay(double cash, double coin) override;
};

}  // namespace Velorn
