/*
 * Runs the wooden-block board: tests where a piece fits, places it, finds full lines, ranks spots
 * and moves the state to and from the player record. Fit questions work on a bit snapshot built
 * from the cells for each call, while line and blast queries return shared cells without clearing
 * them. Placing, finding lines and saving are separate steps for the caller. After SaveData or
 * LoadData the record's list and the board point at the same cell objects, so a later state change
 * shows in both.
 */
#include "game/woodblock/board/woodenblock_matrix_data.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

#include "framework/core/log/log.h"

namespace {

constexpr int kSize = WoodenblockMatrixData::Size;
constexpr int kPiece = WoodenBlockPuzzleData::Size;
constexpr int kAnchor = WoodenBlockPuzzleData::Anchor;

// A missing cell object can hold nothing: it reads as blocked.
MatrixGroupState StateOf(const WoodenblockCell& cell) {
    return cell ? cell->MyMatrixGroupState() : MatrixGroupState::CantPlace;
}

// The fit test on bits. Board column x is bit x + kPad of a row word and board row y is word
// y + kPad; everything around the board is set (blocked), so a piece anchored anywhere from
// -kAnchor to kSize - 1 + kAnchor needs no bounds checks: a piece row shifted left by x_c + kAnchor
// lands on its board columns.
constexpr int kPad = 2 * kAnchor;
// With a ten-row board this is 18 words. The highest one read is for y_c = 11 and j = 4: 11 + 4 +
// 2 = 17, the last index.
constexpr int kRows = kSize + 2 * kPad;
// For ten columns this is bits 4 to 13. The board width plus both pads must stay within the 32
// bits of a word.
constexpr uint32_t kBoardColumns = ((1u << kSize) - 1u) << kPad;

struct BoardBits {
    std::array<uint32_t, kRows> rows;  // set bit: not an empty cell
};

struct MaskBits {
    std::array<uint32_t, kPiece> rows{};  // bit i of row j: mask cell [i, j]
    bool empty = true;
};

// Takes a snapshot: later changes to the cells do not reach it, so it must be built again after a
// placement.
BoardBits Occupancy(const WoodenblockMatrixData::BoardGrid& board) {
    BoardBits bits;
    bits.rows.fill(~0u);
    for (int y = 0; y < kSize; ++y) {
        uint32_t row = ~kBoardColumns;
        for (int x = 0; x < kSize; ++x) {
            if (StateOf(board(x, y)) != MatrixGroupState::Null) row |= 1u << (x + kPad);
        }
        bits.rows[y + kPad] = row;
    }
    return bits;
}

MaskBits BitsOf(const WoodenBlockPuzzleData& data) {
    MaskBits bits;
    const auto& mask = data.PuzzleData();
    for (int i = 0; i < kPiece; ++i) {
        for (int j = 0; j < kPiece; ++j) {
            // Mask cell [3, 1] sets bit 3 of rows[1].
            if (mask[i][j]) bits.rows[j] |= 1u << i;
        }
    }
    bits.empty = std::all_of(bits.rows.begin(), bits.rows.end(), [](uint32_t r) { return r == 0; });
    return bits;
}

// The range check also keeps the row index inside the array and the shift from going negative, so
// it has to run before the loop.
bool Fits(const BoardBits& board, const MaskBits& mask, int x_c, int y_c) {
    // Tested before the range, so a piece without blocks fits at any anchor, even one far outside
    // the board.
    if (mask.empty) return true;
    // Further out, every block of the piece is off the board.
    if (x_c < -kAnchor || x_c > kSize - 1 + kAnchor || y_c < -kAnchor || y_c > kSize - 1 + kAnchor)
        return false;
    for (int j = 0; j < kPiece; ++j) {
        // With x_c = 0 the shift is 2: a block at i = 2 lands on bit 4, board column 0, while one
        // at i = 1 lands on bit 3, which is padding and always set, so the spot is refused.
        if (board.rows[y_c + j + kAnchor] & (mask.rows[j] << (x_c + kAnchor))) return false;
    }
    return true;
}

// Visits the spots where the piece fits, x outer and y inner, while `visit` answers true.
template <class Visit>
void ForEachFit(const BoardBits& board, const MaskBits& mask, Visit visit) {
    for (int x_c = 0; x_c < kSize; ++x_c) {
        for (int y_c = 0; y_c < kSize; ++y_c) {
            if (Fits(board, mask, x_c, y_c) && !visit(Vector2Pos{x_c, y_c})) return;
        }
    }
}

// Collects the Block cells of row k, or of column k when `row` is false. `appended`, if given,
// grows only by cells really added, so one dropped by `unique` is not counted again.
void AppendBlocks(std::vector<WoodenblockCell>& list, const WoodenblockMatrixData::BoardGrid& grid, int k,
                  bool row, bool unique, int* appended) {
    for (int t = 0; t < kSize; ++t) {
        const WoodenblockCell& cell = row ? grid(t, k) : grid(k, t);
        if (StateOf(cell) != MatrixGroupState::Block) continue;
        // Compares pointers, not coordinates: a crossing cell is recognised because its row and
        // column hold the same object.
        if (unique && std::find(list.begin(), list.end(), cell) != list.end()) continue;
        list.push_back(cell);
        if (appended) ++*appended;
    }
}

// 3.7 becomes 3 and -0.4 becomes 0. The negated comparisons also catch NaN, which gives INT_MIN
// instead of reaching a cast with an undefined result.
int ToCellIndex(float offset) {
    // Truncation toward zero, kept inside int for points far off the board.
    if (!(offset > static_cast<float>(INT_MIN)) || !(offset < static_cast<float>(INT_MAX)))
        return offset > 0 ? INT_MAX : INT_MIN;
    return static_cast<int>(offset);
}

}  // namespace

