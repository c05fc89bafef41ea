/*
 * Tests PurchaseMgr from start-up to the confirmed purchase, with the fake store scripted to
 * complete, hold, fail or redeliver. A typical test starts the manager, asks for a product,
 * settles, and compares the grants heard with what the store has confirmed or still holds pending.
 * The rule behind most of them is that a purchase is confirmed only after it has been granted on
 * the main thread, so one that cannot be granted stays with the store. The rest cover the clocks
 * of the busy time-out and of the start retry, and restoring on different stores.
 */
#include "framework/purchase/purchase_mgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/time.h"
#include "engine/io/application.h"
#include "engine/io/player_prefs.h"
#include "framework/core/events/event_system.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/tables/td_purchase_table.h"
#include "platform/analytics/sdk_call_log.h"
#include "purchase_fixture.h"

using namespace Velorn;
using platform::StoreFake;

namespace {

// Adds the manager under test and a view of the grants; the product table and the event recording
// come from the base fixture.
class PurchaseMgrTest : public purchase_testing::PurchaseTest {
  protected:
    static PurchaseMgr& Mgr() { return *PurchaseMgr::S(); }
    static void Start() {
        Mgr().Init();
        Settle();
    }
    // Lists the table id of each success event in the order heard, repeats included. A payload
    // without a row gives "?", so the comparison fails with a readable list instead of
    // dereferencing null.
    std::vector<std::string> Granted() const {
        std::vector<std::string> ids;
        for (const purchase_testing::HeardEvent& e : Heard(SDKEventID::OnPurchaseSuccess)) {
            const auto* row = engine::ArgAs<TDPurchaseTable::RowPtr>(e.args, 0);
            ids.push_back(row && *row ? std::string((*row)->id()) : "?");
        }
        return ids;
    }
};

TEST_F(PurchaseMgrTest, StartsTheStoreWithEveryRowOnceAndTakesThePricesItKnows) {
    StoreFake::ScriptProduct("no_ads", {"3,49 €", "No ads", "Plays without ads", "EUR", 3.49});
    StoreFake::ScriptUnknownProduct("coins_small");
    // Written before the start to show that a product the store does not know keeps the price text
    // it had, while no_ads takes over "3,49 €".
    TDPurchaseTable::GetData("coins_small")->localPriceString = "kept";
    Start();
    ASSERT_EQ(platform::SdkCallLog::Calls("store").size(), 1u);
    EXPECT_EQ(platform::SdkCallLog::Calls("store")[0].params.dump(),
              R"({"products":["no_ads","coins_small"]})");
    EXPECT_TRUE(log().Contains("purchase OnInitialized"));
    EXPECT_EQ(Heard(SDKEventID::OnPurchaseInitSuccess).size(), 1u);
    EXPECT_EQ(TDPurchaseTable::GetData("no_ads")->localPriceString, "3,49 €");
    EXPECT_EQ(TDPurchaseTable::GetData("coins_small")->localPriceString, "kept");
    EXPECT_EQ(Mgr().purchasedKeysList(), std::vector<std::string>{"no_ads"});
    EXPECT_TRUE(Mgr().CheckItemHadCharged("no_ads"));
    EXPECT_FALSE(Mgr().CheckItemHadCharged("coins_small"));
    EXPECT_TRUE(Mgr().isGooglePlayStoreSelected());

    // The second Init finds the manager initialised and leaves the store alone, so the count of
    // starts stays at one.
    Mgr().Init();
    Settle();
    EXPECT_EQ(StoreFake::startCount(), 1) << "an initialised manager starts nothing";
    // The table has a row for coins_small but the store does not know the product. The buy ends in
    // an error and must not leave the manager busy.
    Mgr().DoPurchase("coins_small");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "No Product has IDcoins_small"));
    EXPECT_FALSE(Mgr().isPurchaseInProgress());
}

TEST_F(PurchaseMgrTest, AnEmptyTableStartsNothingAndABuyBeforeTheStartIsRefused) {
    // An empty table gives the store nothing to be asked about, so Init never starts it and the
    // buy below meets a manager that is not initialised.
    LoadPurchaseTable({});
    Start();
    EXPECT_EQ(StoreFake::startCount(), 0);
    EXPECT_TRUE(Heard(SDKEventID::OnPurchaseInitSuccess).empty());
    Mgr().DoPurchase("no_ads");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Purchase Not Init "));
    EXPECT_TRUE(StoreCalls("InitiatePurchase").empty());
}

