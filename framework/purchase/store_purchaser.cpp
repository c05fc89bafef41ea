#include "framework/purchase/store_purchaser.h"

#include "framework/core/log/log.h"
#include "framework/core/time/timer.h"
#include "framework/core/time/timer_connection.h"

namespace Velorn {

void StorePurchaser::StartStore(const platform::ConfigurationBuilder& builder,
                                StoreListenerRelay::Target target) {
    if (!m_Relay) m_Relay = std::make_shared<StoreListenerRelay>(std::move(target));
    platform::StoreClient::Initialize(m_Relay, builder);
}

platform::ProductPtr StorePurchaser::FindPurchasable(const std::string& id) const {
    if (!m_Controller) {
        Log::e("Purchase Not Init ");
        return nullptr;
    }
    platform::ProductPtr product = m_Controller->WithID(id);
    if (!product) Log::e("No Product has ID{0}", id);
    return product;
}

void StorePurchaser::BeginPurchase(const std::string& id) {
    m_IsPurchaseInProgress = true;
    m_CurrentPurchasingID = id;
}

void StorePurchaser::EndPurchase() {
    CancelBusyTimeout();
    m_IsPurchaseInProgress = false;
    m_CurrentPurchasingID.reset();
}

void StorePurchaser::PostBusyTimeout() {
    CancelBusyTimeout();
    if (Timer* timer = Timer::TryS())
        m_PurchaseCancelTimer = TimerConnection(timer->Post2UnStop(
            Run<int>::Guarded(owner(), [this](int) { OnBusyTimeout(); }), kBusyTimeoutSeconds));
}

void StorePurchaser::CancelBusyTimeout() {
    m_PurchaseCancelTimer.Reset();
}

void StorePurchaser::OnBusyTimeout() {
    // The current id stays, so that a late answer of the store still completes the purchase.
    m_IsPurchaseInProgress = false;
    CancelBusyTimeout();
}

bool StorePurchaser::IsCurrentPurchase(const platform::PurchaseEventArgs& purchase) const {
    return m_CurrentPurchasingID && !m_CurrentPurchasingID->empty() &&
           ProductId(purchase) == *m_CurrentPurchasingID;
}

bool StorePurchaser::HasReceipt(const platform::PurchaseEventArgs& purchase) {
    return purchase.purchasedProduct && purchase.purchasedProduct->hasReceipt();
}

std::string StorePurchaser::ProductId(const platform::PurchaseEventArgs& purchase) {
    return purchase.purchasedProduct ? purchase.purchasedProduct->definition.id : std::string();
}

platform::GooglePlayStoreExtensions* StorePurchaser::TakeExtensions(
    std::shared_ptr<platform::ExtensionProvider> extensions) {
    m_Extensions = std::move(extensions);
    return m_Extensions ? m_Extensions->googlePlay() : nullptr;
}

}  // namespace Velorn
