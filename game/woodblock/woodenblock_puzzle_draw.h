// The draw of a new set of three pieces: for each slot a random template, mirror and number of
// quarter turns from the engine's random source. Slot 0 is made to fit somewhere: while it fits
// nowhere, the next lower template is tried with a new random orientation, down to template 0.
// Slots 1 and 2 may fit nowhere. The board controller makes the piece objects from the result.
#pragma once
#include <array>
#include <optional>
#include <vector>

#include "game/woodblock/board/wooden_block_puzzle_data.h"
#include "game/woodblock/board/woodenblock_matrix_data.h"

struct WoodenblockPuzzleChoice {
    int templateIndex = 0;
    // 0 mirrors the template.
    int mirror = 0;
    // Quarter turns counter-clockwise after the mirror.
    int rotate = 0;
    // The template oriented so.
    WoodenBlockPuzzleData mask;
};

class WoodenblockPuzzleDraw {
  public:
    static constexpr int SlotCount = 3;

    // The template mirrored when `mirror` is 0, then turned `rotate` quarter turns.
    static WoodenBlockPuzzleData Oriented(const WoodenBlockPuzzleData& tmpl, int mirror, int rotate);
    // One choice per slot; all empty (with an error line) when there are no templates. The
    // templates' masks must have been made from their text.
    static std::array<std::optional<WoodenblockPuzzleChoice>, SlotCount> DrawSet(
        const std::vector<WoodenBlockPuzzleData>& templates, const WoodenblockMatrixData& board);
};
