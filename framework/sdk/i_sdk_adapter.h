// ISDKAdapter: an outside service's adapter as its owner (the analytics hub, the account manager,
// the remote-configuration start, the social manager) makes it: created with its parameterless
// constructor, then InitWithConfig once with the whole SDK configuration and its own section (or
// none); true means it is ready and is to be listed.
#pragma once

namespace Velorn {

class SDKConfig;
class SDKAdapterConfig;

class ISDKAdapter {
  public:
    virtual ~ISDKAdapter() = default;
    virtual int GetPriorityScore() = 0;
    virtual bool InitWithConfig(SDKConfig* config, SDKAdapterConfig* adapterConfig) = 0;
};

}  // namespace Velorn
