/*
 * Formats and parses dates for the preferences; fractions of a second are dropped, so a value can
 * read back slightly earlier.
 */
#include "game/shell/dormant/time/stored_date.h"

#include "framework/core/extensions/custom_extensions.h"

namespace Halvane::Game {

std::string StoredDateText(engine::DateTime value) {
    return Velorn::Format("{0:yyyy-MM-dd HH:mm:ss}", value);
}

engine::DateTime ParseStoredDate(std::string_view text) {
    return Velorn::CustomExtensions::Parse2DateTime(text);
}

}  // namespace Halvane::Game