WoodenblockMatrixData::WoodenblockMatrixData()
    // Empty cells until the record's cells arrive, so that a cell missing from a record reads as
    // empty rather than as nothing.
    : m_woodenblockMatrixGroups(BoardGrid::Filled(MatrixGroupState::Null)) {}

// The line part grows faster than the count: 100, 300, 600 for one, two, three lines. (2, 19)
// gives 300 + 190 = 490. A negative n_num counts as 0; x_num is not clamped.
int WoodenblockMatrixData::CalculateScore(int n_num, int x_num) {
    const int lines = std::max(n_num, 0);
    return 50 * lines * (lines + 1) + 10 * x_num;
}

// One unit of distance is one cell, and z is ignored. The result may lie off the board, so check
// it before indexing the grid.
Vector2Pos WoodenblockMatrixData::CellUnderPoint(engine::Vector3 point, engine::Vector3 origin) {
    return {ToCellIndex(point.x - origin.x), ToCellIndex(point.y - origin.y)};
}

WoodenblockMatrixData::PuzzleGrid WoodenblockMatrixData::MakePuzzleGrid(
    const WoodenBlockPuzzleData::Mask& mask) {
    PuzzleGrid grid;
    for (int i = 0; i < kPiece; ++i) {
        for (int j = 0; j < kPiece; ++j) {
            grid(i, j) = std::make_shared<WoodenblockMatrixGroup>();
            grid(i, j)->Init(mask[i][j], i, j);
        }
    }
    return grid;
}

// Contains comes first because the grid's operator() does no bounds check. Off-board coordinates
// answer false, which makes GetBlockNearBlockCount count the edge as a neighbour.
bool WoodenblockMatrixData::IsBlockCanPutdown(int x, int y) const {
    return BoardGrid::Contains(x, y) && StateOf(m_woodenblockMatrixGroups(x, y)) == MatrixGroupState::Null;
}

bool WoodenblockMatrixData::IsPuzzleCanPut(int x_c, int y_c, const WoodenBlockPuzzleData& data) const {
    return Fits(Occupancy(m_woodenblockMatrixGroups), BitsOf(data), x_c, y_c);
}

// Does not test the fit: blocks off the board or on a missing cell are skipped and the rest are
// still put down, so call IsPuzzleCanPut first.
void WoodenblockMatrixData::PutSownPuzzle(int x_c, int y_c, const WoodenBlockPuzzleData& data) {
    data.ForEachBlockCell(x_c, y_c, [&](int x, int y) {
        if (BoardGrid::Contains(x, y) && m_woodenblockMatrixGroups(x, y))
            m_woodenblockMatrixGroups(x, y)->PutBlockDown();
    });
}

