#include "platform/store/store_client.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/core/debug_log.h"
#include "engine/core/reset_hooks.h"
#include "platform/analytics/sdk_call_log.h"
#include "platform/core/platform_thread.h"
#include "platform/store/store_fake.h"

namespace platform {
namespace {

struct Transaction {
    std::string transactionID;
    std::string productId;
    std::string receipt;
    bool confirmed = false;
};

class Controller;
class Provider;

struct State {
    std::mutex lock;
    AppStore store = AppStore::GooglePlay;
    std::optional<bool> offerGooglePlay;
    std::optional<InitializationFailureReason> initFailure;
    std::string initMessage;
    std::map<std::string, ProductMetadata> scripted;
    std::set<std::string> unknown;
    std::deque<StoreFake::PurchaseOutcome> outcomes;
    std::deque<std::string> held;
    std::vector<std::string> owned;
    bool restoreSuccess = true;
    std::string restoreMessage;
    bool onStoreThread = true;
    int starts = 0;
    int nextTransaction = 0;
    std::vector<Transaction> transactions;
    std::shared_ptr<StoreListener> listener;
    std::shared_ptr<Controller> controller;
    std::shared_ptr<Provider> provider;
    std::function<void(const ProductPtr&)> deferredListener;
    PlatformThread thread;
};

State& S() {
    static State* state = [] {
        auto* s = new State();
        engine::ResetHooks::AddPersistent([s] {
            s->thread.Stop();
            std::lock_guard lock(s->lock);
            s->store = AppStore::GooglePlay;
            s->offerGooglePlay.reset();
            s->initFailure.reset();
            s->initMessage.clear();
            s->scripted.clear();
            s->unknown.clear();
            s->outcomes.clear();
            s->held.clear();
            s->owned.clear();
            s->restoreSuccess = true;
            s->restoreMessage.clear();
            s->onStoreThread = true;
            s->starts = 0;
            s->nextTransaction = 0;
            s->transactions.clear();
            s->listener.reset();
            s->controller.reset();
            s->provider.reset();
            s->deferredListener = nullptr;
        });
        return s;
    }();
    return *state;
}

// Runs a notice where the store delivers them: on its thread, or at once.
void Deliver(std::function<void()> notice) {
    bool onThread;
    {
        std::lock_guard lock(S().lock);
        onThread = S().onStoreThread;
    }
    if (onThread)
        S().thread.Post(std::move(notice));
    else
        notice();
}

const char* StoreName(AppStore store) {
    return store == AppStore::AppleAppStore ? StoreNames::AppleAppStore : StoreNames::GooglePlay;
}

class Controller : public StoreController {
  public:
    explicit Controller(std::vector<ProductPtr> products) : m_Products(std::move(products)) {}
    std::vector<ProductPtr> allProducts() const override { return m_Products; }
    ProductPtr WithID(const std::string& id) const override {
        for (const ProductPtr& p : m_Products)
            if (p->definition.id == id) return p;
        return nullptr;
    }
    void InitiatePurchase(const ProductPtr& product) override;
    void ConfirmPendingPurchase(const ProductPtr& product) override;

  private:
    std::vector<ProductPtr> m_Products;
};

class GooglePlay : public GooglePlayStoreExtensions {
  public:
    void RestoreTransactions(std::function<void(bool, const std::string&)> done) override;
};

class Apple : public AppleExtensions {
  public:
    void RestoreTransactions(std::function<void(bool)> done) override;
    void RegisterPurchaseDeferredListener(std::function<void(const ProductPtr&)> listener) override {
        std::lock_guard lock(S().lock);
        S().deferredListener = std::move(listener);
    }
};

class Provider : public ExtensionProvider {
  public:
    Provider(bool offersGooglePlay, bool offersApple)
        : m_OffersGooglePlay(offersGooglePlay), m_OffersApple(offersApple) {}
    GooglePlayStoreExtensions* googlePlay() override { return m_OffersGooglePlay ? &m_GooglePlay : nullptr; }
    AppleExtensions* apple() override { return m_OffersApple ? &m_Apple : nullptr; }

