#include "game/woodblock/woodenblock_puzzle_draw.h"

#include "engine/core/random.h"
#include "framework/core/log/log.h"

namespace {

WoodenblockPuzzleChoice Choose(const std::vector<WoodenBlockPuzzleData>& templates, int t) {
    WoodenblockPuzzleChoice choice;
    choice.templateIndex = t;
    choice.mirror = engine::Random::Range(0, 2);
    choice.rotate = engine::Random::Range(0, 4);
    choice.mask = WoodenblockPuzzleDraw::Oriented(templates[t], choice.mirror, choice.rotate);
    return choice;
}

}  // namespace

WoodenBlockPuzzleData WoodenblockPuzzleDraw::Oriented(const WoodenBlockPuzzleData& tmpl, int mirror,
                                                      int rotate) {
    WoodenBlockPuzzleData mask = tmpl;
    if (mirror == 0) mask.Mirror();
    for (int turn = 0; turn < rotate; ++turn)
        mask.RotateCounterClockwise();
    return mask;
}

std::array<std::optional<WoodenblockPuzzleChoice>, WoodenblockPuzzleDraw::SlotCount>
WoodenblockPuzzleDraw::DrawSet(const std::vector<WoodenBlockPuzzleData>& templates,
                               const WoodenblockMatrixData& board) {
    std::array<std::optional<WoodenblockPuzzleChoice>, SlotCount> set;
    if (templates.empty()) {
        Velorn::Log::e("WoodenblockPuzzleDraw: no piece templates to draw from");
        return set;
    }
    const int count = static_cast<int>(templates.size());
    for (int slot = 0; slot < SlotCount; ++slot) {
        WoodenblockPuzzleChoice choice = Choose(templates, engine::Random::Range(0, count));
        // Each retry takes the next lower template; other orientations of the same one are not
        // tried. Template 0 ends the search: when it fits nowhere either, the set is dealt as it
        // is and the board's dead-piece check ends the game.
        if (slot == 0) {
            while (choice.templateIndex > 0 && board.IsDead(choice.mask))
                choice = Choose(templates, choice.templateIndex - 1);
        }
        set[slot] = std::move(choice);
    }
    return set;
}
