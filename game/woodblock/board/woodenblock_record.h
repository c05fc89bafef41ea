// What the board model reads and writes of the saved player record: the board's cells, the three
// piece slots, the current and best score. The game shell's player record provides it; the lists
// hold the board's very cell objects after a save or load.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "game/woodblock/board/woodenblock_matrix_group.h"

// One saved piece slot: empty, or the piece's 25 cells.
using WoodenblockPuzzleSlotList = std::vector<std::optional<WoodenblockCellList>>;

class WoodenblockRecord {
  public:
    virtual ~WoodenblockRecord() = default;

    virtual WoodenblockCellList& woodenblockMatrixGroups() = 0;
    virtual WoodenblockPuzzleSlotList& puzzleDatas() = 0;
    virtual int curScore() const = 0;
    virtual int bastScore() const = 0;
    // Both set the field and mark the record changed.
    virtual void SetCurScore(int score) = 0;
    virtual void SetBastScore(int score) = 0;
    // Marks the record changed after its lists were changed in place.
    virtual void SetList() = 0;
};

// Answers the loaded player record, or nullptr before it is loaded.
using WoodenblockRecordSource = std::function<WoodenblockRecord*()>;
