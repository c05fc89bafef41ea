/*
 * Checks how the board model exchanges its state with a player record, and how guide steps and
 * debug settings overwrite the board and the piece slots. The model reaches the record through
 * recordSource, which has to be set on each new instance before loading or saving. The record
 * keeps board cells as a flat list with x outer, so (x, y) is at 10 * x + y, and a slot's 25 cells
 * at 5 * x + y. Loading shares the cell objects with the board instead of copying them, so later
 * board changes show in the record.
 */
#include "game/woodblock/board/woodenblock_matrix_data.h"
#include "../woodblock_fixture.h"

using namespace woodblock_testing;

namespace {

class BoardRecordTest : public WoodblockTest {
  protected:
    void SetUp() override {
        WoodblockTest::SetUp();
        // The function hands out the address of the fixture's own record, so a test can alter or
        // replace the record's contents at any time before the model next asks for it.
        model().recordSource = [this] { return &record; };
    }
    // A record as a new player's: 100 empty cells x outer, y inner, and three empty slots.
    void NewPlayerRecord() {
        record.board.clear();
        // This nesting gives the index rule the tests rely on: cell (4, 7) is pushed as number 47.
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 10; ++y)
                record.board.push_back(WoodenblockMatrixGroup::Make(MatrixGroupState::Null, x, y));
        }
        record.slots.assign(3, std::nullopt);
    }
    // Turns a piece grid back into text rows, top row first, by reading y = 4 - r for row r. Only
    // the Block state prints as 1, and each of the 25 cells must be non-null because it is
    // dereferenced.
    static std::vector<std::string> SlotText(const WoodenblockMatrixData::PuzzleGrid& grid) {
        std::vector<std::string> rows;
        for (int r = 0; r < 5; ++r) {
            std::string row;
            for (int c = 0; c < 5; ++c)
                row += grid(c, 4 - r)->MyMatrixGroupState() == MatrixGroupState::Block ? '1' : '0';
            rows.push_back(row);
        }
        return rows;
    }

    FakeRecord record;
};

TEST_F(BoardRecordTest, SavingAndLoadingRestoresTheBoardTheSlotsAndTheScores) {
    NewPlayerRecord();
    model().LoadData();
    // The board is filled after LoadData, because loading would put the record's empty cells in
    // place of these.
    SetBoard(model(), {"..........", "..........", "..........", "..........", "..........", "..........",
                       "...x......", "..........", "..#.......", "##......##"});
    const WoodenBlockPuzzleData ell = Piece({"00000", "00100", "00100", "00110", "00000"});
    model().Puzzles()[0] = WoodenblockMatrixData::MakePuzzleGrid(ell.PuzzleData());
    model().Puzzles()[1] = std::nullopt;
    model().Puzzles()[2] = WoodenblockMatrixData::MakePuzzleGrid(
        Piece({"00000", "00000", "00100", "00000", "00000"}).PuzzleData());
    model().CurScore = 340;
    model().BestScore = 1200;
    const std::vector<std::string> board = BoardText(model());
    model().SaveData();

    EXPECT_EQ(record.cur, 340);
    EXPECT_EQ(record.best, 1200);
    EXPECT_EQ(record.changes, 3);
    ASSERT_EQ(record.board.size(), 100u);
    EXPECT_EQ(record.board[0], model().WoodenblockMatrixGroups()(0, 0));
    // Cells are compared as pointers, so the record must hold the board's own objects. Index 13 is
    // 10 * 1 + 3, cell (1, 3); in the slot below, index 7 is 5 * 1 + 2, cell (1, 2).
    EXPECT_EQ(record.board[13], model().WoodenblockMatrixGroups()(1, 3));
    ASSERT_EQ(record.slots.size(), 3u);
    EXPECT_FALSE(record.slots[1]);
    ASSERT_EQ(record.slots[0]->size(), 25u);
    EXPECT_EQ((*record.slots[0])[7], (*model().Puzzles()[0])(1, 2));

    // Dropping the instance makes sure that what is read next came from the record and not from
    // values left in memory. The new instance needs its recordSource again.
    WoodenblockMatrixData::ResetInstance();
    model().recordSource = [this] { return &record; };
    model().LoadData();
    EXPECT_EQ(BoardText(model()), board);
    EXPECT_EQ(model().CurScore, 340);
    EXPECT_EQ(model().BestScore, 1200);
    ASSERT_EQ(model().Puzzles().size(), 3u);
    ASSERT_TRUE(model().Puzzles()[0]);
    EXPECT_EQ(SlotText(*model().Puzzles()[0]),
              std::vector<std::string>(ell.m_DataString.begin(), ell.m_DataString.end()));
    EXPECT_FALSE(model().Puzzles()[1]);
    EXPECT_TRUE(model().Puzzles()[2]);
}

