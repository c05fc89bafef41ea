/*
 * Takes a product of the purchase table through the store to a grant. Init registers the rows and
 * starts the store; OnInitialized keeps the controller and extensions that purchases and restores
 * need. A confirmation reaches ProcessPurchase, which checks the receipt, lets
 * DoPurchaseSuccessTask grant it by table row, and tells the relay by its answer whether to
 * confirm with the store. PaymentLedger and m_RestoresUnderWay together decide whether a grant is
 * also reported as a payment. A failed start leads back to Init through a timer.
 */
#include "framework/purchase/purchase_mgr.h"

#include <algorithm>

#include "engine/core/debug_log.h"
#include "engine/io/application.h"
#include "engine/io/player_prefs.h"
#include "framework/core/events/event_system.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/core/log/log.h"
#include "framework/core/threads/thread_mgr.h"
#include "framework/core/time/timer.h"
#include "framework/core/time/timer_connection.h"
#include "framework/purchase/payment_ledger.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/tables/td_purchase_table.h"

namespace Velorn {

void PurchaseMgr::OnSingletonInit() {
    Log::i("[PavixIapMgr.OnSingletonInit] IAP Init Success");
}

void PurchaseMgr::Init() {
    platform::PurchasingModule* module = platform::PurchasingModule::Instance();
    platform::ConfigurationBuilder builder = platform::ConfigurationBuilder::Instance(module);
    // Needs both the Google Play store and an Android player. It is set before the early return
    // below, so the getter and Restore have it even when no store is started.
    m_IsGooglePlayStoreSelected = module->appStore() == platform::AppStore::GooglePlay &&
                                  engine::Application::platform() == engine::RuntimePlatform::Android;
    ThreadMgr::S()->Init();
    // The controller check also makes the delayed retry harmless when the store has come up in the
    // meantime.
    if (TDPurchaseTable::count() == 0 || m_Controller) return;
    for (const TDPurchaseTable::RowPtr& row : *TDPurchaseTable::dataList()) {
        // The row id is the product's common id, later used for WithID and GetData, while the two
        // keys are its names in the stores. The type is cast unchanged, so the table's numbers
        // must match the values of platform::ProductType.
        builder.AddProduct(std::string(row->id()), static_cast<platform::ProductType>(row->productType()),
                           {{platform::StoreNames::GooglePlay, std::string(row->androidKey())},
                            {platform::StoreNames::AppleAppStore, std::string(row->iOSKey())}});
    }
    StartStore(builder, [] { return PurchaseMgr::Existing(); });
}

void PurchaseMgr::OnInitialized(std::shared_ptr<platform::StoreController> controller,
                                std::shared_ptr<platform::ExtensionProvider> extensions) {
    Log::i("purchase OnInitialized");
    m_Controller = std::move(controller);
    for (const TDPurchaseTable::RowPtr& row : *TDPurchaseTable::dataList()) {
        // A row the store does not know keeps the price text it had.
        if (platform::ProductPtr product = m_Controller->WithID(std::string(row->id())))
            row->localPriceString = product->metadata.localizedPriceString;
    }
    m_GooglePlayStoreExtensions = TakeExtensions(std::move(extensions));
    // Must follow TakeExtensions, which receives the provider read here. The "this->" is needed
    // because the parameter of the same name, already moved from, hides the method.
    m_AppleExtensions = this->extensions() ? this->extensions()->apple() : nullptr;
    if (m_AppleExtensions) {
        m_AppleExtensions->RegisterPurchaseDeferredListener([](const platform::ProductPtr& product) {
            StoreListenerRelay::OnMainThread([product] {
                if (PurchaseMgr* mgr = PurchaseMgr::Existing()) mgr->OnDeferred(product);
            });
        });
    }
    for (const platform::ProductPtr& product : m_Controller->allProducts())
        m_PurchasedKeysList.push_back(product->definition.id);
    // Sent last, so that listeners find the price texts and the restore extensions filled in.
    EventSystem::S()->Send(SDKEventID::OnPurchaseInitSuccess);
}

void PurchaseMgr::OnDeferred(const platform::ProductPtr& product) {
    Log::i("Purchase deferred: " + (product ? product->definition.id : std::string()));
}

void PurchaseMgr::OnInitializeFailed(platform::InitializationFailureReason reason,
                                     const std::string& message) {
    // The reason changes the log line alone; the same retry follows in each case.
    switch (reason) {
        case platform::InitializationFailureReason::PurchasingUnavailable:
            engine::Debug::Log("Billing disabled!");
            break;
        case platform::InitializationFailureReason::NoProductsAvailable:
            engine::Debug::Log("No products available for purchase!");
            break;
        case platform::InitializationFailureReason::AppNotKnown:
            engine::Debug::LogError("Is your App correctly uploaded on the relevant publisher console?");
            break;
    }
    Log::i("purchase OnInitializeFailed");
    ThreadMgr::S()->mainThread()->PostAction([] {
        // The new attempt belongs to this manager: one made after it is gone starts on its own.
        PurchaseMgr* mgr = PurchaseMgr::Existing();
        if (!mgr) return;
        // Each failed start schedules one more attempt, with no limit on their number: failures at
        // 0 s and shortly after 10 s lead to a third attempt shortly after 20 s.
        mgr->Keep(TimerConnection(
            Timer::S()->Post2Really(Run<int>([](int) {
                                        // Looked up again, because the manager may have gone
                                        // during the ten seconds of waiting.
                                        PurchaseMgr* mgr = PurchaseMgr::Existing();
                                        if (!mgr) return;
                                        Log::i("purchase OnInitializeFailed ReInitPurchaseInfo");
                                        mgr->Init();
                                    }),
                                    kReInitDelaySeconds)));
    });
}

void PurchaseMgr::DoPurchase(const TDPurchase& data) {
    DoPurchase(std::string(data.id()));
}

void PurchaseMgr::DoPurchase(const std::string& id) {
    if (m_IsPurchaseInProgress) {
        // Tells listeners that the request was refused; the purchase under way is not touched.
        EventSystem::S()->Send(SDKEventID::OnPurchaseProgressing);
        Log::w("In Purchase progressing");
        return;
    }
    platform::ProductPtr product = FindPurchasable(id);
    // Leaves before any state is set, so the next purchase is not held up.
    if (!product) return;
    // The mark must be in place before the store is asked, since ProcessPurchase matches the
    // answer against it.
    BeginPurchase(id);
    m_Controller->InitiatePurchase(product);
    DataAnalysisMgr::CustomEvent("PurchaseRequest", id);
    PostBusyTimeout();
}

platform::PurchaseProcessingResult PurchaseMgr::ProcessPurchase(const platform::PurchaseEventArgs& purchase) {
    const std::string id = ProductId(purchase);
    // Taken once, before the state it depends on is cleared below.
    const bool current = IsCurrentPurchase(purchase);
    if (!HasReceipt(purchase)) {
        Log::e("purchase {0} came without a receipt: nothing granted, it stays with the store", id);
        if (current) EndPurchase();
        return platform::PurchaseProcessingResult::Pending;
    }
    try {
        // A purchase of another product (a restored one, one approved later) is granted as itself
        // and leaves the purchase under way alone.
        if (current) CancelBusyTimeout();
        // DoPurchaseSuccessTask reads the transaction id from this member and passes the product
        // on in its event, so it must be set before the call.
        m_PurchasedProduct = purchase.purchasedProduct;
        // With one restore unanswered, another product's purchase counts as restored, but the
        // purchase under way still counts as paid. With none unanswered, a purchase approved later
        // also counts as paid.
        const bool granted = DoPurchaseSuccessTask(id, !current && m_RestoresUnderWay > 0);
        // Done whether or not the grant succeeded, so a product without a table row does not block
        // the next purchase.
        if (current) {
            m_IsPurchaseInProgress = false;
            m_CurrentPurchasingID.reset();
        }
        if (!granted || !m_Controller) return platform::PurchaseProcessingResult::Pending;
        // The relay confirms the purchase with the store on this answer.
        Log::i("ProcessPurchase complete");
        return platform::PurchaseProcessingResult::Complete;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("purchase") + e.what());
        // Passed on so that the relay, which catches it, does not confirm the purchase.
        throw;
    }
}

