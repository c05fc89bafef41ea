// The wooden-block board model: the 10 x 10 board, the three stored piece slots and the scores,
// with every rule that reads the board (fitting, placing, full rows and columns, the bomb's area,
// the spots where a piece fits, hints). One instance for the whole process, so it outlives the
// mode's scene; it holds no views. Its board cells are the player record's own cell objects.
#pragma once
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "framework/core/singletons/singleton.h"
#include "game/woodblock/board/vector2_pos.h"
#include "game/woodblock/board/wooden_block_puzzle_data.h"
#include "game/woodblock/board/woodenblock_grid.h"
#include "game/woodblock/board/woodenblock_guid_step_data.h"
#include "game/woodblock/board/woodenblock_record.h"
#include "game/woodblock/board/woodenblock_setting_data.h"

class WoodenblockMatrixData : public Velorn::TSingleton<WoodenblockMatrixData> {
  public:
    static constexpr int Size = 10;
    using BoardGrid = WoodenblockGrid<Size>;
    using PuzzleGrid = WoodenblockGrid<WoodenBlockPuzzleData::Size>;
    // An empty slot is nullopt.
    using PuzzleSlot = std::optional<PuzzleGrid>;

    int CurScore = 0;
    int BestScore = 0;
    // Where SaveData and LoadData find the player record.
    WoodenblockRecordSource recordSource;

    BoardGrid& WoodenblockMatrixGroups() { return m_woodenblockMatrixGroups; }
    const BoardGrid& WoodenblockMatrixGroups() const { return m_woodenblockMatrixGroups; }
    BoardGrid& CopyMatrixGroups() { return m_CopyMatrixGroups; }
    std::vector<PuzzleSlot>& Puzzles() { return m_Puzzles; }
    const std::vector<PuzzleSlot>& Puzzles() const { return m_Puzzles; }

    // 10 per block and 100 x (0 + 1 + ... + lines) on top; negative lines count as none.
    static int CalculateScore(int n_num, int x_num);
    // The cell under a point on the board whose outer corner of cell (0, 0) is at `origin`, one unit
    // per cell, truncated toward zero (a point just left of the board still reads column 0).
    static Vector2Pos CellUnderPoint(engine::Vector3 point, engine::Vector3 origin);
    // A piece slot's grid from a mask: cell [i, j] at (i, j), Block where the mask is true.
    static PuzzleGrid MakePuzzleGrid(const WoodenBlockPuzzleData::Mask& mask);

    bool IsBlockCanPutdown(int x, int y) const;
    // True when every block of the piece, anchored on (x_c, y_c), lies on an empty board cell.
    bool IsPuzzleCanPut(int x_c, int y_c, const WoodenBlockPuzzleData& data) const;
    // Puts a block on every cell the piece covers; callers place only where it fits.
    void PutSownPuzzle(int x_c, int y_c, const WoodenBlockPuzzleData& data);

    static bool IsCanEliminateRow(int row, const BoardGrid& grid);
    static bool IsCanEliminateColumn(int column, const BoardGrid& grid);
    bool IsCanEliminate() const;
    // The cells of every full row and column, each cell once; changes nothing (the caller clears
    // them). lineCount counts a crossing row and column as two lines.
    std::vector<WoodenblockCell> EliminateBlocks(int& lineCount, int& EliminateNum) const;
    // The cells a drop of the piece at (x_c, y_c) would clear, worked out on a copy of the board
    // (new cells stand for the piece's blocks); a cell where a full row crosses a full column is
    // listed twice. The board is unchanged; callers ask only where the piece fits.
    std::vector<WoodenblockCell> TestEliminateBlocks(int x_c, int y_c, const WoodenBlockPuzzleData& data);
    // The block cells of the bomb's 4 x 4 square: x from x_c - 1 to x_c + 2, y likewise.
    std::vector<WoodenblockCell> ExplodeEliminateBlocks(int x_c, int y_c) const;

    // Every spot where the piece fits, x outer and y inner.
    std::vector<Vector2Pos> GetAllPosCanPutDown(const WoodenBlockPuzzleData& data) const;
    bool IsDead(const WoodenBlockPuzzleData& data) const;

    // How many of the four neighbours are outside the board or not empty.
    int GetBlockNearBlockCount(int x, int y) const;
    int GetPuzzleNearBlockCount(int x_c, int y_c, const WoodenBlockPuzzleData& data) const;
    // The first spot with the most (best) or fewest (worst) occupied or outside neighbours under
    // the piece; (5, -1) and (5, 5) when it fits nowhere.
    Vector2Pos GetBestPuzzlePos(const WoodenBlockPuzzleData& data) const;
    Vector2Pos GetWorstPuzzlePos(const WoodenBlockPuzzleData& data) const;

    // Scores, board and slots into the player record, which is marked changed; the file is
    // written at the record's next save.
    void SaveData();
    void LoadData();
    void LoadDataFromGuid(const WoodenblockGuidStepData& step);
    void LoadDataFromSetting(const WoodenblockSettingData& setting);

  protected:
    WoodenblockMatrixData();
    friend class Velorn::TSingleton<WoodenblockMatrixData>;

  private:
    WoodenblockRecord* Record(const char* action) const;
    Vector2Pos ExtremePuzzlePos(const WoodenBlockPuzzleData& data, bool most, Vector2Pos none) const;
    // Makes room for the three slots the controller addresses.
    void EnsureThreeSlots();

    BoardGrid m_woodenblockMatrixGroups;
    BoardGrid m_CopyMatrixGroups;
    std::vector<PuzzleSlot> m_Puzzles;
};
