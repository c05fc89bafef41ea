/*
 * Makes the client on the first call and lends it out; the manager keeps ownership.
 */
#include "framework/sdk/rangers_client_mgr.h"

#include "framework/sdk/rangers_android_client.h"

namespace Velorn {

IRangersClient* RangersClientMgr::GetInstance() {
    if (!m_RangersInstance) m_RangersInstance = std::make_unique<RangersAndroidClient>();
    return m_RangersInstance.get();
}

}  // namespace Velorn
