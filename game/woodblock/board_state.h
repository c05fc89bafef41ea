// How the mode's panels hand the board its next state: the board of the loaded mode, or nothing
// when the mode's scene is already gone (a panel closing after the player left the mode).
#pragma once

enum class WoodenCtrlFsmState : int;

namespace Halvane::Game {

void ChangeBoardState(WoodenCtrlFsmState state);

}  // namespace Halvane::Game
