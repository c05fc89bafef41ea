/*
 * Fixes the first-open second when the singleton is made, taking it from the preferences or else
 * storing the current time there. The two switches keep no state: each call asks the attribution
 * helper or the remote table again.
 */
#include "framework/application/dormant/config_mgr.h"

#include <string>

#include "engine/io/player_prefs.h"
#include "framework/core/extensions/custom_extensions.h"
#include "framework/core/extensions/helper.h"
#include "framework/core/log/log.h"
#include "framework/core/format/text_case.h"
#include "framework/tables/td_remote_config_table.h"

namespace Velorn {

void ConfigMgr::OnSingletonInit() {
    std::string stored = engine::PlayerPrefs::GetString(STARTTIMEKEY, "");
    if (!stored.empty()) {
        // A text that parses ends the method before the write below, so a good stored time is
        // never replaced.
        if (std::optional<int64_t> seconds = Helper::TryParseInt64(stored)) {
            m_FirstOpenTimeTicks = *seconds;
            return;
        }
        // A damaged text counts as never written, so the manager can still be made.
        Log::w("ConfigMgr: the stored first-open time \"{0}\" is damaged; starting from now", stored);
    }
    m_FirstOpenTimeTicks = Helper::GetCurrentTimeSecond();
    engine::PlayerPrefs::SetString(STARTTIMEKEY, std::to_string(m_FirstOpenTimeTicks));
}

bool ConfigMgr::isBigBoomOpen() const {
    return CustomExtensions::IsAfNonOrganic();
}

bool ConfigMgr::isAppOnline() const {
    TDRemoteConfigTable::RowPtr row = TDRemoteConfigTable::GetData(APPSTATEKEY);
    // Without a row the answer is true; a row must hold "online", so " Online " gives true and an
    // empty value gives false.
    if (!row) return true;
    return TextCase::ToLower(Helper::TrimWhiteSpace(row->value())) == "online";
}

}  // namespace Velorn
