/*
 * Drives PavixIapMgr against a scripted store and checks what it tells the rest of the game. A
 * test feeds catalogue and tables as text, scripts the store's next answer, calls the manager and
 * then lets Settle carry the answer from the store's thread to the main thread. Results are read
 * from the heard SDK events, the recorded analytics lines, the log, PlayerPrefs and the toasts.
 * Scripts and tables must be in place before the call that uses them, and several tests stop or
 * advance the clock to tell game time from real time.
 */
#include "framework/purchase/dormant/pavix_iap_mgr.h"

#include <gtest/gtest.h>

#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "engine/io/player_prefs.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/core/format/string_format.h"
#include "framework/sdk/firebase_mgr.h"
#include "framework/tables/dormant/td_exchange_rate_table.h"
#include "framework/tables/td_language_table.h"

#include <chrono>
#include <thread>
#include "platform/analytics/sdk_call_log.h"
#include "../purchase_fixture.h"

using namespace Velorn;
using platform::StoreFake;

namespace {

// Adds one product of each type, the three restore texts and a rate table to the shared fixture.
// EUR is the only currency with a rate, which the payment test needs to show both a converted and
// an unconverted value.
class PavixIapMgrTest : public purchase_testing::PurchaseTest {
  protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        UseCatalog(R"({"products":[
            {"id":"gems","type":"Consumable","storeIDs":[{"store":"GooglePlay","id":"g.gems"}]},
            {"id":"vip","type":"Subscription"},
            {"id":"no_ads","type":"NonConsumable"}]})");
        TDExchangeRateTable::Parse("ID\tR\nstring\tfloat\nCode\tRate\nEUR\t1.1\n");
        TDLanguageTable::Parse(
            "ID\tT\nstring\tstring\nId\tValue\nIsRestore\tAlready restored\nRestore_Suc\tRestored\n"
            "Restore_Fail\tNot restored\n");
    }
    // Registers the JSON under the path of the product catalogue. A test that wants other products
    // calls this again before Init, and its text then takes the place of the one from SetUp.
    static void UseCatalog(const std::string& json) {
        engine::Resources::RegisterAsset(platform::ProductCatalog::ResourcePath,
                                         std::make_shared<engine::TextAsset>("StoreCatalog", json));
    }
    static PavixIapMgr& Mgr() { return *PavixIapMgr::S(); }
    static void Start() {
        Mgr().Init();
        Settle();
    }
    // Buys `id` from a store that prices it as given and answers after `seconds` of real time.
    void Buy(const std::string& id, platform::ProductMetadata price, float seconds = 0) {
        // The price is scripted before the start, because the store hands over its product data
        // when it starts.
        StoreFake::ScriptProduct(id, std::move(price));
        Start();
        // A held purchase stays open until it is answered, so the time stepped in between becomes
        // the purchase's duration.
        StoreFake::ScriptPurchase(StoreFake::Holds());
        Mgr().DoPurchase(id);
        StepSeconds(seconds);
        // A failed ASSERT leaves only this helper, not the calling test, so the checks after a
        // call to Buy still run.
        ASSERT_TRUE(StoreFake::AnswerHeldPurchase(StoreFake::Completes()));
        Settle();
    }
};

