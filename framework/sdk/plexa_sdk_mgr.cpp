/*
 * Makes the client, then starts it with the caller's config.
 */
#include "framework/sdk/plexa_sdk_mgr.h"

namespace Velorn {

void PlexaSDKMgr::Init(PlexaSDKConfig* config) {
    // Must come first, since target() answers null until then.
    m_Client = std::make_unique<PlexaSDK::Api::PlexaSDKClient>();
    m_Client->Init(config);
}

}  // namespace Velorn
