// Boards and pieces drawn as text for the wooden-block tests, and an in-memory player record.
#pragma once
#include <string>
#include <vector>

#include "game/woodblock/board/wooden_block_puzzle_data.h"
#include "game/woodblock/board/woodenblock_matrix_data.h"
#include "game/woodblock/board/woodenblock_record.h"
#include "support/world_fixture.h"

namespace woodblock_testing {

// Ten rows, top row (y = 9) first: '.' empty, '#' block, 'x' blocked.
void SetBoard(WoodenblockMatrixData& model, const std::vector<std::string>& rows);
std::vector<std::string> BoardText(const WoodenblockMatrixData& model);
// Five rows, top first, '0' empty, anything else a block.
WoodenBlockPuzzleData Piece(const std::vector<std::string>& rows);
// The mask as (x, y) pairs, x outer and y inner.
std::vector<std::pair<int, int>> Cells(const WoodenBlockPuzzleData& piece);
std::vector<std::pair<int, int>> Cells(const std::vector<WoodenblockCell>& cells);

class FakeRecord : public WoodenblockRecord {
  public:
    WoodenblockCellList board;
    WoodenblockPuzzleSlotList slots;
    int cur = 0;
    int best = 0;
    int changes = 0;

    WoodenblockCellList& woodenblockMatrixGroups() override { return board; }
    WoodenblockPuzzleSlotList& puzzleDatas() override { return slots; }
    int curScore() const override { return cur; }
    int bastScore() const override { return best; }
    void SetCurScore(int score) override {
        cur = score;
        ++changes;
    }
    void SetBastScore(int score) override {
        best = score;
        ++changes;
    }
    void SetList() override { ++changes; }
};

class WoodblockTest : public testing_support::WorldTest {
  protected:
    WoodenblockMatrixData& model() { return *WoodenblockMatrixData::S(); }
};

}  // namespace woodblock_testing