// Of two entries with the same id the first wins: gems stays Consumable although the later entry
// says NonConsumable. The repeat costs an error line but does not stop the start.
TEST_F(PavixIapMgrTest, StartsFromTheCatalogueSkippingARepeatedIdAndReportsOnTheGameClock) {
    UseCatalog(
        R"({"products":[{"id":"gems"},{"id":"vip","type":"Subscription"},{"id":"gems","type":"NonConsumable"}]})");
    Mgr().Init();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "The store catalogue names the product gems twice"));
    ASSERT_EQ(StoreFake::startCount(), 1) << "the start goes on";
    // The first call the store receives is the start, and its product list already lacks the
    // repeated id.
    EXPECT_EQ(platform::SdkCallLog::Calls("store")[0].params.dump(), R"({"products":["gems","vip"]})");
    EXPECT_EQ(Mgr().dicCatalogItems().at("gems").type, platform::ProductType::Consumable);
    Settle();
    EXPECT_TRUE(Mgr().IsIapInit());
    EXPECT_TRUE(log().Contains("[PavixIapMgr.Iap] IAP Init Success"));
    EXPECT_TRUE(log().Contains("[PavixIapMgr.Iap] IAP Product:gems"));
    EXPECT_TRUE(log().Contains("[PavixIapMgr.Iap] IAP Product:vip"));
    EXPECT_EQ(Heard(SDKEventID::OnPurchaseInitSuccess).size(), 1u);

    // With the time scale at 0 ten seconds bring no report; once the scale is back at 1, 5.1
    // seconds are enough. The waiting reports therefore run on game time, unlike the purchase
    // time-out tested further down.
    engine::Time::timeScale(0);
    StepSeconds(10);
    EXPECT_TRUE(analytics->Calls("CustomEventDic p_purchase_state").empty()) << "game time stands still";
    engine::Time::timeScale(1);
    StepSeconds(5.1f);
    EXPECT_EQ(analytics->Calls("CustomEventDic p_purchase_state"),
              (std::vector<std::string>{"CustomEventDic p_purchase_state {state=start}",
                                        "CustomEventDic p_purchase_state {state=sucess,iapitem_num=2}"}));
}

// A minute without a second start shows that this manager stays down after a failure, and a later
// buy is refused with an error.
TEST_F(PavixIapMgrTest, AFailedStartIsReportedOnceAndNotRetried) {
    StoreFake::ScriptInitFailure(platform::InitializationFailureReason::AppNotKnown);
    Start();
    EXPECT_TRUE(log().Contains("[PavixIapMgr.Iap] IAP Init Error"));
    StepSeconds(60);
    EXPECT_EQ(StoreFake::startCount(), 1);
    EXPECT_EQ(analytics->Calls("CustomEventDic p_purchase_state"),
              (std::vector<std::string>{"CustomEventDic p_purchase_state {state=start}",
                                        "CustomEventDic p_purchase_state {state=fail,reason=AppNotKnown}"}));
    Mgr().DoPurchase("gems");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Purchase Not Init "));
}