TEST_F(PurchaseMgrTest, AConfirmedPurchaseIsGrantedOnTheMainThreadWithItsReceiptAndConfirmedOnce) {
    Start();
    // Buys by table row; the other tests pass the id.
    Mgr().DoPurchase(*TDPurchaseTable::GetData("no_ads"));
    EXPECT_TRUE(Mgr().isPurchaseInProgress());
    // Waits for the store's thread without stepping a frame. The answer is then queued but not
    // handled, a state that Settle would run straight past.
    StoreFake::WaitIdle();
    EXPECT_TRUE(Heard(SDKEventID::OnPurchaseSuccess).empty())
        << "the store's thread answered, but the grant waits for the main thread";
    EXPECT_TRUE(Mgr().isPurchaseInProgress());
    Settle();

    auto success = Heard(SDKEventID::OnPurchaseSuccess);
    ASSERT_EQ(success.size(), 1u);
    EXPECT_TRUE(success[0].onMainThread);
    EXPECT_EQ(Granted(), std::vector<std::string>{"no_ads"});
    platform::ProductPtr product = ProductOf(success[0], 1);
    ASSERT_NE(product, nullptr);
    EXPECT_FALSE(product->receipt.empty());
    EXPECT_EQ(product->receipt, StoreFake::ReceiptOf(product->transactionID));
    // Compares pointers: the manager keeps the very product object that it sent with the event.
    EXPECT_EQ(Mgr().purchasedProduct(), product);
    // "Pay 3 1" holds the price 3 and the item count 1 from the table row of no_ads, not the
    // store's price. The payment is reported between the request and the success.
    EXPECT_EQ(analytics->calls, (std::vector<std::string>{"CustomEvent PurchaseRequest no_ads", "Pay 3 1",
                                                          "CustomEvent PurchaseSuccess no_ads"}));
    EXPECT_TRUE(analytics->AllOnOwnThread());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PurchaseUserTag"), 1);
    EXPECT_TRUE(log().Contains("ProcessPurchase complete"));
    EXPECT_EQ(StoreFake::ConfirmedPurchases(), std::vector<std::string>{"no_ads"});
    EXPECT_EQ(StoreCalls("ConfirmPendingPurchase").size(), 1u);
    EXPECT_TRUE(StoreFake::PendingPurchases().empty());
    EXPECT_FALSE(Mgr().isPurchaseInProgress());
    EXPECT_EQ(Mgr().currentPurchasingID(), std::nullopt);
    // The time-out has to be cancelled with the purchase, or it could later end the busy state of
    // the next one.
    EXPECT_FALSE(Mgr().busyTimeoutPending());
}

TEST_F(PurchaseMgrTest, NoticesDeliveredAtOnceOnTheMainThreadAreStillHandledInALaterFrame) {
    // The fake now answers from within the manager's own call on the main thread. Nothing may be
    // granted before DoPurchase has returned and a frame has run, so the manager has to queue the
    // answer in this case too.
    StoreFake::DeliverOnStoreThread(false);
    Start();
    Mgr().DoPurchase("coins_small");
    EXPECT_TRUE(Heard(SDKEventID::OnPurchaseSuccess).empty());
    Settle();
    EXPECT_EQ(Granted(), std::vector<std::string>{"coins_small"});
    EXPECT_EQ(StoreFake::ConfirmedPurchases(), std::vector<std::string>{"coins_small"});
}

TEST_F(PurchaseMgrTest, ASecondBuyWhileOneIsUnderWayIsRefusedUntilTheFirstEnds) {
    Start();
    // Holding the first purchase keeps it under way while the second is tried.
    StoreFake::ScriptPurchase(StoreFake::Holds());
    Mgr().DoPurchase("no_ads");
    Mgr().DoPurchase("coins_small");
    // The refusal is announced by an event as well as a warning, and the refused product never
    // reaches the store.
    EXPECT_EQ(Heard(SDKEventID::OnPurchaseProgressing).size(), 1u);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "In Purchase progressing"));
    EXPECT_EQ(StoreCalls("InitiatePurchase"), std::vector<std::string>{"no_ads"});
    ASSERT_TRUE(StoreFake::AnswerHeldPurchase(StoreFake::Completes()));
    Settle();
    // The hold applied to the first purchase alone: this one completes without being answered by
    // hand.
    Mgr().DoPurchase("coins_small");
    Settle();
    EXPECT_EQ(StoreCalls("InitiatePurchase"), (std::vector<std::string>{"no_ads", "coins_small"}));
    EXPECT_EQ(Granted(), (std::vector<std::string>{"no_ads", "coins_small"}));
}

