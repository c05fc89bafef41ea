#include "framework/sdk/gg_mgr.h"

#include "framework/core/log.h"

namespace Velorn {

void GgMgr::UpdateLevelCount(int level) {
    Log::i("GgMgr.UpdateLevelCount: {0}", level);
}

}  // namespace Velorn