TEST_F(BoardRecordTest, BoardAndRecordShareTheirCellsSoALaterChangeIsInTheRecord) {
    NewPlayerRecord();
    model().LoadData();
    EXPECT_EQ(model().WoodenblockMatrixGroups()(4, 7), record.board[47]);
    // The piece's only block is its anchor, mask cell (2, 2), so it lands exactly on (4, 7).
    model().PutSownPuzzle(4, 7, Piece({"00000", "00000", "00100", "00000", "00000"}));
    EXPECT_EQ(record.board[47]->MyMatrixGroupState(), MatrixGroupState::Block);
}

TEST_F(BoardRecordTest, LoadingPutsEachCellAtItsOwnPlaceAndSkipsCellsOffTheBoard) {
    NewPlayerRecord();
    // After the reversal the list position no longer matches the coordinates, so the load can
    // succeed only by using each cell's own x and y. Index 0 is now (9, 9) and index 1 is (9, 8).
    std::reverse(record.board.begin(), record.board.end());
    record.board[0]->PutBlockDown();               // (9, 9)
    record.board.erase(record.board.begin() + 1);  // (9, 8) missing
    record.board.push_back(WoodenblockMatrixGroup::Make(MatrixGroupState::Block, 10, 3));
    record.board.push_back(nullptr);
    // One slot instead of three, holding two cells instead of 25. The second has x = 5, past the
    // mask's 0 to 4, and is reported and dropped while the first is kept.
    record.slots = {WoodenblockCellList{WoodenblockMatrixGroup::Make(MatrixGroupState::Block, 2, 2),
                                        WoodenblockMatrixGroup::Make(MatrixGroupState::Block, 5, 0)}};
    model().LoadData();

    EXPECT_EQ(model().WoodenblockMatrixGroups()(9, 9), record.board[0]);
    EXPECT_EQ(model().WoodenblockMatrixGroups()(9, 9)->MyMatrixGroupState(), MatrixGroupState::Block);
    // A cell the record lacks keeps the board's own empty cell.
    ASSERT_TRUE(model().WoodenblockMatrixGroups()(9, 8));
    EXPECT_TRUE(model().WoodenblockMatrixGroups()(9, 8)->CheckIsNullBlock());
    EXPECT_EQ(model().WoodenblockMatrixGroups()(9, 8)->y, 8);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "board cell (10, 3) is off the board"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "piece cell (5, 0) is off the piece"));
    // The controller addresses three slots; a short list is filled up with empty ones, and a
    // stored piece lacking cells has empty cells there.
    ASSERT_EQ(model().Puzzles().size(), 3u);
    ASSERT_TRUE(model().Puzzles()[0]);
    EXPECT_EQ(SlotText(*model().Puzzles()[0]),
              (std::vector<std::string>{"00000", "00000", "00100", "00000", "00000"}));
    EXPECT_FALSE(model().Puzzles()[1]);
    EXPECT_FALSE(model().Puzzles()[2]);
}

TEST_F(BoardRecordTest, WithoutARecordSavingAndLoadingChangeNothing) {
    model().recordSource = nullptr;
    // A value that saving and loading must leave alone; each call logs its own error instead of
    // failing.
    model().CurScore = 5;
    model().SaveData();
    model().LoadData();
    EXPECT_EQ(model().CurScore, 5);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "WoodenblockMatrixData.SaveData: no player record"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "WoodenblockMatrixData.LoadData: no player record"));
}

