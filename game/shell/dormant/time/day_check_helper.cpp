/*
 * Reads the stored day into newDay before overwriting it with today; in the reverse order Load
 * would compare today with itself.
 */
#include "game/shell/dormant/time/day_check_helper.h"

#include "engine/io/player_prefs.h"
#include "framework/core/extensions/custom_extensions.h"

namespace Halvane::Game {

void DayCheckHelper::Load() {
    std::string stored = engine::PlayerPrefs::GetString(m_LastSignDayKey, "");
    if (stored.empty()) {
        newDay = true;
        return;
    }
    try {
        engine::DateTime last = Velorn::CustomExtensions::Parse2DateTime(stored).Date();
        // Both sides are whole dates, so a stored 23:59 and a current 00:01 differ by one day; a
        // stored date in the future gives false.
        newDay = engine::WallClock::Now().Date() - last >= engine::TimeSpan(1, 0, 0, 0);
    } catch (const engine::FormatException&) {
        newDay = true;
    }
}

void DayCheckHelper::Save() {
    engine::PlayerPrefs::SetString(m_LastSignDayKey,
                                   Velorn::Format("{0:yyyy-MM-dd}", engine::WallClock::Now().Date()));
}

}  // namespace Halvane::Game