// A cancelled purchase is reported as PurchaseCancel and a declined one as PurchaseFailed, each
// after its PurchaseRequest.
TEST_F(PurchaseMgrTest, CancelledAndDeclinedPurchasesEndWithTheirOwnEventAndNoGrant) {
    struct Case {
        platform::PurchaseFailureReason reason;
        const char* logLine;
        const char* event;
    };
    const Case cases[] = {
        {platform::PurchaseFailureReason::UserCancelled, "purchase failed UserCancelled",
         "CustomEvent PurchaseCancel no_ads"},
        {platform::PurchaseFailureReason::PaymentDeclined, "purchase failed pPaymentDeclined",
         "CustomEvent PurchaseFailed no_ads"},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::EnumName(c.reason));
        // The manager runs on through both cases without a restart, so the recording is emptied to
        // leave just the two calls of this case.
        analytics->Clear();
        StoreFake::ScriptPurchase(StoreFake::Fails(c.reason));
        Mgr().DoPurchase("no_ads");
        Settle();
        EXPECT_TRUE(log().Contains(c.logLine));
        EXPECT_EQ(analytics->calls,
                  (std::vector<std::string>{"CustomEvent PurchaseRequest no_ads", c.event}));
        EXPECT_FALSE(Mgr().isPurchaseInProgress());
        EXPECT_EQ(Mgr().currentPurchasingID(), std::nullopt);
        EXPECT_FALSE(Mgr().busyTimeoutPending());
    }
    EXPECT_TRUE(Heard(SDKEventID::OnPurchaseSuccess).empty());
}

TEST_F(PurchaseMgrTest, TheBusyTimeOutRunsOnRealTimeAndALateConfirmationIsStillGranted) {
    Start();
    StoreFake::ScriptPurchase(StoreFake::Holds());
    Mgr().DoPurchase("no_ads");
    // The store's screen stops the game: no game time passes, real time does.
    engine::Time::timeScale(0);
    StepSeconds(19.5f);
    EXPECT_TRUE(Mgr().isPurchaseInProgress()) << "not before 20 s";
    // Moves the real clock to 20.5 seconds without running frames; the single Step after it is
    // enough for the manager to notice that the 20 seconds are over.
    engine::Time::AdvanceRealtime(1);
    Step();
    EXPECT_FALSE(Mgr().isPurchaseInProgress()) << "20 s of real time passed while the game stood still";
    // The time-out drops the busy state but keeps the current id, as the store may still answer.
    EXPECT_EQ(Mgr().currentPurchasingID(), std::optional<std::string>("no_ads"));
    EXPECT_FALSE(Mgr().busyTimeoutPending());

    StepSeconds(10);
    // The answer comes more than 30 seconds after the request. It is still granted and confirmed,
    // because the time-out does not give the purchase up.
    ASSERT_TRUE(StoreFake::AnswerHeldPurchase(StoreFake::Completes()));
    Settle();
    EXPECT_EQ(Granted(), std::vector<std::string>{"no_ads"});
    EXPECT_EQ(StoreFake::ConfirmedPurchases(), std::vector<std::string>{"no_ads"});
}

