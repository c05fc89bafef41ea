// PlexaSDKClient: the publisher event SDK's front, over the platform client the factory gives it at
// construction.
#pragma once
#include <memory>

#include "framework/sdk/i_plexa_sdk_client.h"

namespace PlexaSDK::Api {

class PlexaSDKClient : public Platforms::PlexaSDKForwarder {
  public:
    PlexaSDKClient() : mClient(Platforms::ClientFactory::GetPlexaSDKClient()) {}

  protected:
    Platforms::IPlexaSDKClient* target() override { return mClient.get(); }

  private:
    std::unique_ptr<Platforms::IPlexaSDKClient> mClient;
};

}  // namespace PlexaSDK::Api