bool WoodenblockMatrixData::IsCanEliminateRow(int row, const BoardGrid& grid) {
    if (row < 0 || row >= kSize) return false;
    for (int x = 0; x < kSize; ++x) {
        if (StateOf(grid(x, row)) != MatrixGroupState::Block) return false;
    }
    return true;
}

bool WoodenblockMatrixData::IsCanEliminateColumn(int column, const BoardGrid& grid) {
    if (column < 0 || column >= kSize) return false;
    for (int y = 0; y < kSize; ++y) {
        if (StateOf(grid(column, y)) != MatrixGroupState::Block) return false;
    }
    return true;
}

bool WoodenblockMatrixData::IsCanEliminate() const {
    for (int k = 0; k < kSize; ++k) {
        if (IsCanEliminateRow(k, m_woodenblockMatrixGroups) ||
            IsCanEliminateColumn(k, m_woodenblockMatrixGroups))
            return true;
    }
    return false;
}

// All lines are judged on the same unchanged board, so a full row and a full column that cross
// both count: lineCount is 2 and, on a ten-wide board, EliminateNum is 19 rather than 20.
std::vector<WoodenblockCell> WoodenblockMatrixData::EliminateBlocks(int& lineCount, int& EliminateNum) const {
    lineCount = 0;
    EliminateNum = 0;
    std::vector<WoodenblockCell> list;
    for (int k = 0; k < kSize; ++k) {
        if (IsCanEliminateRow(k, m_woodenblockMatrixGroups)) {
            ++lineCount;
            AppendBlocks(list, m_woodenblockMatrixGroups, k, true, true, &EliminateNum);
        }
        if (IsCanEliminateColumn(k, m_woodenblockMatrixGroups)) {
            ++lineCount;
            AppendBlocks(list, m_woodenblockMatrixGroups, k, false, true, &EliminateNum);
        }
    }
    return list;
}

// Previews the lines a placement would complete. A cell where a full row and a full column cross
// is listed twice, and at the piece's own spots the list holds temporary cells, not the board's.
std::vector<WoodenblockCell> WoodenblockMatrixData::TestEliminateBlocks(int x_c, int y_c,
                                                                        const WoodenBlockPuzzleData& data) {
    // Copies the cell pointers, not the cells. The piece's spots then get new cells in the copy,
    // because changing the shared ones would alter the live board.
    m_CopyMatrixGroups = m_woodenblockMatrixGroups;
    data.ForEachBlockCell(x_c, y_c, [&](int x, int y) {
        if (BoardGrid::Contains(x, y))
            m_CopyMatrixGroups(x, y) = WoodenblockMatrixGroup::Make(MatrixGroupState::Block, x, y);
    });
    std::vector<WoodenblockCell> list;
    for (int k = 0; k < kSize; ++k) {
        if (IsCanEliminateRow(k, m_CopyMatrixGroups))
            AppendBlocks(list, m_CopyMatrixGroups, k, true, false, nullptr);
        if (IsCanEliminateColumn(k, m_CopyMatrixGroups))
            AppendBlocks(list, m_CopyMatrixGroups, k, false, false, nullptr);
    }
    return list;
}

// The window reaches one cell left and down but two right and up: (4, 4) spans 3 to 6 on both
// axes. At (0, 0) clipping leaves 0 to 2, nine cells.
std::vector<WoodenblockCell> WoodenblockMatrixData::ExplodeEliminateBlocks(int x_c, int y_c) const {
    std::vector<WoodenblockCell> list;
    for (int x = x_c - 1; x <= x_c + 2; ++x) {
        for (int y = y_c - 1; y <= y_c + 2; ++y) {
            if (!BoardGrid::Contains(x, y)) continue;
            const WoodenblockCell& cell = m_woodenblockMatrixGroups(x, y);
            if (StateOf(cell) == MatrixGroupState::Block) list.push_back(cell);
        }
    }
    return list;
}

std::vector<Vector2Pos> WoodenblockMatrixData::GetAllPosCanPutDown(const WoodenBlockPuzzleData& data) const {
    std::vector<Vector2Pos> spots;
    ForEachFit(Occupancy(m_woodenblockMatrixGroups), BitsOf(data), [&](Vector2Pos spot) {
        spots.push_back(spot);
        return true;
    });
    return spots;
}

