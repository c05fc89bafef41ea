/*
 * Checks the board model's rules: where a piece fits, what placing does, which lines are full, how
 * a move scores, which cells a trial clear or a bomb takes, and which spots rate best and worst.
 * Boards are ten text rows, top row first, with . for empty, # for a block and x for a blocked
 * cell, so (x, y) is rows[9 - y][x]. A piece is placed by its anchor, mask cell (2, 2): mask cell
 * [i][j] lands on (x + i - 2, y + j - 2). The clearing queries only return cells and leave the
 * board as it was.
 */
#include <climits>
#include <random>

#include "game/woodblock/board/woodenblock_matrix_data.h"
#include "../woodblock_fixture.h"

using namespace woodblock_testing;

namespace {

const std::vector<std::string> kEmpty(10, "..........");

const WoodenBlockPuzzleData kOne = Piece({"00000", "00000", "00100", "00000", "00000"});
// Reaches two cells to either side of the anchor, so on the board the anchor's x can only be 2 to
// 7.
const WoodenBlockPuzzleData kBar5 = Piece({"00000", "00000", "11111", "00000", "00000"});
// The anchor is the upper left of the four cells; the piece extends one column right and one row
// down.
const WoodenBlockPuzzleData kSquare2 = Piece({"00000", "00000", "00110", "00110", "00000"});
// Only mask cell [4, 2]: two columns right of the anchor.
const WoodenBlockPuzzleData kFarRight = Piece({"00000", "00000", "00001", "00000", "00000"});

class BoardTest : public WoodblockTest {};

// The fit rule as stated, cell by cell, to hold the model's fast test against.
bool ReferenceFits(const std::vector<std::string>& rows, const WoodenBlockPuzzleData& piece, int x_c,
                   int y_c) {
    // Empty mask cells are skipped before the bounds check, so the anchor itself may lie off the
    // board as long as each block is on it. The bounds are tested before rows is indexed.
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            if (!piece.PuzzleData()[i][j]) continue;
            const int x = x_c + i - 2, y = y_c + j - 2;
            if (x < 0 || x > 9 || y < 0 || y > 9 || rows[9 - y][x] != '.') return false;
        }
    }
    return true;
}