bool PurchaseMgr::DoPurchaseSuccessTask(const std::string& id, bool restored) {
    // Looked up before the claim: a purchase without a row does not use up its transaction id, and
    // can still be reported as new if it is handed over once the table has the row.
    TDPurchaseTable::RowPtr row = TDPurchaseTable::GetData(id);
    if (!row) {
        Log::e("Invalid Config Key: {0}", id);
        return false;
    }
    // The store hands a purchase over again until it is confirmed, and a restore hands over what
    // was paid for before: each transaction is paid for once, a restored one not at all.
    const bool firstTime = PaymentLedger::Claim(m_PurchasedProduct->transactionID);
    if (firstTime && !restored) {
        DataAnalysisMgr::Pay(*row);
        DataAnalysisMgr::CustomEvent("PurchaseSuccess", std::string(row->id()));
    }
    // Sent for a transaction claimed earlier as well; the ledger holds back the analytics, not the
    // grant.
    EventSystem::S()->Send(SDKEventID::OnPurchaseSuccess, engine::ObjectArray{row, m_PurchasedProduct});
    engine::PlayerPrefs::SetInt("PurchaseUserTag", 1);
    return true;
}

void PurchaseMgr::OnPurchaseFailed(const platform::ProductPtr& product,
                                   platform::PurchaseFailureReason reason) {
    // Copied before EndPurchase closes the purchase, since the label below still needs it. With no
    // purchase under way the label is empty.
    const std::optional<std::string> id = m_CurrentPurchasingID;
    EndPurchase();
    const std::string label = id.value_or("");
    if (reason == platform::PurchaseFailureReason::UserCancelled) {
        Log::i("purchase failed UserCancelled");
        DataAnalysisMgr::CustomEvent("PurchaseCancel", label);
    } else {
        Log::i("purchase failed p" + std::string(platform::EnumName(reason)));
        DataAnalysisMgr::CustomEvent("PurchaseFailed", label);
    }
}