// Each case fails for its own reason but must end alike: an error line, no grant, one pending
// purchase, no confirmation, and a manager ready for the next buy.
TEST_F(PurchaseMgrTest, PurchasesThatCannotBeGrantedStayWithTheStore) {
    struct Case {
        const char* name;
        std::function<void()> deliver;
        const char* errorLine;
    };
    const Case cases[] = {
        {"the purchase asked for, without a receipt",
         [] {
             StoreFake::ScriptPurchase(StoreFake::Completes(false));
             PurchaseMgr::S()->DoPurchase("no_ads");
         },
         "purchase no_ads came without a receipt"},
        {"an unrequested purchase without a receipt",
         [] { StoreFake::DeliverUnrequestedPurchase("coins_small", false); },
         "purchase coins_small came without a receipt"},
        {"a purchase whose row has gone from the table",
         [] {
             // The table shrinks after the start, so the store knows coins_small while its row is
             // gone by the time the purchase should be granted.
             LoadPurchaseTable({{"no_ads", "1", "3", "1"}});
             PurchaseMgr::S()->DoPurchase("coins_small");
         },
         "Invalid Config Key: coins_small"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings back the full table and an empty store. Without it the pending purchases of
        // earlier cases would add to the count of one expected below.
        Restart();
        Start();
        c.deliver();
        Settle();
        EXPECT_TRUE(log().Contains(engine::LogType::Error, c.errorLine));
        EXPECT_TRUE(Heard(SDKEventID::OnPurchaseSuccess).empty());
        EXPECT_EQ(StoreFake::PendingPurchases().size(), 1u);
        EXPECT_TRUE(StoreCalls("ConfirmPendingPurchase").empty());
        EXPECT_FALSE(Mgr().isPurchaseInProgress());
    }
}

// An answer is matched by product id and not taken for the purchase under way: no_ads is granted
// and confirmed, while coins_small keeps its id, its busy state and its time-out.
TEST_F(PurchaseMgrTest, APurchaseOfAnotherProductIsGrantedAsItselfAndLeavesTheCurrentOneUnderWay) {
    Start();
    StoreFake::ScriptPurchase(StoreFake::Holds());
    Mgr().DoPurchase("coins_small");
    StoreFake::DeliverUnrequestedPurchase("no_ads");
    Settle();
    EXPECT_EQ(Granted(), std::vector<std::string>{"no_ads"});
    EXPECT_EQ(StoreFake::ConfirmedPurchases(), std::vector<std::string>{"no_ads"});
    EXPECT_TRUE(Mgr().isPurchaseInProgress());
    EXPECT_EQ(Mgr().currentPurchasingID(), std::optional<std::string>("coins_small"));
    EXPECT_TRUE(Mgr().busyTimeoutPending());
}

// Grants and payments are counted apart. Buying no_ads and then restoring it gives two grants but
// one payment; restoring something owned from before gives one grant and no payment; a purchase
// approved later without a restore does count as a payment.
TEST_F(PurchaseMgrTest, APaymentIsReportedOncePerTransactionAndARestoredPurchaseReportsNone) {
    struct Case {
        const char* name;
        std::function<void()> deliver;
        std::vector<std::string> granted;
        size_t payments;
    };
    const auto restore = [] {
        // Restore accepts a null callback; the result still arrives as a grant.
        EXPECT_TRUE(PurchaseMgr::S()->Restore(nullptr));
        Settle();
    };
    const Case cases[] = {
        {"bought, then restored",
         [&] {
             PurchaseMgr::S()->DoPurchase("no_ads");
             Settle();
             // Marks the product as owned, so that the restore hands over again what was bought a
             // moment ago.
             StoreFake::AddOwnedPurchase("no_ads");
             restore();
         },
         {"no_ads", "no_ads"},
         1},
        {"owned from before and restored",
         [&] {
             StoreFake::AddOwnedPurchase("no_ads");
             restore();
         },
         {"no_ads"},
         0},
        {"approved later, without a restore",
         [] {
             StoreFake::DeliverUnrequestedPurchase("no_ads");
             Settle();
         },
         {"no_ads"},
         1},
        {"a grant that failed, handed over again at the next start",
         [] {
             // The flag is shared because the handler stays registered after this function has
             // returned, and it is still called at the second start.
             auto failed = std::make_shared<bool>(false);
             EventSystem::S()->Register(SDKEventID::OnPurchaseSuccess,
                                        OnEvent([failed](int, const engine::ObjectArray&) {
                                            // exchange returns the old value: false at the first
                                            // event, which goes on to throw, and true at the
                                            // second, which returns normally.
                                            if (std::exchange(*failed, true)) return;
                                            throw std::runtime_error("record full");
                                        }));
             PurchaseMgr::S()->DoPurchase("coins_small");
             Settle();
             // Destroying the manager stands for ending the game. The next S() call provides a new
             // one, and the store hands it the unconfirmed purchase when it starts. Both attempts
             // count as grants heard, but one payment is expected in total.
             engine::Object::DestroyImmediate(PurchaseMgr::S()->gameObject());
             PurchaseMgr::S()->Init();
             Settle();
         },
         {"coins_small", "coins_small"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Set after Restart and before the start: Restore is turned down unless the running
        // platform fits the selected store, as the restore test below shows.
        engine::Application::platform(engine::RuntimePlatform::Android);
        Start();
        c.deliver();
        EXPECT_EQ(Granted(), c.granted);
        EXPECT_EQ(analytics->Calls("Pay ").size(), c.payments);
        EXPECT_EQ(analytics->Calls("CustomEvent PurchaseSuccess").size(), c.payments);
        EXPECT_TRUE(StoreFake::PendingPurchases().empty());
        EXPECT_EQ(StoreCalls("ConfirmPendingPurchase").size(), StoreFake::ConfirmedPurchases().size())
            << "each purchase is confirmed once";
    }
}

TEST_F(PurchaseMgrTest, AnExceptionWhileGrantingIsLoggedAndLeavesThePurchaseWithTheStore) {
    Start();
    // The exception comes from a listener of the success event, so it interrupts the grant before
    // the purchase is confirmed.
    EventSystem::S()->Register(SDKEventID::OnPurchaseSuccess, OnEvent([](int, const engine::ObjectArray&) {
                                   throw std::runtime_error("record full");
                               }));
    Mgr().DoPurchase("no_ads");
    Settle();
    // The line is the word "purchase" followed directly by the exception's text.
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "purchaserecord full"));
    EXPECT_EQ(StoreFake::PendingPurchases(), std::vector<std::string>{"no_ads"});
    EXPECT_TRUE(StoreFake::ConfirmedPurchases().empty());
}

// A retry still waiting when its manager is destroyed must not fire later, or it would start the
// store again beside the new manager.
TEST_F(PurchaseMgrTest, TheRetryOfAFailedStartEndsWithItsManager) {
    StoreFake::ScriptInitFailure(platform::InitializationFailureReason::PurchasingUnavailable);
    Start();
    ASSERT_TRUE(log().Contains("purchase OnInitializeFailed"));
    // Passing no reason clears the scripted failure, so the new manager's start succeeds.
    StoreFake::ScriptInitFailure(std::nullopt);
    engine::Object::DestroyImmediate(PurchaseMgr::S()->gameObject());
    PurchaseMgr::S()->Init();
    Settle();
    ASSERT_TRUE(Mgr().isInitialized());
    // Longer than the 10 seconds after which the first manager would have tried again. The count
    // of two is the failed start plus the new manager's own.
    StepSeconds(10.5f);
    Settle();
    EXPECT_FALSE(log().Contains("purchase OnInitializeFailed ReInitPurchaseInfo"));
    EXPECT_EQ(StoreFake::startCount(), 2);
}

// The reason decides the text and level of the log line, an error for AppNotKnown and a plain line
// for the other two, but all three are retried in the same way.
TEST_F(PurchaseMgrTest, AFailedStartIsLoggedByReasonAndRetriedEveryTenSecondsOfUnscaledTime) {
    struct Case {
        platform::InitializationFailureReason reason;
        engine::LogType type;
        const char* line;
    };
    const Case cases[] = {
        {platform::InitializationFailureReason::PurchasingUnavailable, engine::LogType::Log,
         "Billing disabled!"},
        {platform::InitializationFailureReason::NoProductsAvailable, engine::LogType::Log,
         "No products available for purchase!"},
        {platform::InitializationFailureReason::AppNotKnown, engine::LogType::Error,
         "Is your App correctly uploaded on the relevant publisher console?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::EnumName(c.reason));
        Restart();
        StoreFake::ScriptInitFailure(c.reason);
        Start();
        EXPECT_TRUE(log().Contains(c.type, c.line));
        EXPECT_TRUE(log().Contains("purchase OnInitializeFailed"));
        // Stops game time, so a retry can only come from unscaled time: there is still one start
        // after 9.5 seconds and a second one by 10.5.
        engine::Time::timeScale(0);
        StepSeconds(9.5f);
        EXPECT_EQ(StoreFake::startCount(), 1);
        StepSeconds(1);
        EXPECT_TRUE(log().Contains("purchase OnInitializeFailed ReInitPurchaseInfo"));
        EXPECT_EQ(StoreFake::startCount(), 2);
        // The second start has already been made and still fails; clearing the script lets the
        // third succeed.
        StoreFake::ScriptInitFailure(std::nullopt);
        // The second failure comes from the store's thread: the next retry counts from its arrival.
        Settle();
        StepSeconds(10.5f);
        Settle();
        EXPECT_EQ(StoreFake::startCount(), 3);
        EXPECT_TRUE(Mgr().isInitialized());
        // Twenty seconds would hold two more retries if the timer were still running.
        StepSeconds(20);
        EXPECT_EQ(StoreFake::startCount(), 3) << "no retry once started";
    }
}

// A restore is requested only when store and platform belong together: Google Play on Android, the
// App Store on iPhone. Either store on another platform gives false.
TEST_F(PurchaseMgrTest, RestoreAsksTheSelectedStoreAndGrantsWhatComesBack) {
    struct Case {
        platform::AppStore store;
        engine::RuntimePlatform player;
        bool requested;
    };
    const Case cases[] = {
        {platform::AppStore::GooglePlay, engine::RuntimePlatform::Android, true},
        {platform::AppStore::AppleAppStore, engine::RuntimePlatform::IPhonePlayer, true},
        {platform::AppStore::AppleAppStore, engine::RuntimePlatform::Android, false},
        {platform::AppStore::GooglePlay, engine::RuntimePlatform::LinuxPlayer, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(platform::EnumName(c.store)) + " " +
                     std::to_string(static_cast<int>(c.player)));
        Restart();
        engine::Application::platform(c.player);
        StoreFake::SelectStore(c.store);
        StoreFake::AddOwnedPurchase("no_ads");
        Start();
        std::vector<bool> answers;
        bool answeredOnMain = true;
        // The callback writes to locals of this iteration by reference, so the answer has to
        // arrive in the Settle below, while they still exist.
        EXPECT_EQ(Mgr().Restore([&](bool success) {
            answers.push_back(success);
            answeredOnMain = answeredOnMain && std::this_thread::get_id() == mainThread;
        }),
                  c.requested);
        Settle();
        if (!c.requested) {
            // When Restore returns false its callback is not called at all; a caller has to go by
            // the return value.
            EXPECT_TRUE(answers.empty());
            EXPECT_TRUE(Granted().empty());
            continue;
        }
        EXPECT_EQ(answers, std::vector<bool>{true});
        EXPECT_TRUE(answeredOnMain);
        EXPECT_EQ(Granted(), std::vector<std::string>{"no_ads"}) << "a restored purchase is granted";
        EXPECT_EQ(StoreFake::ConfirmedPurchases(), std::vector<std::string>{"no_ads"});
    }
}

TEST_F(PurchaseMgrTest, AFailedRestoreAnswersFalseAndBeforeTheStartNothingIsAsked) {
    std::vector<bool> answers;
    // Called before the start, this returns false and stays silent. The single entry expected at
    // the end therefore belongs to the second call, where the request was accepted and the store
    // then reported failure.
    EXPECT_FALSE(Mgr().Restore([&](bool success) { answers.push_back(success); }));
    Start();
    StoreFake::ScriptRestore(false, "no network");
    EXPECT_TRUE(Mgr().Restore([&](bool success) { answers.push_back(success); }));
    Settle();
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(PurchaseMgrTest, TheAppleStoresDeferredPurchaseIsOnlyLogged) {
    // Platform and store are both switched to Apple's before the start, since the deferred notice
    // tested here is that store's.
    engine::Application::platform(engine::RuntimePlatform::IPhonePlayer);
    StoreFake::SelectStore(platform::AppStore::AppleAppStore);
    Start();
    StoreFake::DeliverDeferred("no_ads");
    Settle();
    EXPECT_TRUE(log().Contains("Purchase deferred: no_ads"));
    // A deferred purchase is still waiting for approval, so a grant at this point would hand out
    // goods before the purchase is complete.
    EXPECT_TRUE(Heard(SDKEventID::OnPurchaseSuccess).empty());
}

}  // namespace
