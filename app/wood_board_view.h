// What the console shows of the wooden-block mode while its scene is loaded: the board as a 10 x 10
// grid of characters (top row first; '#' a block, '.' empty, 'x' blocked), the state and the
// scores, the three pieces below it, and where a finger presses a piece and lets go over a cell,
// for the `drag` command. Empty while the mode is not loaded. Taken fresh at each call.
#pragma once
#include <string>

namespace app {

std::string WoodBoardText();

}  // namespace app
