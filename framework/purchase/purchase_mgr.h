// PurchaseMgr: sells the products of the purchase table through the store client, one at a time,
// and grants a purchase (OnPurchaseSuccess with the row and the store product, which carries the
// receipt; the payment's analytics once per transaction, none for a restored purchase) only when
// the store confirms that very product with its receipt. A purchase the store hands over that
// cannot be granted stays pending with the store. It restores earlier purchases on request and
// starts the store again 10 s after a failed start. A component singleton for the process; the
// game's purchase module starts it. Main thread only.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "framework/core/singletons/singleton.h"
#include "framework/purchase/store_purchaser.h"

namespace Velorn {

class TDPurchase;

class PurchaseMgr : public TMonoSingleton<PurchaseMgr>, public StorePurchaser {
  public:
    static constexpr float kReInitDelaySeconds = 10;

    void Init();
    void DoPurchase(const TDPurchase& data);
    void DoPurchase(const std::string& id);
    // True when a restore was asked of the store; callback hears its outcome on the main thread.
    bool Restore(std::function<void(bool)> callback);
    bool CheckItemHadCharged(const std::string& key) const;
    void InitPurchaseInfo() {}
    void OnSingletonInit() override;

    // The store's notices, on the main thread.
    void OnInitialized(std::shared_ptr<platform::StoreController> controller,
                       std::shared_ptr<platform::ExtensionProvider> extensions) override;
    void OnInitializeFailed(platform::InitializationFailureReason reason,
                            const std::string& message) override;
    platform::PurchaseProcessingResult ProcessPurchase(const platform::PurchaseEventArgs& purchase) override;
    void OnPurchaseFailed(const platform::ProductPtr& product,
                          platform::PurchaseFailureReason reason) override;
    void OnDeferred(const platform::ProductPtr& product);

    bool isInitialized() const { return m_Controller != nullptr; }
    bool isGooglePlayStoreSelected() const { return m_IsGooglePlayStoreSelected; }
    // The product (with its transaction id and receipt) of the last purchase handed over.
    const platform::ProductPtr& purchasedProduct() const { return m_PurchasedProduct; }
    const std::vector<std::string>& purchasedKeysList() const { return m_PurchasedKeysList; }

  protected:
    const engine::Object* owner() const override { return this; }
    void OnApplicationPause(bool paused) override { m_IsWaitPauseEvent = false; }

  private:
    // Grants the purchase of `id`, reporting its payment unless it is restored or was reported
    // before; false (nothing granted) when the table has no such row.
    bool DoPurchaseSuccessTask(const std::string& id, bool restored);

    platform::AppleExtensions* m_AppleExtensions = nullptr;
    bool m_IsGooglePlayStoreSelected = false;
    platform::ProductPtr m_PurchasedProduct;
    std::vector<std::string> m_PurchasedKeysList;
    // Restores asked of the store and not yet answered: what it hands over meanwhile (other than
    // the purchase under way) is restored.
    int m_RestoresUnderWay = 0;
};

}  // namespace Velorn