// The currency decides the payment event and its value. EUR has a rate, so 4.99 is multiplied by
// 1.1 and sent as w_payment; JPY has none, so 4.99 goes out unchanged as s_payment. The product
// type decides the success event: the subscription vip gets s_subscribe_success, which carries
// neither currency nor local price.
TEST_F(PavixIapMgrTest, APaymentIsReportedWithItsCurrencyPriceAndConvertedValue) {
    struct Case {
        const char* product;
        const char* currency;
        const char* paymentEvent;
        std::string payment;
        const char* successEvent;
        std::string success;
    };
    // Multiplied in float and formatted by NumberText, so that the expected digits include the
    // same rounding as a float price. A double product could print differently.
    const std::string value = NumberText(4.99f * 1.1f);
    const std::string head = "{transactionid=GPA.0001,paymenttype=other,currencytype=";
    // The payment line writes the currency in capitals, while the success line keeps it as the
    // store gave it: "eur" appears as EUR in one and as eur in the other.
    const Case cases[] = {
        {"gems", "eur", "w_payment",
         head + "EUR,currencyamount=4.99,item_id=gems,target=GPA.0001,type=other,description=A bag,value=" +
             value + "}",
         "PurchaseSuccess",
         "{pass_time=T,product_id=gems,purchase_value=" + value + ",current_iso=eur,localizedPrice=4.99}"},
        {"gems", "JPY", "s_payment",
         head +
             "JPY,currencyamount=4.99,item_id=gems,target=GPA.0001,type=other,description=A bag,value=4.99}",
         "PurchaseSuccess",
         "{pass_time=T,product_id=gems,purchase_value=4.99,current_iso=JPY,localizedPrice=4.99}"},
        {"vip", "EUR", "w_payment",
         head + "EUR,currencyamount=4.99,item_id=vip,target=GPA.0001,type=other,description=A bag,value=" +
             value + "}",
         "s_subscribe_success", "{pass_time=T,product_id=vip,purchase_value=" + value + "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.product) + " " + c.currency);
        // Each case expects the transaction GPA.0001 and exactly one success event, so it needs a
        // store and a recording that start afresh.
        Restart();
        FirebaseMgr::S()->Init();
        // Firebase is polled until it reports itself ready. Up to 500 rounds of 2 ms give it at
        // least a second of wall-clock time, and each round steps a frame so that main-thread work
        // can proceed.
        for (int i = 0; i < 500 && !FirebaseMgr::S()->isInit(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step();
        }
        ASSERT_TRUE(FirebaseMgr::S()->isInit());
        // The price text "4,99" and the number 4.99 differ on purpose: the expected lines contain
        // 4.99, so amounts must come from the number and not from the localised text.
        Buy(c.product, {"4,99", "Bag", "A bag", c.currency, 4.99}, 3);
        EXPECT_EQ(
            analytics->Calls(std::string("CustomEventDic ") + c.paymentEvent),
            std::vector<std::string>{std::string("CustomEventDic ") + c.paymentEvent + " " + c.payment});
        std::vector<std::string> success;
        // The measured duration varies with the frames stepped, so it is masked for the text
        // comparison and checked as a number below.
        for (const std::string& line : analytics->Calls(std::string("CustomEventDic ") + c.successEvent))
            success.push_back(purchase_testing::MaskPassTime(line));
        EXPECT_EQ(success, std::vector<std::string>{std::string("CustomEventDic ") + c.successEvent + " " +
                                                    c.success});
        const float passTime = LastPassTime();
        EXPECT_GE(passTime, 3.0f) << "real seconds from the request to the store's answer";
        // The store was held for 3 seconds; the extra 0.2 leaves room for the frames stepped
        // around the wait.
        EXPECT_LT(passTime, 3.2f);
        // Counts the w_payment events among the calls that reached Firebase: one for the two EUR
        // cases, none for JPY, whose payment goes by the other event name.
        size_t firebasePayments = 0;
        for (const platform::SdkCall& call : platform::SdkCallLog::Calls("firebase"))
            firebasePayments += call.event == "w_payment";
        EXPECT_EQ(firebasePayments, std::string(c.paymentEvent) == "w_payment" ? 1u : 0u);
        auto heardSuccess = Heard(SDKEventID::OnPurchaseSuccess);
        ASSERT_EQ(heardSuccess.size(), 1u);
        EXPECT_TRUE(heardSuccess[0].onMainThread);
        ASSERT_NE(ProductOf(heardSuccess[0], 0), nullptr);
        EXPECT_EQ(ProductOf(heardSuccess[0], 0)->receipt, StoreFake::ReceiptOf("GPA.0001"));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("PurchaseUserTag"), 1);
        EXPECT_TRUE(analytics->AllOnOwnThread());
        EXPECT_FALSE(Mgr().isPurchaseInProgress());
        EXPECT_EQ(StoreFake::ConfirmedPurchases(), std::vector<std::string>{c.product});
    }
}

// The log line must show 4.99 with a point although the store's price text has a comma, and EUR
// although the store says eur.
TEST_F(PavixIapMgrTest, ThePaymentLogLineCarriesTheInvariantNumbers) {
    Buy("gems", {"4,99", "Bag", "A bag", "eur", 4.99});
    EXPECT_TRUE(log().Contains("TQJ:支付成功：item_id=gems currencytype=EUR currencyamount=4.99 USDPrice=" +
                               NumberText(4.99f * 1.1f) + " description=A bag "));
}

TEST_F(PavixIapMgrTest, ABusyManagerRefusesSilentlyUntilTheRealTimeTimeOut) {
    Start();
    StoreFake::ScriptPurchase(StoreFake::Holds());
    Mgr().DoPurchase("gems");
    // The second buy is turned away while the first is held. It leaves a warning in the log but
    // raises no OnPurchaseProgressing event.
    Mgr().DoPurchase("vip");
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "In Purchase progressing"));
    EXPECT_TRUE(Heard(SDKEventID::OnPurchaseProgressing).empty());
    // Game time is stopped, so only real time can end the busy state. It still holds after 19.5
    // seconds and has ended after 20.5.
    engine::Time::timeScale(0);
    StepSeconds(19.5f);
    EXPECT_TRUE(Mgr().isPurchaseInProgress());
    StepSeconds(1);
    EXPECT_FALSE(Mgr().isPurchaseInProgress());
    // The gems purchase was never answered, yet vip may now be requested. The store sees vip once,
    // which also shows that the refused attempt did not reach it.
    Mgr().DoPurchase("vip");
    EXPECT_EQ(StoreCalls("InitiatePurchase"), (std::vector<std::string>{"gems", "vip"}));
}

