/*
 * Keeps the claimed ids as one JSON array in the preferences, which Claim reads, searches and
 * rewrites whole.
 */
#include "framework/purchase/payment_ledger.h"

#include <nlohmann/json.hpp>

#include "engine/io/player_prefs.h"
#include "framework/core/log/log.h"

namespace Velorn {

bool PaymentLedger::Claim(const std::string& transactionId) {
    if (transactionId.empty()) return true;
    // The last argument turns parse exceptions off: broken text gives a discarded value, which the
    // array check catches.
    nlohmann::json ids =
        nlohmann::json::parse(engine::PlayerPrefs::GetString(kPrefsKey, "[]"), nullptr, false);
    if (!ids.is_array()) {
        Log::w("The reported payments could not be read; they are counted afresh");
        ids = nlohmann::json::array();
    }
    for (const nlohmann::json& id : ids)
        if (id.is_string() && id.get_ref<const std::string&>() == transactionId) return false;
    ids.push_back(transactionId);
    // The replace handler stops dump from throwing on invalid UTF-8.
    engine::PlayerPrefs::SetString(kPrefsKey,
                                   ids.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    // Written at once: the store hands an unconfirmed purchase over again after a crash.
    engine::PlayerPrefs::Save();
    return true;
}

}  // namespace Velorn
