// PlexaSDKAdapter: starts the publisher's event SDK (platform "plexa"); it forwards no event.
#pragma once
#include <vector>

#include "framework/sdk/abstract_sdk_adapter.h"
#include "framework/sdk/i_data_analysis_adapter.h"

namespace Velorn {

class PlexaSDKAdapter : public AbstractSDKAdapter, public IDataAnalysisAdapter {
  public:
    static constexpr const char* ClassName = "Velorn.PlexaSDKAdapter";

    std::string Platform() const override { return "plexa"; }
    bool IsIgnoreEvt(const std::string& eventID) const;

  protected:
    bool DoAdapterInit(SDKConfig* config, SDKAdapterConfig* adapterConfig) override;

  private:
    std::vector<std::string> m_LstPlexaIgnore;
};

}  // namespace Velorn
