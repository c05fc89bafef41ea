/*
 * Init keeps no state, so calling it again only logs again.
 */
#include "framework/ads/purchase_mgr.h"

#include "framework/core/log.h"

namespace Velorn {

void PurchaseMgr::Init() {
    Log::i("Init[PurchaseMgr]");
}

}  // namespace Velorn
