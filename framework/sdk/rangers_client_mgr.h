// RangersClientMgr: holds the event SDK's client, a plain singleton; the client is made on first use
// and kept for the process.
#pragma once
#include <memory>

#include "framework/core/singletons/singleton.h"
#include "framework/sdk/i_rangers_client.h"

namespace Velorn {

class RangersClientMgr : public TSingleton<RangersClientMgr> {
  public:
    // The Android client: the one platform of this program.
    IRangersClient* GetInstance();

  private:
    std::unique_ptr<IRangersClient> m_RangersInstance;
};

}  // namespace Velorn
