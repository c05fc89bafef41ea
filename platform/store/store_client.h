// The store purchase client as the purchase managers use it: the standard purchasing module with
// its selected store, a configuration builder that collects products, the start with a listener,
// the controller (products, initiate a purchase, confirm a pending one), the extension provider
// (Google Play and Apple extensions with restore, Apple's deferred-purchase notice) and the default
// product catalogue. A purchase the listener answers with Pending stays with the store, which hands
// it over again at the next start, until it is confirmed. Notices come on the store's own thread
// (the scriptable stand-in can also deliver them at once on the calling thread: store_fake.h).
// Every call reaches the shared SDK call log under the back end "store"; receipts never do.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/store_product.h"

namespace platform {

enum class AppStore { NotSpecified, GooglePlay, AppleAppStore };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
enum class PurchaseProcessingResult { Complete, Pending };

std::string_view EnumName(AppStore store);
std::string_view EnumName(InitializationFailureReason reason);
std::string_view EnumName(PurchaseFailureReason reason);

class StoreController {
  public:
    virtual ~StoreController() = default;
    // Every product the store knows, in the order they were added.
    virtual std::vector<ProductPtr> allProducts() const = 0;
    // nullptr when the store does not know the id.
    virtual ProductPtr WithID(const std::string& id) const = 0;
    virtual void InitiatePurchase(const ProductPtr& product) = 0;
    // Finishes the pending purchase the product was handed over with; nothing when it is not pending.
    virtual void ConfirmPendingPurchase(const ProductPtr& product) = 0;
};

class GooglePlayStoreExtensions {
  public:
    virtual ~GooglePlayStoreExtensions() = default;
    // The answer comes on the store's thread after the restored purchases were handed over.
    virtual void RestoreTransactions(std::function<void(bool success, const std::string& message)> done) = 0;
};

class AppleExtensions {
  public:
    virtual ~AppleExtensions() = default;
    virtual void RestoreTransactions(std::function<void(bool success)> done) = 0;
    // Called, on the store's thread, for a purchase that waits for someone's approval.
    virtual void RegisterPurchaseDeferredListener(
        std::function<void(const ProductPtr& product)> listener) = 0;
};

class ExtensionProvider {
  public:
    virtual ~ExtensionProvider() = default;
    // nullptr when the selected store does not offer that extension.
    virtual GooglePlayStoreExtensions* googlePlay() = 0;
    virtual AppleExtensions* apple() = 0;
};

struct PurchaseEventArgs {
    ProductPtr purchasedProduct;
};

class StoreListener {
  public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(std::shared_ptr<StoreController> controller,
                               std::shared_ptr<ExtensionProvider> extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) = 0;
    virtual void OnPurchaseFailed(const ProductPtr& product, PurchaseFailureReason reason) = 0;
};

class PurchasingModule {
  public:
    static PurchasingModule* Instance();
    AppStore appStore() const;
};

class ConfigurationBuilder {
  public:
    struct Entry {
        std::string id;
        ProductType type = ProductType::Consumable;
        StoreSpecificIds storeIds;
    };
    static ConfigurationBuilder Instance(PurchasingModule* module);
    ConfigurationBuilder& AddProduct(const std::string& id, ProductType type, StoreSpecificIds storeIds = {});
    const std::vector<Entry>& products() const { return m_Products; }
    PurchasingModule* module() const { return m_Module; }

  private:
    explicit ConfigurationBuilder(PurchasingModule* module) : m_Module(module) {}
    PurchasingModule* m_Module;
    std::vector<Entry> m_Products;
};

// The products the application ships with the store client ("Resources/Config/StoreCatalog.json").
class ProductCatalog {
  public:
    struct StoreID {
        std::string store;
        std::string id;
    };
    struct Item {
        std::string id;
        ProductType type = ProductType::Consumable;
        std::vector<StoreID> allStoreIDs;
    };
    static constexpr const char* ResourcePath = "Config/StoreCatalog";
    // An unreadable catalogue is logged and reads as empty.
    static ProductCatalog LoadDefaultCatalog();
    const std::vector<Item>& allProducts() const { return m_Items; }

  private:
    std::vector<Item> m_Items;
};

class StoreClient {
  public:
    static constexpr const char* BackEnd = "store";
    // Starts the store with those products; the listener hears OnInitialized or OnInitializeFailed,
    // then the purchases still pending from before. The store keeps the listener.
    static void Initialize(std::shared_ptr<StoreListener> listener, const ConfigurationBuilder& builder);
};

}  // namespace platform
