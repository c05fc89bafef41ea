// What the console shows of the world's small games: under a heading for each loaded scene, every
// shape a game reads touches on (as WorldTargets names them), by its object's name, where to tap
// it (a point where the game's own query meets that shape and no button of a canvas is in the
// way) and what it shows; a thing to steer round is given by where it lies instead (a box's
// corners, a wall's points). A thing on the move is listed without a point until it comes to rest,
// and one wholly behind opaque images of the canvases is left out, as a person cannot see it.
// Nothing for a scene without such shapes. Taken fresh at each call.
#pragma once
#include <string>
#include <vector>

#include "app/canvas_view.h"

namespace app {

// `covered`: what opaque canvas images hide.
std::string WorldText(const std::vector<ScreenCover>& covered);

}  // namespace app
