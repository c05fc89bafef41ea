// The whole game started in-process on a new install, with a stand-in for the win of the first chat
// level: once the chat level panel is open it wins the chat level (the record's, or the one a test
// chose), raises the level and opens the map, as the chat level does. Console tests continue from
// the map into the level's small games. The won level's small games are left unplayed, so a
// second run on the same data folder starts, as the game does, at the first of them, not on the map.
#pragma once
#include <optional>

#include "app/program.h"

namespace testing_support {

// `chatLevel` 0 wins the record's current level. A `seed` makes the engine's random draws the same
// on every run, so that a script can play a board laid out at random.
app::StartContent ChatWinContent(int chatLevel = 0, std::optional<int> seed = std::nullopt);

}  // namespace testing_support
