// AdjustDataAdapter: the attribution back end with event tokens (platform "adjust"). It forwards
// only the events of its white list, which starts empty, and reports ad revenue, rewriting the
// record's platform name into the service's source name for the back ends after it.
#pragma once
#include <vector>

#include "framework/sdk/abstract_sdk_adapter.h"
#include "framework/sdk/i_data_analysis_adapter.h"

namespace Velorn {

class AdjustDataAdapter : public AbstractSDKAdapter, public IDataAnalysisAdapter {
  public:
    static constexpr const char* ClassName = "Velorn.AdjustDataAdapter";

    std::string Platform() const override { return "adjust"; }
    void CustomEvent(const std::string& eventID, const std::any& label) override;
    void CustomEventDic(const std::string& eventID, const EventParams& dic) override;
    void CustomEventDic(const std::string& eventID, const EventObjectParams& dic) override;
    void AdRevenue(AdRevenueData* data) override;
    void AddAfWhiteListEvent(const std::vector<std::string>& eventIDs);

  protected:
    // Refuses an empty token; otherwise starts the package with the analytics package's ids as
    // session parameters and sends OnSDKConfSuccFetched.
    bool DoAdapterInit(SDKConfig* config, SDKAdapterConfig* adapterConfig) override;

  private:
    bool IsWhiteListed(const std::string& eventID) const;

    std::string m_AppToken;
    std::vector<std::string> m_LstAdjustWhiteList;
};

}  // namespace Velorn
