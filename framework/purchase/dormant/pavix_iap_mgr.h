// PavixIapMgr: the second purchase manager, selling the products of the store client's own product
// catalogue. It reports each payment to analytics with its currency, price and (where the
// exchange-rate table knows the currency) converted value, announces each completed purchase as
// OnPurchaseSuccess and each restored one as OnPurchaseRestore, both only for a store confirmation
// with its receipt, and offers a one-time restore with toasts. A component singleton for the
// process that nothing starts. Main thread only.
#pragma once
#include <map>
#include <string>

#include "framework/core/singletons/singleton.h"
#include "framework/purchase/store_purchaser.h"
#include "framework/sdk/i_data_analysis_adapter.h"

namespace Velorn {

class TDPurchase;

class PavixIapMgr : public TMonoSingleton<PavixIapMgr>, public StorePurchaser {
  public:
    static constexpr float kReportDelaySeconds = 5;

    void Init() { InitIap(); }
    void InitIap();
    void InitPurchseInfo() {}
    bool IsIapInit() const { return m_Controller != nullptr; }
    void DoPurchase(const TDPurchase& data);
    void DoPurchase(const std::string& productId);
    platform::ProductPtr GetProductById(const std::string& id) const;
    void Restore();
    void OnRestore(bool success);

    // The store's notices, on the main thread.
    void OnInitialized(std::shared_ptr<platform::StoreController> controller,
                       std::shared_ptr<platform::ExtensionProvider> extensions) override;
    void OnInitializeFailed(platform::InitializationFailureReason reason,
                            const std::string& message) override;
    platform::PurchaseProcessingResult ProcessPurchase(const platform::PurchaseEventArgs& purchase) override;
    void OnPurchaseFailed(const platform::ProductPtr& product,
                          platform::PurchaseFailureReason reason) override;

    const std::map<std::string, platform::ProductCatalog::Item>& dicCatalogItems() const {
        return m_DicCatalogItems;
    }
    float purchaseRequestTime() const { return m_PurchaseRequestTime; }

  protected:
    const engine::Object* owner() const override { return this; }
    void OnApplicationPause(bool paused) override { m_IsWaitPauseEvent = false; }

  private:
    void ReportPayment(const platform::Product& product, const std::string& id, float elapsed);
    // Sends "p_purchase_state" with `params` after the report delay of game time.
    void PostStateReport(EventObjectParams params);

    float m_PurchaseRequestTime = 0;
    platform::AppleExtensions* m_AppleExtensions = nullptr;
    std::map<std::string, platform::ProductCatalog::Item> m_DicCatalogItems;
    int m_ReInitCount = 0;
    int m_ReInitTimer = -1;
};

}  // namespace Velorn
