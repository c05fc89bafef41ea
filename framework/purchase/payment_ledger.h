// PaymentLedger: the store transactions whose payment has been reported to analytics, kept in the
// preference store for the install, so that a purchase the store hands over again (until it is
// confirmed, also at a later start) is reported once. Main thread only.
#pragma once
#include <string>

namespace Velorn {

class PaymentLedger {
  public:
    static constexpr const char* kPrefsKey = "purchase_reported_transactions";

    // True the first time a transaction id is claimed, which is then written down; false after.
    // A purchase without a transaction id cannot be told apart from another and is always new.
    static bool Claim(const std::string& transactionId);
};

}  // namespace Velorn