// Stops at the first fit. A piece without blocks fits everywhere, so it is never dead.
bool WoodenblockMatrixData::IsDead(const WoodenBlockPuzzleData& data) const {
    bool fits = false;
    ForEachFit(Occupancy(m_woodenblockMatrixGroups), BitsOf(data), [&](Vector2Pos) {
        fits = true;
        return false;
    });
    return !fits;
}

// Counts the side neighbours that cannot take a block; edges count too, so corner (0, 0) of an
// empty board scores 2.
int WoodenblockMatrixData::GetBlockNearBlockCount(int x, int y) const {
    return !IsBlockCanPutdown(x + 1, y) + !IsBlockCanPutdown(x, y + 1) + !IsBlockCanPutdown(x - 1, y) +
           !IsBlockCanPutdown(x, y - 1);
}

// A board cell touching two of the piece's blocks counts twice; the piece's own blocks add
// nothing, as they are not on the board yet.
int WoodenblockMatrixData::GetPuzzleNearBlockCount(int x_c, int y_c,
                                                   const WoodenBlockPuzzleData& data) const {
    int count = 0;
    data.ForEachBlockCell(x_c, y_c, [&](int x, int y) { count += GetBlockNearBlockCount(x, y); });
    return count;
}

Vector2Pos WoodenblockMatrixData::ExtremePuzzlePos(const WoodenBlockPuzzleData& data, bool most,
                                                   Vector2Pos none) const {
    const std::vector<Vector2Pos> candidates = GetAllPosCanPutDown(data);
    if (candidates.empty()) return none;
    // The first candidate always wins the first comparison; ties keep the earlier spot.
    Vector2Pos result = candidates.front();
    int running = GetPuzzleNearBlockCount(result.x, result.y, data) + (most ? -1 : 1);
    for (const Vector2Pos& spot : candidates) {
        const int count = GetPuzzleNearBlockCount(spot.x, spot.y, data);
        if (most ? count > running : count < running) {
            running = count;
            result = spot;
        }
    }
    return result;
}

// The answer for no fit, (5, -1), lies below the board and so cannot be a real spot.
Vector2Pos WoodenblockMatrixData::GetBestPuzzlePos(const WoodenBlockPuzzleData& data) const {
    return ExtremePuzzlePos(data, true, {5, -1});
}

// The answer for no fit, (5, 5), is an ordinary board coordinate; IsDead tells whether anything
// fits.
Vector2Pos WoodenblockMatrixData::GetWorstPuzzlePos(const WoodenBlockPuzzleData& data) const {
    return ExtremePuzzlePos(data, false, {5, 5});
}

WoodenblockRecord* WoodenblockMatrixData::Record(const char* action) const {
    WoodenblockRecord* record = recordSource ? recordSource() : nullptr;
    if (!record) Velorn::Log::e("WoodenblockMatrixData.{0}: no player record", action);
    return record;
}

void WoodenblockMatrixData::SaveData() {
    WoodenblockRecord* record = Record("SaveData");
    if (!record) return;
    record->SetCurScore(CurScore);
    record->SetBastScore(BestScore);
    WoodenblockCellList& board = record->woodenblockMatrixGroups();
    board.assign(m_woodenblockMatrixGroups.begin(), m_woodenblockMatrixGroups.end());
    WoodenblockPuzzleSlotList& slots = record->puzzleDatas();
    slots.clear();
    // An empty slot is stored as an empty entry so that later pieces keep their slot numbers.
    for (const PuzzleSlot& slot : m_Puzzles) {
        if (slot)
            slots.emplace_back(WoodenblockCellList(slot->begin(), slot->end()));
        else
            slots.emplace_back(std::nullopt);
    }
    record->SetList();
}