  private:
    bool m_OffersGooglePlay, m_OffersApple;
    GooglePlay m_GooglePlay;
    Apple m_Apple;
};

// Under the lock: a new pending purchase of the product, handed over as its snapshot.
ProductPtr NewTransaction(const ProductPtr& product, bool withReceipt) {
    State& s = S();
    const std::string prefix = s.store == AppStore::AppleAppStore ? "1000000" : "GPA.";
    char number[16];
    std::snprintf(number, sizeof number, "%04d", ++s.nextTransaction);
    Transaction t;
    t.transactionID = prefix + number;
    t.productId = product->definition.id;
    if (withReceipt) {
        t.receipt = nlohmann::ordered_json{{"Store", StoreName(s.store)},
                                           {"TransactionID", t.transactionID},
                                           {"Payload", "signed:" + product->definition.storeSpecificId + ":" +
                                                           t.transactionID}}
                        .dump();
    }
    auto snapshot = std::make_shared<Product>(*product);
    snapshot->transactionID = t.transactionID;
    snapshot->receipt = t.receipt;
    s.transactions.push_back(std::move(t));
    return snapshot;
}

// Hands a purchase to the listener; one it completes at once is confirmed.
void HandOver(std::shared_ptr<StoreListener> listener, std::shared_ptr<Controller> controller,
              ProductPtr purchase) {
    Deliver([listener = std::move(listener), controller = std::move(controller),
             purchase = std::move(purchase)] {
        if (!listener) return;
        try {
            if (listener->ProcessPurchase(PurchaseEventArgs{purchase}) == PurchaseProcessingResult::Complete)
                controller->ConfirmPendingPurchase(purchase);
        } catch (const std::exception& e) {
            // The purchase stays pending and comes again at the next start.
            engine::Debug::LogException(e);
        }
    });
}

void Answer(const std::string& id, const StoreFake::PurchaseOutcome& outcome) {
    std::shared_ptr<StoreListener> listener;
    std::shared_ptr<Controller> controller;
    ProductPtr product;
    {
        std::lock_guard lock(S().lock);
        listener = S().listener;
        controller = S().controller;
        if (controller) product = controller->WithID(id);
        if (product && outcome.kind == StoreFake::PurchaseOutcome::Kind::Complete)
            product = NewTransaction(product, outcome.withReceipt);
    }
    if (!listener || !controller || !product) return;
    if (outcome.kind == StoreFake::PurchaseOutcome::Kind::Complete) {
        HandOver(std::move(listener), std::move(controller), std::move(product));
        return;
    }
    Deliver([listener, product, reason = outcome.reason] { listener->OnPurchaseFailed(product, reason); });
}

void Controller::InitiatePurchase(const ProductPtr& product) {
    const std::string id = product ? product->definition.id : "";
    SdkCallLog::Add(StoreClient::BackEnd, "InitiatePurchase", id);
    StoreFake::PurchaseOutcome outcome;
    {
        std::lock_guard lock(S().lock);
        if (!S().outcomes.empty()) {
            outcome = S().outcomes.front();
            S().outcomes.pop_front();
        }
        if (outcome.kind == StoreFake::PurchaseOutcome::Kind::Hold) {
            S().held.push_back(id);
            return;
        }
    }
    if (!WithID(id)) {
        std::shared_ptr<StoreListener> listener;
        {
            std::lock_guard lock(S().lock);
            listener = S().listener;
        }
        if (listener)
            Deliver([listener, product] {
                listener->OnPurchaseFailed(product, PurchaseFailureReason::ProductUnavailable);
            });
        return;
    }
    Answer(id, outcome);
}

void Controller::ConfirmPendingPurchase(const ProductPtr& product) {
    if (!product) return;
    // Every call is written down, so that a second confirmation of one purchase shows.
    SdkCallLog::Add(StoreClient::BackEnd, "ConfirmPendingPurchase", product->definition.id,
                    SdkParams{{"transactionID", product->transactionID}});
    std::lock_guard lock(S().lock);
    auto it = std::find_if(S().transactions.begin(), S().transactions.end(), [&](const Transaction& t) {
        return t.transactionID == product->transactionID && !t.confirmed;
    });
    if (it != S().transactions.end()) it->confirmed = true;
}

// Hands over every owned purchase again, then answers the restore.
void Restore(std::function<void(bool)> done) {
    SdkCallLog::Add(StoreClient::BackEnd, "RestoreTransactions", "");
    std::shared_ptr<StoreListener> listener;
    std::shared_ptr<Controller> controller;
    std::vector<ProductPtr> restored;
    bool success;
    {
        std::lock_guard lock(S().lock);
        listener = S().listener;
        controller = S().controller;
        success = S().restoreSuccess;
        if (success && controller) {
            for (const std::string& id : S().owned)
                if (ProductPtr p = controller->WithID(id)) restored.push_back(NewTransaction(p, true));
        }
    }
    for (ProductPtr& p : restored)
        HandOver(listener, controller, std::move(p));
    Deliver([done = std::move(done), success] { done(success); });
}

void GooglePlay::RestoreTransactions(std::function<void(bool, const std::string&)> done) {
    std::string message;
    {
        std::lock_guard lock(S().lock);
        message = S().restoreMessage;
    }
    Restore([done = std::move(done), message](bool success) { done(success, message); });
}

void Apple::RestoreTransactions(std::function<void(bool)> done) {
    Restore(std::move(done));
}

ProductType TypeByName(const std::string& name) {
    if (name == "NonConsumable") return ProductType::NonConsumable;
    if (name == "Subscription") return ProductType::Subscription;
    return ProductType::Consumable;
}

}  // namespace

std::string_view EnumName(ProductType type) {
    switch (type) {
        case ProductType::Consumable:
            return "Consumable";
        case ProductType::NonConsumable:
            return "NonConsumable";
        case ProductType::Subscription:
            return "Subscription";
    }
    return "Consumable";
}

std::string_view EnumName(AppStore store) {
    switch (store) {
        case AppStore::NotSpecified:
            return "NotSpecified";
        case AppStore::GooglePlay:
            return "GooglePlay";
        case AppStore::AppleAppStore:
            return "AppleAppStore";
    }
    return "NotSpecified";
}

std::string_view EnumName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    return "PurchasingUnavailable";
}

