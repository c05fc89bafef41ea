// AbstractSDKAdapter: the base of the adapters that keep their configuration section: it holds the
// section from InitWithConfig on (the section belongs to the SDK configuration, which outlives every
// adapter) and lets the subclass start its service in DoAdapterInit.
#pragma once
#include "framework/sdk/i_sdk_adapter.h"

namespace Velorn {

class AbstractSDKAdapter : public ISDKAdapter {
  public:
    // The section's priority; 0 while no section is held.
    int GetPriorityScore() override;
    // Keeps the section, then answers DoAdapterInit.
    bool InitWithConfig(SDKConfig* config, SDKAdapterConfig* adapterConfig) override;

  protected:
    // True in the base: a subclass that starts nothing is always listed.
    virtual bool DoAdapterInit(SDKConfig* config, SDKAdapterConfig* adapterConfig);

    SDKAdapterConfig* m_AdapterConfig = nullptr;
};

}  // namespace Velorn