TEST_F(BoardRecordTest, GuideMapRowRIsBoardRowNineMinusR) {
    NewPlayerRecord();
    model().LoadData();
    model().CurScore = 77;
    WoodenblockGuidStepData step;
    // In the expected board a 4 gives a block, a 5 an empty cell, and both 0 and x a blocked one.
    // Row 7 has nine characters, and its missing tenth cell reads as empty.
    step.GuidMap = {"4555555555", "5555555555", "5555555555", "5555555555", "5555544444",
                    "5555555550", "5555555555", "555555555",  "5555555555", "x555555554"};
    step.woodenBlockPuzzleData_L = {"00000", "01000", "01110", "00000", "00000"};
    // Three rows are too few for a piece, so this slot ends up empty although the text has a 1.
    // The right piece shows the opposite case: its sixth row is ignored and its a counts as a
    // block.
    step.woodenBlockPuzzleData_M = {"00000", "00000", "00100"};
    step.woodenBlockPuzzleData_R = {"00000", "00000", "00a00", "00000", "00000", "11111"};
    model().LoadDataFromGuid(step);

    EXPECT_EQ(BoardText(model()), (std::vector<std::string>{
                                      "#.........", "..........", "..........", "..........", ".....#####",
                                      ".........x", "..........", "..........", "..........", "x........#"}));
    // The record's own cells carry the step's board.
    EXPECT_EQ(record.board[0]->MyMatrixGroupState(), MatrixGroupState::CantPlace);
    // Index 9 is (0, 9), the 4 that opens map row 0; index 0 above is (0, 0), the x that opens map
    // row 9.
    EXPECT_EQ(record.board[9]->MyMatrixGroupState(), MatrixGroupState::Block);
    ASSERT_TRUE(model().Puzzles()[0]);
    EXPECT_EQ(SlotText(*model().Puzzles()[0]),
              (std::vector<std::string>{"00000", "01000", "01110", "00000", "00000"}));
    EXPECT_EQ((*model().Puzzles()[0])(1, 3)->MyMatrixGroupState(), MatrixGroupState::Block);
    EXPECT_FALSE(model().Puzzles()[1]);
    ASSERT_TRUE(model().Puzzles()[2]);
    EXPECT_EQ(SlotText(*model().Puzzles()[2]),
              (std::vector<std::string>{"00000", "00000", "00100", "00000", "00000"}));
    EXPECT_EQ(model().CurScore, 77);
}

TEST_F(BoardRecordTest, DebugSettingsSetTheBoardAndThePiecesTopRowFirst) {
    NewPlayerRecord();
    model().LoadData();
    WoodenblockSettingData setting;
    setting.Init();
    setting.mapToggles[0][0] = true;        // top left
    setting.mapToggles[9][3] = true;        // (3, 0)
    setting.puzzleToggles[0][0][4] = true;  // piece cell (4, 4)
    setting.puzzleToggles[0][2][2] = true;  // the anchor
    setting.puzzleToggles.pop_back();       // a third piece missing reads as an empty slot
    // Fills the third slot beforehand with a grid that has no blocks, so the empty slot expected
    // below proves that loading cleared it and did not merely skip the missing piece.
    model().Puzzles()[2] = WoodenblockMatrixData::MakePuzzleGrid(WoodenBlockPuzzleData::Mask{});
    model().LoadDataFromSetting(setting);

    EXPECT_EQ(BoardText(model()), (std::vector<std::string>{
                                      "#.........", "..........", "..........", "..........", "..........",
                                      "..........", "..........", "..........", "..........", "...#......"}));
    ASSERT_TRUE(model().Puzzles()[0]);
    EXPECT_EQ(SlotText(*model().Puzzles()[0]),
              (std::vector<std::string>{"00001", "00000", "00100", "00000", "00000"}));
    EXPECT_FALSE(model().Puzzles()[1]);  // all 25 toggles off
    EXPECT_FALSE(model().Puzzles()[2]);
}

}  // namespace
