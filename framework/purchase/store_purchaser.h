// StorePurchaser: what the two purchase managers share as the store client's listeners: the store
// controller once initialised, one purchase at a time with its product id, the busy time-out, and
// the relay that brings the store's notices to the main thread. Each manager is a component
// singleton that derives from it and keeps it for its own lifetime. Main thread only.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/connection.h"
#include "engine/core/object.h"
#include "framework/purchase/store_listener_relay.h"
#include "platform/store/store_client.h"

namespace Velorn {

class StorePurchaser : public platform::StoreListener {
  public:
    // Real seconds after a purchase request at which a new one may start although the store has
    // not answered (the store's own screen pauses the game, so game time is the wrong clock).
    static constexpr float kBusyTimeoutSeconds = 20;

    bool isPurchaseInProgress() const { return m_IsPurchaseInProgress; }
    const std::optional<std::string>& currentPurchasingID() const { return m_CurrentPurchasingID; }
    bool busyTimeoutPending() const { return m_PurchaseCancelTimer.Connected(); }

  protected:
    // The component the manager is, so that its timers die with it.
    virtual const engine::Object* owner() const = 0;
    // Starts the store client with the products of `builder`; `target` finds the manager again on
    // the main thread.
    void StartStore(const platform::ConfigurationBuilder& builder, StoreListenerRelay::Target target);
    // The store product to buy, or nullptr after the error line of the refusal.
    platform::ProductPtr FindPurchasable(const std::string& id) const;
    // Busy with `id`.
    void BeginPurchase(const std::string& id);
    // A pending busy time-out is cancelled and a new one posted.
    void PostBusyTimeout();
    // Not busy, no current id, no time-out.
    void EndPurchase();
    void CancelBusyTimeout();
    // The store's confirmation of the purchase under way: the product asked for, with its receipt.
    bool IsCurrentPurchase(const platform::PurchaseEventArgs& purchase) const;
    static bool HasReceipt(const platform::PurchaseEventArgs& purchase);
    static std::string ProductId(const platform::PurchaseEventArgs& purchase);
    // The Google Play extension of the provider, kept alive with it; nullptr when not offered.
    platform::GooglePlayStoreExtensions* TakeExtensions(
        std::shared_ptr<platform::ExtensionProvider> extensions);
    platform::ExtensionProvider* extensions() const { return m_Extensions.get(); }

    std::shared_ptr<platform::StoreController> m_Controller;
    bool m_IsPurchaseInProgress = false;
    // Empty while idle at the start; nothing (null) once a purchase has ended.
    std::optional<std::string> m_CurrentPurchasingID = std::string();
    bool m_IsWaitPauseEvent = false;
    platform::GooglePlayStoreExtensions* m_GooglePlayStoreExtensions = nullptr;
    engine::Connection m_PurchaseCancelTimer;

  private:
    void OnBusyTimeout();
    std::shared_ptr<platform::ExtensionProvider> m_Extensions;
    std::shared_ptr<StoreListenerRelay> m_Relay;
};

}  // namespace Velorn
