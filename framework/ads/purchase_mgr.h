// PurchaseMgr: the store purchase facade, a plain singleton. Until a store client is registered it
// only reports that it was started; nothing is sold and OnPurchaseSuccess is never sent.
#pragma once
#include "framework/core/singleton.h"

namespace Velorn {

class PurchaseMgr : public TSingleton<PurchaseMgr> {
  public:
    void Init();
};

}  // namespace Velorn