std::string_view EnumName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

PurchasingModule* PurchasingModule::Instance() {
    static PurchasingModule module;
    return &module;
}

AppStore PurchasingModule::appStore() const {
    std::lock_guard lock(S().lock);
    return S().store;
}

ConfigurationBuilder ConfigurationBuilder::Instance(PurchasingModule* module) {
    return ConfigurationBuilder(module);
}

ConfigurationBuilder& ConfigurationBuilder::AddProduct(const std::string& id, ProductType type,
                                                       StoreSpecificIds storeIds) {
    m_Products.push_back(Entry{id, type, std::move(storeIds)});
    return *this;
}

ProductCatalog ProductCatalog::LoadDefaultCatalog() {
    ProductCatalog catalog;
    auto asset = engine::Resources::Load<engine::TextAsset>(ResourcePath);
    if (!asset) return catalog;
    try {
        const nlohmann::json doc = nlohmann::json::parse(asset->text());
        for (const nlohmann::json& p : doc.at("products")) {
            Item item;
            item.id = p.at("id").get<std::string>();
            item.type = TypeByName(p.value("type", std::string()));
            for (const nlohmann::json& s : p.value("storeIDs", nlohmann::json::array()))
                item.allStoreIDs.push_back(
                    StoreID{s.at("store").get<std::string>(), s.at("id").get<std::string>()});
            catalog.m_Items.push_back(std::move(item));
        }
    } catch (const nlohmann::json::exception& e) {
        engine::Debug::LogError(std::string("store catalogue unreadable: ") + e.what());
        catalog.m_Items.clear();
    }
    return catalog;
}

void StoreClient::Initialize(std::shared_ptr<StoreListener> listener, const ConfigurationBuilder& builder) {
    SdkParams ids = SdkParams::array();
    for (const ConfigurationBuilder::Entry& e : builder.products())
        ids.push_back(e.id);
    SdkCallLog::Add(BackEnd, "Initialize", "", SdkParams{{"products", ids}});

    std::optional<InitializationFailureReason> failure;
    std::string message;
    std::shared_ptr<Controller> controller;
    std::shared_ptr<Provider> provider;
    std::vector<ProductPtr> pending;
    {
        std::lock_guard lock(S().lock);
        State& s = S();
        ++s.starts;
        s.listener = listener;
        failure = s.initFailure;
        message = s.initMessage;
        std::vector<ProductPtr> products;
        if (!failure) {
            for (const ConfigurationBuilder::Entry& e : builder.products()) {
                if (s.unknown.count(e.id)) continue;
                auto p = std::make_shared<Product>();
                p->definition.id = e.id;
                p->definition.type = e.type;
                p->definition.storeSpecificId = e.id;
                for (const auto& [store, storeId] : e.storeIds)
                    if (store == StoreName(s.store)) p->definition.storeSpecificId = storeId;
                auto scripted = s.scripted.find(e.id);
                if (scripted != s.scripted.end()) {
                    p->metadata = scripted->second;
                } else {
                    p->metadata = ProductMetadata{"$0.99", e.id, e.id, "USD", 0.99};
                }
                products.push_back(std::move(p));
            }
            if (products.empty()) failure = InitializationFailureReason::NoProductsAvailable;
        }
        if (!failure) {
            controller = std::make_shared<Controller>(std::move(products));
            provider = std::make_shared<Provider>(s.offerGooglePlay.value_or(s.store == AppStore::GooglePlay),
                                                  s.store == AppStore::AppleAppStore);
            s.controller = controller;
            s.provider = provider;
            for (const Transaction& t : s.transactions) {
                ProductPtr p = t.confirmed ? nullptr : controller->WithID(t.productId);
                if (!p) continue;
                auto snapshot = std::make_shared<Product>(*p);
                snapshot->transactionID = t.transactionID;
                snapshot->receipt = t.receipt;
                pending.push_back(std::move(snapshot));
            }
        }
    }
    if (failure) {
        Deliver([listener, reason = *failure, message] { listener->OnInitializeFailed(reason, message); });
        return;
    }
    Deliver([listener, controller, provider] { listener->OnInitialized(controller, provider); });
    for (ProductPtr& p : pending)
        HandOver(listener, controller, std::move(p));
}

