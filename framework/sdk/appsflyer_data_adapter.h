// AppsflyerDataAdapter: the attribution back end (platform "appsflyer"). It forwards only the ids of
// its white list (the ad-value, first-day and purchase milestones, "w_ad_imp" and the day-1
// retention) and every purchase; its callbacks go to AppsFlyerInstance. Its own white and ignore
// lists cannot be changed from outside.
#pragma once
#include <vector>

#include "framework/sdk/i_data_analysis_adapter.h"
#include "framework/sdk/i_sdk_adapter.h"

namespace Velorn {

class AppsflyerDataAdapter : public ISDKAdapter, public IDataAnalysisAdapter {
  public:
    static constexpr const char* ClassName = "Velorn.AppsflyerDataAdapter";
    static const std::vector<std::string>& DefaultWhiteList();

    int GetPriorityScore() override { return 0; }
    // Refuses an empty developer key; otherwise sets the package up and starts it.
    bool InitWithConfig(SDKConfig* config, SDKAdapterConfig* adapterConfig) override;
    std::string Platform() const override { return "appsflyer"; }
    void CustomEvent(const std::string& eventID, const std::any& label) override;
    // The value under "af_revenue" for "w_ad_imp", under "revenue" otherwise.
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                          const EventParams& dic) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                          const EventObjectParams& dic) override;
    void CustomEventDic(const std::string& eventID, const EventParams& dic) override;
    void CustomEventDic(const std::string& eventID, const EventObjectParams& dic) override;
    void Pay(double cash, double coin) override;
    // engine::NotImplementedException.
    void AddIgnoreEvent(const std::string& adapterClassName,
                        const std::vector<std::string>& eventIDs) override;
    void AddWhiteListEvent(const std::string& adapterClassName,
                           const std::vector<std::string>& eventIDs) override;
    void AddAfWhiteListEvent(const std::vector<std::string>& eventIDs);

  private:
    bool IsWhiteListed(const std::string& eventID) const;

    std::vector<std::string> m_LstAFWhiteList;
};

}  // namespace Velorn
