/*
 * Runs the store client against a fake store and checks the notices its listener receives.
 * Initialize hands the store a listener and a product list; the store then answers on its own
 * thread, first with a controller or a failure and later with purchases. A purchase answered with
 * Pending stays open and comes back at the next start, until it is confirmed.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/analytics/sdk_call_log.h"
#include "platform/store/store_fake.h"
#include "support/world_fixture.h"

using namespace platform;

namespace {

// A listener that writes each notice down and answers purchases as told.
class Listener : public StoreListener {
  public:
    void OnInitialized(std::shared_ptr<StoreController> c, std::shared_ptr<ExtensionProvider>) override {
        controller = std::move(c);
        Add("initialized");
    }
    void OnInitializeFailed(InitializationFailureReason reason, const std::string&) override {
        Add("failed " + std::string(EnumName(reason)));
    }
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) override {
        Add("purchase " + purchase.purchasedProduct->definition.id + " " +
            purchase.purchasedProduct->transactionID);
        lastPurchase = purchase.purchasedProduct;
        return answer;
    }
    void OnPurchaseFailed(const ProductPtr& product, PurchaseFailureReason reason) override {
        Add("purchase failed " + product->definition.id + " " + std::string(EnumName(reason)));
    }
    // The flag starts true and stays false after a single notice from another thread, so one check
    // at the end covers them all.
    void Add(std::string notice) {
        onStoreThread = onStoreThread && StoreFake::OnStoreThread();
        notices.push_back(std::move(notice));
    }
    std::shared_ptr<StoreController> controller;
    ProductPtr lastPurchase;
    std::vector<std::string> notices;
    // Pending leaves the purchase open. A test sets Complete to have it confirmed by the answer
    // itself.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
    bool onStoreThread = true;
};

class StoreClientTest : public testing_support::WorldTest {
  protected:
    static ConfigurationBuilder Builder() {
        ConfigurationBuilder builder = ConfigurationBuilder::Instance(PurchasingModule::Instance());
        builder.AddProduct("gems", ProductType::Consumable, {{StoreNames::GooglePlay, "g.gems"}});
        // No store name is given for this one, so its store id falls back to its own id, "vip",
        // while "gems" is known to the store as "g.gems".
        builder.AddProduct("vip", ProductType::Subscription);
        return builder;
    }
    void Start() {
        StoreClient::Initialize(listener, Builder());
        // The listener's fields have no lock and are written on the store thread, so they are read
        // only after the store has gone idle.
        StoreFake::WaitIdle();
    }
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(StoreClientTest, APendingPurchaseIsHandedOverAgainAtEachStartUntilConfirmed) {
    Start();
    ASSERT_NE(listener->controller, nullptr);
    EXPECT_EQ(listener->controller->WithID("gems")->definition.storeSpecificId, "g.gems");
    EXPECT_EQ(listener->controller->WithID("vip")->definition.storeSpecificId, "vip");
    listener->controller->InitiatePurchase(listener->controller->WithID("gems"));
    StoreFake::WaitIdle();
    EXPECT_EQ(StoreFake::PendingPurchases(), std::vector<std::string>{"gems"});

    listener->answer = PurchaseProcessingResult::Complete;
    // Starting again with the same listener brings the open purchase back under its old
    // transaction id, and this time the answer confirms it.
    Start();
    EXPECT_EQ(listener->notices, (std::vector<std::string>{"initialized", "purchase gems GPA.0001",
                                                           "initialized", "purchase gems GPA.0001"}));
    EXPECT_TRUE(listener->onStoreThread);
    EXPECT_EQ(StoreFake::ConfirmedPurchases(), std::vector<std::string>{"gems"});
    // Four notices so far, and this start adds just "initialized", which makes five.
    Start();
    EXPECT_EQ(listener->notices.size(), 5u) << "a confirmed purchase is not handed over again";
    // Confirms a purchase that is already confirmed. The log then counts two, one from the
    // Complete answer and one from this call, while the list of confirmed purchases keeps its
    // single entry.
    listener->controller->ConfirmPendingPurchase(listener->lastPurchase);
    size_t confirms = 0;
    for (const SdkCall& call : SdkCallLog::Calls(StoreClient::BackEnd))
        confirms += call.call == "ConfirmPendingPurchase";
    EXPECT_EQ(confirms, 2u) << "every confirmation is written down, also one that changes nothing";
    EXPECT_EQ(StoreFake::ConfirmedPurchases(), std::vector<std::string>{"gems"});
    for (const SdkCall& call : SdkCallLog::Calls(StoreClient::BackEnd))
        EXPECT_EQ(call.params.dump().find("signed:"), std::string::npos) << "no receipt reaches the log";
}

TEST_F(StoreClientTest, AStoreThatKnowsNoneOfTheProductsFailsToStartAndAnUnknownOneCannotBeBought) {
    StoreFake::ScriptUnknownProduct("gems");
    StoreFake::ScriptUnknownProduct("vip");
    Start();
    EXPECT_EQ(listener->notices, std::vector<std::string>{"failed NoProductsAvailable"});
    // One known product is enough for the start to succeed. The other is then missing from the
    // controller, and asking for it gives null.
    StoreFake::ScriptProduct("vip", {"$5", "VIP", "Monthly", "USD", 5});
    Start();
    ASSERT_NE(listener->controller, nullptr);
    EXPECT_EQ(listener->controller->WithID("gems"), nullptr);
    EXPECT_EQ(listener->controller->WithID("vip")->metadata.localizedPriceString, "$5");
    // The controller has no product to offer for "gems", so one is built by hand. The refusal
    // arrives as a notice to the listener.
    auto stranger = std::make_shared<Product>();
    stranger->definition.id = "gems";
    listener->controller->InitiatePurchase(stranger);
    StoreFake::WaitIdle();
    EXPECT_EQ(listener->notices.back(), "purchase failed gems ProductUnavailable");
}

}  // namespace