// Both reasons are sent as PurchaseFailed and differ only in failure_reason. The second round can
// start because the first one cleared the busy state and the current id.
TEST_F(PavixIapMgrTest, CancelledAndFailedPurchasesShareOneEventWithTheirReason) {
    Start();
    for (platform::PurchaseFailureReason reason :
         {platform::PurchaseFailureReason::UserCancelled, platform::PurchaseFailureReason::PaymentDeclined}) {
        StoreFake::ScriptPurchase(StoreFake::Fails(reason));
        Mgr().DoPurchase("gems");
        Settle();
        EXPECT_FALSE(Mgr().isPurchaseInProgress());
        EXPECT_EQ(Mgr().currentPurchasingID(), std::nullopt);
    }
    EXPECT_EQ(analytics->Calls("CustomEventDic PurchaseFailed"),
              (std::vector<std::string>{
                  "CustomEventDic PurchaseFailed {failure_reason=UserCancelled,product_id=gems}",
                  "CustomEventDic PurchaseFailed {failure_reason=PaymentDeclined,product_id=gems}"}));
    EXPECT_TRUE(Heard(SDKEventID::OnPurchaseSuccess).empty());
}

TEST_F(PavixIapMgrTest, ARestoreAnnouncesRestoredPurchasesOnceAndThenOnlyShowsItsText) {
    // The purchase is owned before the manager starts, so Restore is what brings it back.
    StoreFake::AddOwnedPurchase("no_ads");
    Start();
    Mgr().Restore();
    Settle();
    StepSeconds(0.2f);
    auto restored = Heard(SDKEventID::OnPurchaseRestore);
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_TRUE(restored[0].onMainThread);
    EXPECT_EQ(ProductOf(restored[0], 0)->definition.id, "no_ads");
    EXPECT_FALSE(ProductOf(restored[0], 0)->receipt.empty());
    // A restored purchase is announced by the restore event alone; it neither raises the success
    // event nor marks the player as a buyer in PlayerPrefs.
    EXPECT_TRUE(Heard(SDKEventID::OnPurchaseSuccess).empty());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PurchaseUserTag"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsRestore"), 1);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Restored"});
    EXPECT_EQ(StoreFake::ConfirmedPurchases(), std::vector<std::string>{"no_ads"});

    // Three seconds let the first toast go, so that the list read next holds only the new text.
    StepSeconds(3);
    Mgr().Restore();
    StepSeconds(0.2f);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Already restored"});
    // IsRestore was set to 1 by the first restore, and the second call answers with its text
    // without asking the store again.
    EXPECT_EQ(StoreCalls("RestoreTransactions").size(), 1u);
}

// A failed restore leaves IsRestore at 0, so the next call goes to the store again: two requests,
// against one after a success.
TEST_F(PavixIapMgrTest, AFailedRestoreShowsItsTextAndMayBeTriedAgain) {
    Start();
    StoreFake::ScriptRestore(false);
    Mgr().Restore();
    Settle();
    StepSeconds(0.2f);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Not restored"});
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsRestore"), 0);
    StepSeconds(3);
    Mgr().Restore();
    Settle();
    EXPECT_EQ(StoreCalls("RestoreTransactions").size(), 2u);
}

// Without a receipt both the requested and the unrequested purchase stay pending with the store,
// in the order they came. The busy state ends all the same, so the player can try again.
TEST_F(PavixIapMgrTest, APurchaseWithoutAReceiptIsNeitherAnnouncedNorConfirmed) {
    Start();
    StoreFake::ScriptPurchase(StoreFake::Completes(false));
    Mgr().DoPurchase("gems");
    StoreFake::DeliverUnrequestedPurchase("no_ads", false);
    Settle();
    EXPECT_TRUE(Heard(SDKEventID::OnPurchaseSuccess).empty());
    EXPECT_TRUE(Heard(SDKEventID::OnPurchaseRestore).empty());
    EXPECT_EQ(StoreFake::PendingPurchases(), (std::vector<std::string>{"gems", "no_ads"}));
    EXPECT_FALSE(Mgr().isPurchaseInProgress());
}

}  // namespace
