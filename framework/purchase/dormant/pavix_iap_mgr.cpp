/*
 * Sells the products of the store client's default catalogue and reports what happens to them.
 * InitIap registers the catalogue and starts the store; OnInitialized then keeps the controller,
 * without which lookups and restores end early. DoPurchase marks one product as under way, and the
 * answer comes back later through ProcessPurchase or OnPurchaseFailed. ProcessPurchase reports and
 * announces a success for the purchase under way, and announces another product's confirmation as
 * restored. State reports take a separate path, through a timer.
 */
#include "framework/purchase/dormant/pavix_iap_mgr.h"

#include <algorithm>
#include <cctype>

#include "engine/core/time.h"
#include "engine/io/player_prefs.h"
#include "framework/core/events/event_system.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/core/format/string_format.h"
#include "framework/core/log/log.h"
#include "framework/core/threads/thread_mgr.h"
#include "framework/core/time/timer.h"
#include "framework/core/time/timer_connection.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/sdk/firebase_mgr.h"
#include "framework/tables/dormant/td_exchange_rate_table.h"
#include "framework/tables/td_language_table.h"
#include "framework/tables/td_purchase_table.h"
#include "framework/ui/float_message.h"

namespace Velorn {
namespace {

constexpr const char* IS_RESTORE_KEY = "IsRestore";

// The lambda takes unsigned char because std::toupper is undefined for negative values, which a
// plain char can hold for non-ASCII bytes. "usd" becomes "USD".
std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

void ShowToast(const std::string& languageKey) {
    if (FloatMessage* toast = FloatMessage::S()) toast->ShowMsg(TDLanguageTable::Get(languageKey));
}

}  // namespace

void PavixIapMgr::InitIap() {
    platform::PurchasingModule* module = platform::PurchasingModule::Instance();
    platform::ConfigurationBuilder builder = platform::ConfigurationBuilder::Instance(module);
    ThreadMgr::S()->Init();
    // A controller means the store has already started, so a second call leaves the running store
    // and its catalogue map alone.
    if (m_Controller) return;
    const platform::ProductCatalog catalog = platform::ProductCatalog::LoadDefaultCatalog();
    m_DicCatalogItems.clear();
    for (const platform::ProductCatalog::Item& item : catalog.allProducts()) {
        // emplace keeps the first entry of an id, and the skip keeps the builder in step with the
        // map: ids a, b, a give two products in both.
        if (!m_DicCatalogItems.emplace(item.id, item).second) {
            Log::e("The store catalogue names the product {0} twice: the later item is left out", item.id);
            continue;
        }
        platform::StoreSpecificIds storeIds;
        for (const platform::ProductCatalog::StoreID& id : item.allStoreIDs)
            storeIds.emplace_back(id.store, id.id);
        builder.AddProduct(item.id, item.type, std::move(storeIds));
    }
    // Posted ahead of the start, so that "start" is queued before the report of the outcome.
    PostStateReport({{"state", std::string("start")}});
    // The manager is looked up when a notice arrives instead of being captured, since the store's
    // answer may outlive it.
    StartStore(builder, [] { return PavixIapMgr::Existing(); });
}

// Without a timer the report is dropped. The parameters are copied into the closure because it
// runs five seconds after the caller has returned.
void PavixIapMgr::PostStateReport(EventObjectParams params) {
    if (Timer* timer = Timer::TryS())
        Keep(TimerConnection(timer->Post2Scale(
            Run<int>::Guarded(this,
                              [params](int) { DataAnalysisMgr::CustomEventDic("p_purchase_state", params); }),
            kReportDelaySeconds)));
}

void PavixIapMgr::OnInitialized(std::shared_ptr<platform::StoreController> controller,
                                std::shared_ptr<platform::ExtensionProvider> extensions) {
    // Set first: the product list below comes from it, and IsIapInit and GetProductById answer
    // from it once listeners hear of the start.
    m_Controller = std::move(controller);
    Log::i("[PavixIapMgr.Iap] IAP Init Success");
    const std::vector<platform::ProductPtr> products = m_Controller->allProducts();
    for (const platform::ProductPtr& product : products)
        Log::i("[PavixIapMgr.Iap] IAP Product:" + product->definition.id);
    // Taken before the event goes out, so a listener that calls Restore at once finds the
    // extension in place.
    m_GooglePlayStoreExtensions = TakeExtensions(std::move(extensions));
    EventSystem::S()->Send(SDKEventID::OnPurchaseInitSuccess);
    // The number is that of the products the store returned, which may differ from the size of the
    // catalogue map.
    PostStateReport({{"state", std::string("sucess")}, {"iapitem_num", static_cast<int>(products.size())}});
}

// Schedules no new attempt. m_Controller is still unset after a failed start, so a later InitIap
// call goes through the whole start again.
void PavixIapMgr::OnInitializeFailed(platform::InitializationFailureReason reason,
                                     const std::string& message) {
    Log::i("[PavixIapMgr.Iap] IAP Init Error");
    PostStateReport({{"state", std::string("fail")}, {"reason", std::string(platform::EnumName(reason))}});
}

void PavixIapMgr::DoPurchase(const TDPurchase& data) {
    DoPurchase(std::string(data.id()));
}

void PavixIapMgr::DoPurchase(const std::string& productId) {
    if (m_IsPurchaseInProgress) {
        Log::w("In Purchase progressing");
        return;
    }
    platform::ProductPtr product = FindPurchasable(productId);
    // Nothing has been marked or reported at this point, so a product that cannot be bought leaves
    // the manager ready for the next call.
    if (!product) return;
    // Marked before the store is asked, so that the answer is matched against this product.
    BeginPurchase(productId);
    // ProcessPurchase subtracts this from its own reading to get pass_time: a request at 12.0 and
    // a confirmation at 15.5 give 3.5 seconds.
    m_PurchaseRequestTime = engine::Time::realtimeSinceStartup();
    DataAnalysisMgr::CustomEvent("PurchaseRequest", productId);
    m_Controller->InitiatePurchase(product);
    // Without a time-out a store that never answers would keep every later purchase refused.
    PostBusyTimeout();
}

platform::ProductPtr PavixIapMgr::GetProductById(const std::string& id) const {
    return m_Controller ? m_Controller->WithID(id) : nullptr;
}

platform::PurchaseProcessingResult PavixIapMgr::ProcessPurchase(const platform::PurchaseEventArgs& purchase) {
    // Worked out before EndPurchase, which closes the very purchase this compares with.
    const bool current = IsCurrentPurchase(purchase);
    if (!HasReceipt(purchase)) {
        Log::e("purchase {0} came without a receipt: not announced, it stays with the store",
               ProductId(purchase));
        if (current) EndPurchase();
        return platform::PurchaseProcessingResult::Pending;
    }
    const platform::ProductPtr& product = purchase.purchasedProduct;
    if (!current) {
        // Restored, or another product's purchase arriving while one is under way: it is that
        // product's own, never the current purchase's.
        EventSystem::S()->Send(SDKEventID::OnPurchaseRestore, engine::ObjectArray{product});
        return platform::PurchaseProcessingResult::Complete;
    }
    const float elapsed = engine::Time::realtimeSinceStartup() - m_PurchaseRequestTime;
    const std::string id = *m_CurrentPurchasingID;
    // A product outside the catalogue is still announced below but not reported. The check also
    // protects ReportPayment, whose at(id) throws for an unknown id.
    if (m_DicCatalogItems.count(id)) ReportPayment(*product, id, elapsed);
    EventSystem::S()->Send(SDKEventID::OnPurchaseSuccess, engine::ObjectArray{product});
    engine::PlayerPrefs::SetInt("PurchaseUserTag", 1);
    EndPurchase();
    return platform::PurchaseProcessingResult::Complete;
}

// The id must be a key of m_DicCatalogItems. Two reports go out: the payment itself, then a
// success report whose name and fields depend on the product type.
void PavixIapMgr::ReportPayment(const platform::Product& product, const std::string& id, float elapsed) {
    const std::string currency = UpperCase(product.metadata.isoCurrencyCode);
    const std::string& transactionId = product.transactionID;
    EventParams payment{{"transactionid", transactionId},
                        {"paymenttype", "other"},
                        {"currencytype", currency},
                        {"currencyamount", NumberText(product.metadata.localizedPrice)},
                        {"item_id", id},
                        {"target", transactionId},
                        {"type", "other"},
                        {"description", product.metadata.localizedDescription}};
    const float price = static_cast<float>(product.metadata.localizedPrice);
    float value = price;
    // The rate decides both event name and value. A price of 10 with a rate of 0.5 goes out as
    // "w_payment" with value 5; without a rate it goes out as "s_payment" with value 10, and to
    // DataAnalysisMgr alone.
    if (TDExchangeRateTable::RowPtr rate = TDExchangeRateTable::GetData(currency)) {
        value = price * rate->rate();
        payment.emplace_back("value", NumberText(value));
        if (FirebaseMgr* firebase = FirebaseMgr::TryS())
            firebase->CustomEventWithStruct("w_payment", payment);
        DataAnalysisMgr::CustomEventDic("w_payment", payment);
    } else {
        payment.emplace_back("value", NumberText(price));
        DataAnalysisMgr::CustomEventDic("s_payment", payment);
    }

    // Here value is the converted price, or the plain price when the table has no rate.
    EventObjectParams success{{"pass_time", elapsed}, {"product_id", id}, {"purchase_value", value}};
    if (m_DicCatalogItems.at(id).type == platform::ProductType::Subscription) {
        DataAnalysisMgr::CustomEventDic("s_subscribe_success", success);
    } else {
        // The code goes out as the store gave it, not in the upper-case form used for the rate
        // lookup.
        success.emplace_back("current_iso", product.metadata.isoCurrencyCode);
        success.emplace_back("localizedPrice", product.metadata.localizedPrice);
        DataAnalysisMgr::CustomEventDic("PurchaseSuccess", success);
    }
    Log::i("TQJ:支付成功：item_id={0} currencytype={1} currencyamount={2} USDPrice={3} description={4} ", id,
           currency, price, value, product.metadata.localizedDescription);
}

// The product may be null, in which case the report carries an empty product_id. Cancelling is
// reported like any other reason, told apart by failure_reason.
void PavixIapMgr::OnPurchaseFailed(const platform::ProductPtr& product,
                                   platform::PurchaseFailureReason reason) {
    DataAnalysisMgr::CustomEventDic(
        "PurchaseFailed",
        EventObjectParams{{"failure_reason", std::string(platform::EnumName(reason))},
                          {"product_id", product ? product->definition.id : std::string()}});
    EndPurchase();
}

void PavixIapMgr::Restore() {
    if (!m_Controller) return;
    // OnRestore stores 1 after a success, so from then on a call shows the toast and does not ask
    // the store.
    if (engine::PlayerPrefs::GetInt(IS_RESTORE_KEY) > 0) {
        ShowToast("IsRestore");
        return;
    }
    m_CurrentPurchasingID.reset();
    if (!m_GooglePlayStoreExtensions) return;
    // The answer is moved to the main thread, where the manager is looked up again; if it has gone
    // by then, the answer is dropped.
    m_GooglePlayStoreExtensions->RestoreTransactions([](bool success, const std::string&) {
        StoreListenerRelay::OnMainThread([success] {
            if (PavixIapMgr* mgr = PavixIapMgr::Existing()) mgr->OnRestore(success);
        });
    });
}

void PavixIapMgr::OnRestore(bool success) {
    if (success) {
        // Written on success alone, so a failed restore can be tried again.
        engine::PlayerPrefs::SetInt(IS_RESTORE_KEY, 1);
        ShowToast("Restore_Suc");
    } else {
        ShowToast("Restore_Fail");
    }
}

}  // namespace Velorn
