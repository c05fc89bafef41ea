/*
 * Looks the board up on each call and drops the state change when Find returns null.
 */
#include "game/woodblock/board_state.h"

#include "game/woodblock/woodenblock_matrix_ctrl.h"

namespace Halvane::Game {

void ChangeBoardState(WoodenCtrlFsmState state) {
    if (WoodenblockMatrixCtrl* board = WoodenblockMatrixCtrl::Find()) board->ChangeFsmState(state, nullptr);
}

}  // namespace Halvane::Game
