// PurchaseAdapter and its Android and iOS forms: per-platform purchase hooks that answer "ready"
// and "supported" and otherwise do nothing. Nothing makes one.
#pragma once
#include <string>

namespace Velorn {

class PurchaseAdapter {
  public:
    virtual ~PurchaseAdapter() = default;
    virtual bool IsPurchaseReady() { return true; }
    virtual bool IsSupportPurchase() { return true; }
    virtual void InitPurchaseInfo(const std::string& keyJson) {}
    virtual void DoPurchase(const std::string& key) {}
};

class PurchaseAdapterAndroid : public PurchaseAdapter {
  public:
    // Brings the language manager into being on the way.
    bool IsSupportPurchase() override;
};

class PurchaseAdapterIOS : public PurchaseAdapter {};

}  // namespace Velorn