bool PurchaseMgr::Restore(std::function<void(bool)> callback) {
    // Wraps the store's answer for both platforms. On the main thread it lowers the counter, never
    // below zero, and then calls back, even if the manager has gone.
    auto onMain = [callback](bool success) {
        StoreListenerRelay::OnMainThread([callback, success] {
            // The restored purchases came before this answer.
            if (PurchaseMgr* mgr = PurchaseMgr::Existing())
                mgr->m_RestoresUnderWay = std::max(0, mgr->m_RestoresUnderWay - 1);
            if (callback) callback(success);
        });
    };
    // Without the extension (the store has not started) there is nothing to ask.
    if (m_IsGooglePlayStoreSelected) {
        if (!m_GooglePlayStoreExtensions) return false;
        // Raised before the request, so that purchases handed over ahead of the answer already
        // count as restored.
        ++m_RestoresUnderWay;
        m_GooglePlayStoreExtensions->RestoreTransactions(
            [onMain](bool success, const std::string&) { onMain(success); });
        return true;
    }
    if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer) {
        if (!m_AppleExtensions) return false;
        ++m_RestoresUnderWay;
        // This call reports just a bool, so onMain fits directly; the Google one also passes a
        // message, which its lambda drops.
        m_AppleExtensions->RestoreTransactions(onMain);
        return true;
    }
    // No store to ask on other platforms. Wherever false is returned the callback is not called,
    // so the caller must act on the result.
    return false;
}

bool PurchaseMgr::CheckItemHadCharged(const std::string& key) const {
    for (const std::string& k : m_PurchasedKeysList)
        if (k == key) return true;
    return false;
}

}  // namespace Velorn