// Scripting.

void StoreFake::SelectStore(AppStore store) {
    std::lock_guard lock(S().lock);
    S().store = store;
}

void StoreFake::OfferGooglePlayExtension(bool offered) {
    std::lock_guard lock(S().lock);
    S().offerGooglePlay = offered;
}

void StoreFake::ScriptInitFailure(std::optional<InitializationFailureReason> reason, std::string message) {
    std::lock_guard lock(S().lock);
    S().initFailure = reason;
    S().initMessage = std::move(message);
}

void StoreFake::ScriptProduct(const std::string& id, ProductMetadata metadata) {
    std::lock_guard lock(S().lock);
    S().unknown.erase(id);
    S().scripted[id] = std::move(metadata);
}

void StoreFake::ScriptUnknownProduct(const std::string& id) {
    std::lock_guard lock(S().lock);
    S().unknown.insert(id);
}

void StoreFake::ScriptPurchase(PurchaseOutcome outcome) {
    std::lock_guard lock(S().lock);
    S().outcomes.push_back(outcome);
}

bool StoreFake::AnswerHeldPurchase(PurchaseOutcome outcome) {
    std::string id;
    {
        std::lock_guard lock(S().lock);
        if (S().held.empty()) return false;
        id = S().held.front();
        S().held.pop_front();
    }
    Answer(id, outcome);
    return true;
}

void StoreFake::AddOwnedPurchase(const std::string& id) {
    std::lock_guard lock(S().lock);
    S().owned.push_back(id);
}

void StoreFake::ScriptRestore(bool success, std::string message) {
    std::lock_guard lock(S().lock);
    S().restoreSuccess = success;
    S().restoreMessage = std::move(message);
}

void StoreFake::DeliverUnrequestedPurchase(const std::string& id, bool withReceipt) {
    std::shared_ptr<StoreListener> listener;
    std::shared_ptr<Controller> controller;
    ProductPtr purchase;
    {
        std::lock_guard lock(S().lock);
        listener = S().listener;
        controller = S().controller;
        if (ProductPtr p = controller ? controller->WithID(id) : nullptr)
            purchase = NewTransaction(p, withReceipt);
    }
    if (purchase) HandOver(std::move(listener), std::move(controller), std::move(purchase));
}

void StoreFake::DeliverDeferred(const std::string& id) {
    std::function<void(const ProductPtr&)> listener;
    ProductPtr product;
    {
        std::lock_guard lock(S().lock);
        listener = S().deferredListener;
        if (S().controller) product = S().controller->WithID(id);
    }
    if (listener && product) Deliver([listener, product] { listener(product); });
}

void StoreFake::DeliverOnStoreThread(bool onStoreThread) {
    std::lock_guard lock(S().lock);
    S().onStoreThread = onStoreThread;
}

void StoreFake::WaitIdle() {
    S().thread.WaitIdle();
}

int StoreFake::startCount() {
    std::lock_guard lock(S().lock);
    return S().starts;
}

std::vector<std::string> StoreFake::PendingPurchases() {
    std::lock_guard lock(S().lock);
    std::vector<std::string> ids;
    for (const Transaction& t : S().transactions)
        if (!t.confirmed) ids.push_back(t.productId);
    return ids;
}

std::vector<std::string> StoreFake::ConfirmedPurchases() {
    std::lock_guard lock(S().lock);
    std::vector<std::string> ids;
    for (const Transaction& t : S().transactions)
        if (t.confirmed) ids.push_back(t.productId);
    return ids;
}

std::string StoreFake::ReceiptOf(const std::string& transactionID) {
    std::lock_guard lock(S().lock);
    for (const Transaction& t : S().transactions)
        if (t.transactionID == transactionID) return t.receipt;
    return "";
}

bool StoreFake::OnStoreThread() {
    return S().thread.IsCurrent();
}

}  // namespace platform
