// The wooden-block props, the payload of OnPopUsedStart and OnPopUsedOver.
#pragma once

namespace Halvane::Game {

enum class PopType : int { Bomb = 0, Rotator = 1, Clearer = 2 };

}  // namespace Halvane::Game
