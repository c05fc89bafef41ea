/*
 * Turns the store's notices into steps on the main-thread queue, where the manager is looked up
 * afresh and told. Notices without an answer go through WithTarget; a purchase has its own step
 * because the manager's answer decides whether the kept controller confirms it.
 */
#include "framework/purchase/store_listener_relay.h"

#include "engine/core/main_thread_queue.h"

namespace Velorn {

void StoreListenerRelay::OnMainThread(std::function<void()> step) {
    engine::MainThreadQueue::Post(std::move(step));
}

void StoreListenerRelay::WithTarget(std::function<void(platform::StoreListener&)> notice) {
    // Holding self keeps the relay alive until the step has run. shared_from_this requires that a
    // shared_ptr already owns the relay.
    OnMainThread([self = shared_from_this(), notice = std::move(notice)] {
        if (platform::StoreListener* target = self->m_Target()) notice(*target);
    });
}

void StoreListenerRelay::OnInitialized(std::shared_ptr<platform::StoreController> controller,
                                       std::shared_ptr<platform::ExtensionProvider> extensions) {
    OnMainThread([self = shared_from_this(), controller, extensions] {
        // Kept before the manager is told, so a purchase step that runs later can confirm through
        // it.
        self->m_Controller = controller;
        if (platform::StoreListener* target = self->m_Target()) target->OnInitialized(controller, extensions);
    });
}

void StoreListenerRelay::OnInitializeFailed(platform::InitializationFailureReason reason,
                                            const std::string& message) {
    WithTarget(
        [reason, message](platform::StoreListener& target) { target.OnInitializeFailed(reason, message); });
}

platform::PurchaseProcessingResult StoreListenerRelay::ProcessPurchase(
    const platform::PurchaseEventArgs& purchase) {
    // The purchase is copied, as the store's call has returned by the time the step runs.
    OnMainThread([self = shared_from_this(), purchase] {
        platform::StoreListener* target = self->m_Target();
        if (!target) return;
        try {
            // Confirms after ProcessPurchase has returned, so a purchase is not closed with the
            // store before it is granted.
            if (target->ProcessPurchase(purchase) == platform::PurchaseProcessingResult::Complete &&
                self->m_Controller)
                self->m_Controller->ConfirmPendingPurchase(purchase.purchasedProduct);
        } catch (const std::exception&) {
            // The manager has logged it; the purchase stays with the store.
        }
    });
    return platform::PurchaseProcessingResult::Pending;
}

void StoreListenerRelay::OnPurchaseFailed(const platform::ProductPtr& product,
                                          platform::PurchaseFailureReason reason) {
    WithTarget(
        [product, reason](platform::StoreListener& target) { target.OnPurchaseFailed(product, reason); });
}

}  // namespace Velorn
