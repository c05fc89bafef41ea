// StoreFake: the scripting side of the store client stand-in, for tests and the app. Unscripted,
// the store is Google Play, starts, knows every product it is given (priced "$0.99" in USD) and
// completes every purchase with a receipt, answering on its own thread. A test reset forgets every
// script, purchase and listener and ends the thread.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/store/store_client.h"

namespace platform {

class StoreFake {
  public:
    struct PurchaseOutcome {
        enum class Kind {
            Complete,  // handed over as a purchase, with a receipt unless withReceipt is false
            Fail,      // OnPurchaseFailed with `reason`
            Hold,      // no answer until AnswerHeldPurchase
        };
        Kind kind = Kind::Complete;
        PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
        bool withReceipt = true;
    };
    static PurchaseOutcome Completes(bool withReceipt = true) {
        return {PurchaseOutcome::Kind::Complete, {}, withReceipt};
    }
    static PurchaseOutcome Fails(PurchaseFailureReason reason) {
        return {PurchaseOutcome::Kind::Fail, reason, true};
    }
    static PurchaseOutcome Holds() { return {PurchaseOutcome::Kind::Hold, {}, true}; }

    static void SelectStore(AppStore store);
    // Whether the extension provider offers the Google Play extension (by default: when the
    // selected store is Google Play).
    static void OfferGooglePlayExtension(bool offered);
    // Every later start fails with that reason (nothing: starts succeed again).
    static void ScriptInitFailure(std::optional<InitializationFailureReason> reason,
                                  std::string message = "");
    static void ScriptProduct(const std::string& id, ProductMetadata metadata);
    static void ScriptUnknownProduct(const std::string& id);
    // Outcomes of the next purchase requests, in order; once used up, purchases complete.
    static void ScriptPurchase(PurchaseOutcome outcome);
    // Answers the oldest held purchase request; false when none is held.
    static bool AnswerHeldPurchase(PurchaseOutcome outcome);
    // A purchase the account owns from before: handed over again by a restore.
    static void AddOwnedPurchase(const std::string& id);
    static void ScriptRestore(bool success, std::string message = "");
    // The store hands over a purchase nobody asked for in this session (approved elsewhere, or
    // bought on another device), pending until confirmed.
    static void DeliverUnrequestedPurchase(const std::string& id, bool withReceipt = true);
    // The Apple extension's deferred-purchase notice for that product.
    static void DeliverDeferred(const std::string& id);
    // False: notices are delivered at once on the thread that caused them.
    static void DeliverOnStoreThread(bool onStoreThread);
    // Returns once every notice posted so far has been delivered.
    static void WaitIdle();

    // What happened: how many starts, and the product ids of purchases by state.
    static int startCount();
    static std::vector<std::string> PendingPurchases();
    static std::vector<std::string> ConfirmedPurchases();
    // The receipt the store issued with a transaction ("" when unknown).
    static std::string ReceiptOf(const std::string& transactionID);
    // True on the store's own thread.
    static bool OnStoreThread();
};

}  // namespace platform