TEST_F(BoardTest, PieceFitsOnlyWhereEveryBlockLiesOnAnEmptyCellOfTheBoard) {
    SetBoard(model(), {"..........", "..........", "..........", "..........", "..........", "..........",
                       ".....#....", "..........", "x.........", ".........."});
    // The piece is held by reference, which works because the pieces are constants that outlive
    // the table. For the bar at (4, 3) the blocks span x = 2 to 6 and hit (5, 3). For the far
    // right block at anchor x = -2 the column is -2 + 4 - 2 = 0. With y = INT_MIN the sum y + j -
    // 2 does not fit an int for j = 0, so this case is kept away from the reference rule.
    struct Case {
        const char* what;
        const WoodenBlockPuzzleData& piece;
        int x, y;
        bool fits;
    } cases[] = {
        {"one block in the lower left corner", kOne, 0, 0, true},
        {"one block in the upper right corner", kOne, 9, 9, true},
        {"one block on a blocked cell", kOne, 0, 1, false},
        {"one block on a block", kOne, 5, 3, false},
        {"bar whose first block would be at x = -1", kBar5, 1, 5, false},
        {"bar from x = 0 to 4", kBar5, 2, 5, true},
        {"bar from x = 5 to 9", kBar5, 7, 5, true},
        {"bar past the right edge", kBar5, 8, 5, false},
        {"bar across the block at (5, 3)", kBar5, 4, 3, false},
        {"square reaching below the bottom row", kSquare2, 4, 0, false},
        {"square reaching past the right edge", kSquare2, 9, 9, false},
        {"square in the top right corner", kSquare2, 8, 9, true},
        {"anchor off the board, its one block on column 0", kFarRight, -2, 4, true},
        {"anchor further off, its block at x = -1", kFarRight, -3, 4, false},
        {"anchor far off the board", kFarRight, -50, INT_MIN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(model().IsPuzzleCanPut(c.x, c.y, c.piece), c.fits);
    }
    EXPECT_FALSE(model().IsBlockCanPutdown(-1, 0));
    EXPECT_FALSE(model().IsBlockCanPutdown(0, 10));
    EXPECT_TRUE(model().IsBlockCanPutdown(9, 9));
}

TEST_F(BoardTest, FitTestAgreesWithTheCellByCellRuleOnRandomBoardsAndPieces) {
    // A fixed seed with plain remainders gives the same boards on each run and platform, so a
    // failing round can be repeated.
    std::mt19937 rng(18);
    for (int round = 0; round < 60; ++round) {
        std::vector<std::string> rows(10, std::string(10, '.'));
        for (auto& row : rows) {
            for (char& ch : row) {
                // Draws 0 to 2 give a block, 3 a blocked cell, and the other six an empty one.
                const int r = static_cast<int>(rng() % 10);
                ch = r < 3 ? '#' : r == 3 ? 'x' : '.';
            }
        }
        SetBoard(model(), rows);
        WoodenBlockPuzzleData piece;
        for (auto& column : piece.PuzzleData()) {
            for (bool& cell : column)
                cell = rng() % 3 == 0;
        }
        std::vector<Vector2Pos> expected;
        // A mask reaches two cells from its anchor, so -2 and 11 are the last anchors that can
        // still touch the board. The range goes one further on both sides to cover anchors where
        // no block can fit.
        for (int x = -3; x <= 12; ++x) {
            for (int y = -3; y <= 12; ++y) {
                ASSERT_EQ(model().IsPuzzleCanPut(x, y, piece), ReferenceFits(rows, piece, x, y))
                    << "round " << round << " at " << x << ", " << y;
                // Only anchors on the board are listed, x outer and y inner, although a piece may
                // also fit with its anchor outside. IsDead follows this list, so a fit with an
                // outside anchor alone does not keep a piece alive.
                if (x >= 0 && x <= 9 && y >= 0 && y <= 9 && ReferenceFits(rows, piece, x, y))
                    expected.push_back({x, y});
            }
        }
        EXPECT_EQ(model().GetAllPosCanPutDown(piece), expected);
        EXPECT_EQ(model().IsDead(piece), expected.empty());
    }
}

TEST_F(BoardTest, PlacingPutsABlockUnderEveryBlockOfThePieceAndNowhereElse) {
    const WoodenBlockPuzzleData ell = Piece({"00000", "00100", "00100", "00110", "00000"});
    // The mask blocks (2, 3), (2, 2), (2, 1) and (3, 1) land on (4, 7), (4, 6), (4, 5) and (5, 5).
    model().PutSownPuzzle(4, 6, ell);
    EXPECT_EQ(BoardText(model()), (std::vector<std::string>{
                                      "..........", "..........", "....#.....", "....#.....", "....##....",
                                      "..........", "..........", "..........", "..........", ".........."}));
    EXPECT_FALSE(model().IsPuzzleCanPut(4, 6, ell));
}

TEST_F(BoardTest, ALineWithABlockedCellNeverCountsAsFull) {
    SetBoard(model(), {"..........", "..........", "..........", "..........", "..........", "..........",
                       "..........", "..........", "..........", "####x#####"});
    EXPECT_FALSE(WoodenblockMatrixData::IsCanEliminateRow(0, model().WoodenblockMatrixGroups()));
    EXPECT_FALSE(model().IsCanEliminate());
    // Starting at -1 shows that both counts are written even when no line is full.
    int lines = -1, cells = -1;
    EXPECT_TRUE(model().EliminateBlocks(lines, cells).empty());
    EXPECT_EQ(lines, 0);
    EXPECT_EQ(cells, 0);
}

TEST_F(BoardTest, FullRowsAndColumnsAreCollectedInterleavedAndACrossingCellOnce) {
    // Column 2 and row 5 are full; column 2 comes first (k = 2), then row 5 without (2, 5).
    SetBoard(model(), {"..#.......", "..#.......", "..#.......", "..#.......", "##########", "..#.......",
                       "..#......#", "..#.......", "..#.......", "..#......."});
    EXPECT_TRUE(model().IsCanEliminate());
    int lines = 0, cells = 0;
    // Ten cells for the column and ten for the row, less the shared (2, 5), make 19. The list
    // order matters here: for each k, column k comes before row k.
    const auto list = model().EliminateBlocks(lines, cells);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(cells, 19);
    std::vector<std::pair<int, int>> expected;
    for (int y = 0; y < 10; ++y)
        expected.emplace_back(2, y);
    for (int x = 0; x < 10; ++x) {
        if (x != 2) expected.emplace_back(x, 5);
    }
    EXPECT_EQ(Cells(list), expected);
    // Nothing is cleared here; the list holds the board's own cells.
    EXPECT_EQ(list.front(), model().WoodenblockMatrixGroups()(2, 0));
    EXPECT_EQ(model().WoodenblockMatrixGroups()(2, 5)->MyMatrixGroupState(), MatrixGroupState::Block);
}

TEST_F(BoardTest, DropCompletingRow3AndColumn7ClearsBothLinesAndScores340ForFourBlocks) {
    // A vertical four-block bar at (7, 1..4) completes row 3 and column 7.
    SetBoard(model(), {".......#..", ".......#..", ".......#..", ".......#..", ".......#..", "..........",
                       "#######.##", "..........", "..........", ".......#.."});
    // The blocks sit at the anchor's height, one above and two below, so the anchor (7, 3) covers
    // y = 1 to 4. The score is 4 * 10 for the blocks plus 50 * 2 * 3 for the lines, which is 340.
    const WoodenBlockPuzzleData bar4 = Piece({"00000", "00100", "00100", "00100", "00100"});
    ASSERT_TRUE(model().IsPuzzleCanPut(7, 3, bar4));
    model().PutSownPuzzle(7, 3, bar4);
    int lines = 0, cells = 0;
    const auto list = model().EliminateBlocks(lines, cells);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(cells, 19);
    EXPECT_EQ(std::count(list.begin(), list.end(), model().WoodenblockMatrixGroups()(7, 3)), 1);
    EXPECT_EQ(WoodenblockMatrixData::CalculateScore(lines, bar4.BlockCount()), 340);
}

TEST_F(BoardTest, ScoreIsTenPerBlockAndFiftyTimesLinesTimesLinesPlusOne) {
    // For 4 lines and 5 blocks the sum is 50 * 4 * 5 + 10 * 5 = 1050. A line count of -1 adds
    // nothing, which leaves 20 for two blocks.
    struct Case {
        int lines, blocks, score;
    } cases[] = {{0, 3, 30}, {1, 4, 140}, {2, 1, 310}, {3, 0, 600}, {4, 5, 1050}, {5, 2, 1520}, {-1, 2, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines, " << c.blocks << " blocks");
        EXPECT_EQ(WoodenblockMatrixData::CalculateScore(c.lines, c.blocks), c.score);
    }
}

TEST_F(BoardTest, TrialClearListsCrossingCellsTwiceAndLeavesTheBoardAlone) {
    // Row 4 lacks (3, 4) and (4, 4); column 3 lacks (3, 4) only.
    SetBoard(model(), {"...#......", "...#......", "...#......", "...#......", "...#......", "###..#####",
                       "...#......", "...#......", "...#......", "...#......"});
    const std::vector<std::string> before = BoardText(model());
    const WoodenBlockPuzzleData domino = Piece({"00000", "00000", "00110", "00000", "00000"});
    ASSERT_TRUE(model().IsPuzzleCanPut(3, 4, domino));
    const auto list = model().TestEliminateBlocks(3, 4, domino);
    // k = 3: column 3 (ten cells, y ascending); k = 4: row 4 (ten cells, x ascending).
    ASSERT_EQ(list.size(), 20u);
    EXPECT_EQ(Cells(list)[4], std::make_pair(3, 4));
    EXPECT_EQ(Cells(list)[13], std::make_pair(3, 4));
    // The piece's cells are stand-ins, the others the board's own.
    EXPECT_NE(list[4], model().WoodenblockMatrixGroups()(3, 4));
    EXPECT_EQ(list[0], model().WoodenblockMatrixGroups()(3, 0));
    EXPECT_EQ(BoardText(model()), before);
}

TEST_F(BoardTest, TrialClearOfARowThePieceCompletesWithTwoCellsListsAllTen) {
    SetBoard(model(), {"..........", "..........", "..........", "..........", "..........", "..........",
                       "..........", "..........", "####..####", ".........."});
    const std::vector<std::string> before = BoardText(model());
    const WoodenBlockPuzzleData domino = Piece({"00000", "00000", "00110", "00000", "00000"});
    // Both missing cells, (4, 1) and (5, 1), come from the piece, yet the row is listed once.
    const auto list = model().TestEliminateBlocks(4, 1, domino);
    std::vector<std::pair<int, int>> expected;
    for (int x = 0; x < 10; ++x)
        expected.emplace_back(x, 1);
    EXPECT_EQ(Cells(list), expected);
    EXPECT_EQ(BoardText(model()), before);
}

TEST_F(BoardTest, BombTakesTheBlocksOfAFourByFourSquareClippedToTheBoard) {
    std::vector<std::string> full(10, "##########");
    full[9 - 5][4] = '.';  // (4, 5) empty
    full[9 - 6][5] = 'x';  // (5, 6) blocked
    SetBoard(model(), full);
    struct Case {
        // The square runs from one cell before the bomb to two cells after it on both axes. At (4,
        // 5) that is x = 3 to 6 and y = 4 to 7; at (0, 0) the part at -1 is cut off, leaving 0 to
        // 2.
        int x, y;
        int minX, maxX, minY, maxY;
    } cases[] = {{4, 5, 3, 6, 4, 7}, {0, 0, 0, 2, 0, 2}, {7, 8, 6, 9, 7, 9}, {9, 9, 8, 9, 8, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bomb at " << c.x << ", " << c.y);
        std::vector<std::pair<int, int>> expected;
        for (int x = c.minX; x <= c.maxX; ++x) {
            for (int y = c.minY; y <= c.maxY; ++y) {
                if (full[9 - y][x] == '#') expected.emplace_back(x, y);
            }
        }
        EXPECT_EQ(Cells(model().ExplodeEliminateBlocks(c.x, c.y)), expected);
    }
    // Sixteen cells less the empty (4, 5) and the blocked (5, 6).
    EXPECT_EQ(model().ExplodeEliminateBlocks(4, 5).size(), 14u);
}

TEST_F(BoardTest, BoardPointsTruncateTowardZeroToCells) {
    // A cell is one unit wide, and the point's offset from this corner is cut to a whole number.
    // So x = -5.5 gives -0.5 and still column 0, while -6.5 gives -1.5 and column -1. Results are
    // not clipped to the board, as 5.0 gives 10, but offsets too large for an int stop at its
    // limits.
    const engine::Vector3 origin{-5.0f, -5.0f, 0.0f};
    struct Case {
        float x, y;
        Vector2Pos cell;
    } cases[] = {
        {-5.0f, -5.0f, {0, 0}}, {-4.01f, -4.99f, {0, 0}},
        {-5.5f, -5.9f, {0, 0}}, {-6.5f, 0.5f, {-1, 5}},
        {4.99f, 4.99f, {9, 9}}, {5.0f, 5.0f, {10, 10}},
        {-0.5f, 1.25f, {4, 6}}, {1e30f, -1e30f, {INT_MAX, INT_MIN}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(WoodenblockMatrixData::CellUnderPoint({c.x, c.y, 3.0f}, origin), c.cell);
    }
}

TEST_F(BoardTest, OnAnEmptyBoardASingleBlockHas100SpotsAndTheCornerIsBest) {
    // The list runs with y inner, so entry 1 is (0, 1). Sides facing the outside count as
    // neighbours, which gives all four corners 2 and makes them tie for best; the first one in
    // this order wins.
    const auto spots = model().GetAllPosCanPutDown(kOne);
    ASSERT_EQ(spots.size(), 100u);
    EXPECT_EQ(spots[1], (Vector2Pos{0, 1}));
    EXPECT_EQ(model().GetBestPuzzlePos(kOne), (Vector2Pos{0, 0}));
    // The first spot without an outside neighbour.
    EXPECT_EQ(model().GetWorstPuzzlePos(kOne), (Vector2Pos{1, 1}));
}

TEST_F(BoardTest, BestAndWorstSpotsFollowTheNeighbourCountsUnderThePiece) {
    SetBoard(model(), {"..........", "..........", "..........", "..........", "..........", "....#.....",
                       "...#.#....", "....#.....", "..........", ".........."});
    // Counts the four side neighbours that are blocks or lie outside the board. At (0, 5) only the
    // left side does, and at (0, 0) the left and the lower one do.
    EXPECT_EQ(model().GetBlockNearBlockCount(4, 3), 4);  // the hole in the middle of the ring
    EXPECT_EQ(model().GetBlockNearBlockCount(0, 0), 2);
    EXPECT_EQ(model().GetBlockNearBlockCount(0, 5), 1);
    EXPECT_EQ(model().GetBestPuzzlePos(kOne), (Vector2Pos{4, 3}));
    // The piece's own cells count as free neighbours of each other.
    EXPECT_EQ(model().GetPuzzleNearBlockCount(7, 7, kSquare2), 0);
    // Anchored on (8, 9) it covers (8..9, 8..9): four sides face the outside.
    EXPECT_EQ(model().GetPuzzleNearBlockCount(8, 9, kSquare2), 4);
}

TEST_F(BoardTest, APieceThatFitsNowhereIsDeadAndHasNoBestSpot) {
    SetBoard(model(), {"#.#.#.#.#.", ".#.#.#.#.#", "#.#.#.#.#.", ".#.#.#.#.#", "#.#.#.#.#.", ".#.#.#.#.#",
                       "#.#.#.#.#.", ".#.#.#.#.#", "#.#.#.#.#.", ".#.#.#.#.#"});
    // On this checkerboard two cells side by side always include a block, so the domino has no
    // spot, while a single block fits on each of the 50 empty cells.
    const WoodenBlockPuzzleData domino = Piece({"00000", "00000", "00110", "00000", "00000"});
    EXPECT_TRUE(model().IsDead(domino));
    EXPECT_TRUE(model().GetAllPosCanPutDown(domino).empty());
    // With no spot to choose from, the two searches return fixed positions. The one for the worst
    // spot, (5, 5), lies on the board, so the absence of a spot is read from IsDead or the empty
    // list.
    EXPECT_EQ(model().GetBestPuzzlePos(domino), (Vector2Pos{5, -1}));
    EXPECT_EQ(model().GetWorstPuzzlePos(domino), (Vector2Pos{5, 5}));
    EXPECT_FALSE(model().IsDead(kOne));
    EXPECT_EQ(model().GetAllPosCanPutDown(kOne).size(), 50u);
}

}  // namespace