// Without a record nothing changes. Cells go by their own x and y, not by list position; of two
// with the same coordinates the later one wins.
void WoodenblockMatrixData::LoadData() {
    WoodenblockRecord* record = Record("LoadData");
    if (!record) return;
    for (const WoodenblockCell& cell : record->woodenblockMatrixGroups()) {
        if (!cell) continue;
        if (!BoardGrid::Contains(cell->x, cell->y)) {
            Velorn::Log::e("WoodenblockMatrixData.LoadData: board cell ({0}, {1}) is off the board", cell->x,
                           cell->y);
            continue;
        }
        m_woodenblockMatrixGroups(cell->x, cell->y) = cell;
    }
    m_Puzzles.clear();
    for (const auto& stored : record->puzzleDatas()) {
        if (!stored) {
            m_Puzzles.emplace_back(std::nullopt);
            continue;
        }
        PuzzleGrid grid = PuzzleGrid::Filled(MatrixGroupState::Null);
        for (const WoodenblockCell& cell : *stored) {
            if (!cell) continue;
            if (!PuzzleGrid::Contains(cell->x, cell->y)) {
                Velorn::Log::e("WoodenblockMatrixData.LoadData: piece cell ({0}, {1}) is off the piece",
                               cell->x, cell->y);
                continue;
            }
            grid(cell->x, cell->y) = cell;
        }
        m_Puzzles.emplace_back(std::move(grid));
    }
    EnsureThreeSlots();
    CurScore = record->curScore();
    BestScore = record->bastScore();
}

// Changes the state of the existing cells instead of replacing them, and leaves both scores alone.
void WoodenblockMatrixData::LoadDataFromGuid(const WoodenblockGuidStepData& step) {
    for (int r = 0; r < kSize; ++r) {
        const std::string row =
            static_cast<size_t>(r) < step.GuidMap.size() ? step.GuidMap[r] : std::string();
        for (int c = 0; c < kSize; ++c) {
            // A character missing from a short map reads as an empty cell.
            const char ch = static_cast<size_t>(c) < row.size() ? row[c] : '5';
            const MatrixGroupState state = ch == '5'   ? MatrixGroupState::Null
                                           : ch == '4' ? MatrixGroupState::Block
                                                       : MatrixGroupState::CantPlace;
            // The text starts at the top, so r = 0 goes to y = 9 on a ten-row board.
            if (const WoodenblockCell& cell = m_woodenblockMatrixGroups(c, kSize - 1 - r))
                cell->MyMatrixGroupState(state);
        }
    }
    EnsureThreeSlots();
    const std::vector<std::string>* pieces[] = {&step.woodenBlockPuzzleData_L, &step.woodenBlockPuzzleData_M,
                                                &step.woodenBlockPuzzleData_R};
    for (int k = 0; k < 3; ++k) {
        // The copy below reads exactly five rows, so a shorter list must be turned away first;
        // rows past the fifth are ignored.
        if (pieces[k]->size() < static_cast<size_t>(kPiece)) {
            m_Puzzles[k] = std::nullopt;
            continue;
        }
        WoodenBlockPuzzleData piece;
        std::copy_n(pieces[k]->begin(), kPiece, piece.m_DataString.begin());
        piece.SetStringToData();
        m_Puzzles[k] = MakePuzzleGrid(piece.PuzzleData());
    }
}

void WoodenblockMatrixData::LoadDataFromSetting(const WoodenblockSettingData& setting) {
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            if (const WoodenblockCell& cell = m_woodenblockMatrixGroups(c, kSize - 1 - r))
                cell->MyMatrixGroupState(setting.mapToggles[r][c] ? MatrixGroupState::Block
                                                                  : MatrixGroupState::Null);
        }
    }
    EnsureThreeSlots();
    for (int k = 0; k < 3; ++k) {
        WoodenBlockPuzzleData::Mask mask{};
        if (static_cast<size_t>(k) < setting.puzzleToggles.size()) {
            const auto& toggles = setting.puzzleToggles[k];
            // toggles[0][3] ends up in mask[3][4]: the column becomes the first index and the top
            // row y = 4.
            for (int r = 0; r < kPiece; ++r) {
                for (int c = 0; c < kPiece; ++c)
                    mask[c][kPiece - 1 - r] = toggles[r][c];
            }
        }
        WoodenBlockPuzzleData piece;
        piece.PuzzleData() = mask;
        // A mask without blocks gives an empty slot, unlike LoadDataFromGuid, where five rows of
        // '0' still make a grid.
        m_Puzzles[k] = piece.BlockCount() == 0 ? PuzzleSlot() : PuzzleSlot(MakePuzzleGrid(mask));
    }
}

// Only ever grows the list, so that slots 0 to 2 can be indexed; existing slots stay as they are.
void WoodenblockMatrixData::EnsureThreeSlots() {
    if (m_Puzzles.size() < 3) m_Puzzles.resize(3);
}
