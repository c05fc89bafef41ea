// StoreListenerRelay: what the store client holds as its listener on a purchase manager's behalf.
// Every notice, from whatever thread the store sends it, is handed to the main-thread queue and
// reaches the manager (found again there; none when it is gone) on the main thread. Since the
// manager answers a handed-over purchase only later, the store is told Pending at once and the
// purchase is confirmed when the manager answers Complete; an answer of Pending, an exception or a
// missing manager leaves it with the store, which hands it over again at its next start. Lives as
// long as the store client keeps it.
#pragma once
#include <functional>
#include <memory>

#include "platform/store/store_client.h"

namespace Velorn {

class StoreListenerRelay : public platform::StoreListener,
                           public std::enable_shared_from_this<StoreListenerRelay> {
  public:
    using Target = std::function<platform::StoreListener*()>;
    explicit StoreListenerRelay(Target target) : m_Target(std::move(target)) {}

    void OnInitialized(std::shared_ptr<platform::StoreController> controller,
                       std::shared_ptr<platform::ExtensionProvider> extensions) override;
    void OnInitializeFailed(platform::InitializationFailureReason reason,
                            const std::string& message) override;
    platform::PurchaseProcessingResult ProcessPurchase(const platform::PurchaseEventArgs& purchase) override;
    void OnPurchaseFailed(const platform::ProductPtr& product,
                          platform::PurchaseFailureReason reason) override;

    // Any thread: runs `step` on the main thread in a coming frame.
    static void OnMainThread(std::function<void()> step);

  private:
    // Main thread: the manager, when it still exists.
    void WithTarget(std::function<void(platform::StoreListener&)> notice);
    Target m_Target;
    // Set on the main thread with the initialisation it came with; read there only.
    std::shared_ptr<platform::StoreController> m_Controller;
};

}  // namespace Velorn
