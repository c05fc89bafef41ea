/*
 * Touches the language manager, then reports purchases as supported.
 */
#include "framework/purchase/dormant/purchase_adapter.h"

#include "framework/tables/i18_mgr.h"

namespace Velorn {

bool PurchaseAdapterAndroid::IsSupportPurchase() {
    I18Mgr::S();
    return true;
}

}  // namespace Velorn
