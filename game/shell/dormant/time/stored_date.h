// Local dates and times kept as preference texts: written in one form whatever the device's
// region ("2026-06-15 10:30:00"); read back also from the invariant "06/15/2026 10:30:00".
#pragma once
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace Halvane::Game {

std::string StoredDateText(engine::DateTime value);
// FormatException for a text that is not a date.
engine::DateTime ParseStoredDate(std::string_view text);

}  // namespace Halvane::Game
