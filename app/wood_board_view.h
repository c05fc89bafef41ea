// What the console shows of the wooden-block mode while its scene is loaded: the board as a 10 x 10
// grid of characters (top row first; '#' a block, '.' empty, 'x' blocked), the state and the
// scores, the three pieces below it, and where a finger presses a piece and lets go over a cell,
// for the `drag` command. Nothing while the mode is not loaded. While the tutorial's lesson on the
// HUD waits for a press anywhere, that press is a target of its own, with a guide line that names
// it. Taken fresh at each call.
#pragma once
#include "app/canvas_view.h"

namespace app {

// Appends the board to the view's text, and the lesson's press to its targets and guide lines.
void AddWoodBoard(CanvasSnapshot& view);

}  // namespace app
