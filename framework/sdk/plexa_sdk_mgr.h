// PlexaSDKMgr: the publisher event SDK for the rest of the program, a plain singleton. Init makes
// its client and starts it; before Init every operation does nothing.
#pragma once
#include <memory>

#include "framework/core/singletons/singleton.h"
#include "framework/sdk/plexa_sdk_client.h"

namespace Velorn {

class PlexaSDKMgr : public TSingleton<PlexaSDKMgr>, public PlexaSDK::Platforms::PlexaSDKForwarder {
  public:
    void Init(PlexaSDKConfig* config) override;

  protected:
    PlexaSDK::Platforms::IPlexaSDKClient* target() override { return m_Client.get(); }

  private:
    std::unique_ptr<PlexaSDK::Api::PlexaSDKClient> m_Client;
};

}  // namespace Velorn
