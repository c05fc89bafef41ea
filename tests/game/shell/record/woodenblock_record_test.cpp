/*
 * Checks that the wooden block board and the player record stay in step, in memory, in the JSON
 * file and after a reload. A test loads the record and then the board, changes the board, has
 * GameDataMgr write the file and reads it back as JSON. Cells are shared objects, so a changed
 * cell reaches the file without a SaveData of the board, while scores and puzzle slots reach the
 * record through SaveData. NextRun then clears memory, so what the second StartBoard shows must
 * come from the file.
 */
#include "game/shell/record/game_data_mgr.h"
#include "game/woodblock/board/woodenblock_matrix_data.h"
#include "../record_fixture.h"

using namespace Halvane::Game;

namespace {

class WoodenblockRecordTest : public testing_support::RecordTest {
  protected:
    // The record loaded as at a gameplay start, and the board model loaded from it as at the
    // mode's scene start.
    WoodenblockMatrixData& StartBoard() {
        // The order matters: LoadData takes its cells from the record that Init loads.
        GameDataMgr::S()->Init();
        WoodenblockMatrixData::S()->LoadData();
        return *WoodenblockMatrixData::S();
    }
    static WoodenBlockPuzzleData OneBlock() {
        WoodenBlockPuzzleData piece;
        // The single 1 sits at row 2, column 2, the centre of the 5 by 5 shape. Put down at (4,
        // 7), the piece fills that very cell, so its centre lands on the target.
        piece.m_DataString = {"00000", "00000", "00100", "00000", "00000"};
        piece.SetStringToData();
        return piece;
    }
    static nlohmann::json SavedCell(int x, int y) {
        // The stored list is flat with ten cells for each x, so (4, 7) is entry 47 and (0, 9) is
        // entry 9.
        return SavedJson()["playerInfoData"]["woodenblockMatrixGroups"][x * 10 + y];
    }
    static nlohmann::json Cell(int x, int y, MatrixGroupState state) {
        return {{"x", x}, {"y", y}, {"MyMatrixGroupState", static_cast<int>(state)}};
    }
};

TEST_F(WoodenblockRecordTest, ACellChangedOnTheBoardIsInTheNextSavedFileAndLoadsBackOnTheBoard) {
    WoodenblockMatrixData& board = StartBoard();
    // Changed in place after the load, with no SaveData of the board in between.
    board.PutSownPuzzle(4, 7, OneBlock());
    // This second change bypasses the placing method and goes straight to the cell, which must
    // reach the file just the same.
    board.WoodenblockMatrixGroups()(0, 9)->MyMatrixGroupState(MatrixGroupState::CantPlace);
    GameDataMgr::S()->Save();
    EXPECT_EQ(SavedCell(4, 7), Cell(4, 7, MatrixGroupState::Block));
    EXPECT_EQ(SavedCell(0, 9), Cell(0, 9, MatrixGroupState::CantPlace));
    EXPECT_EQ(SavedCell(4, 8), Cell(4, 8, MatrixGroupState::Null));

    NextRun();
    WoodenblockMatrixData& next = StartBoard();
    EXPECT_EQ(next.WoodenblockMatrixGroups()(4, 7)->MyMatrixGroupState(), MatrixGroupState::Block);
    EXPECT_EQ(next.WoodenblockMatrixGroups()(0, 9)->MyMatrixGroupState(), MatrixGroupState::CantPlace);
    EXPECT_TRUE(next.WoodenblockMatrixGroups()(4, 8)->CheckIsNullBlock());
    // The reloaded board is again the record's own cells.
    next.WoodenblockMatrixGroups()(4, 7)->DestroyBlock();
    GameDataMgr::S()->Save();
    EXPECT_EQ(SavedCell(4, 7), Cell(4, 7, MatrixGroupState::Null));
}

TEST_F(WoodenblockRecordTest, TheBoardSavesScoresAndSlotsIntoTheRecordAndMarksItChanged) {
    WoodenblockMatrixData& board = StartBoard();
    PlayerInfoData& record = *GameDataMgr::S()->GetPlayerInfoData();
    // Saving first clears the changed flag, so the flag seen later can come from SaveData alone.
    GameDataMgr::S()->Save();
    ASSERT_FALSE(record.GetIsDataDirty());
    ASSERT_EQ(board.Puzzles().size(), 3u);
    board.CurScore = 340;
    board.BestScore = 1200;
    // Slots 0 and 2 stay empty, to show that an empty slot is stored as null and keeps its
    // position.
    board.Puzzles()[1] = WoodenblockMatrixData::MakePuzzleGrid(OneBlock().PuzzleData());
    board.SaveData();
    EXPECT_TRUE(record.GetIsDataDirty());
    EXPECT_EQ(record.curScore, 340);
    EXPECT_EQ(record.bastScore, 1200);

    GameDataMgr::S()->Save();
    nlohmann::json saved = SavedJson()["playerInfoData"];
    EXPECT_EQ(saved["curScore"], 340);
    EXPECT_EQ(saved["bastScore"], 1200);
    ASSERT_EQ(saved["puzzleDatas"].size(), 3u);
    EXPECT_TRUE(saved["puzzleDatas"][0].is_null());
    EXPECT_TRUE(saved["puzzleDatas"][2].is_null());
    ASSERT_EQ(saved["puzzleDatas"][1].size(), 25u);
    // Slot cells are stored five for each x: (2, 2) is entry 2 * 5 + 2 = 12, and entry 13 is its
    // neighbour (2, 3).
    EXPECT_EQ(saved["puzzleDatas"][1][12], Cell(2, 2, MatrixGroupState::Block));
    EXPECT_EQ(saved["puzzleDatas"][1][13], Cell(2, 3, MatrixGroupState::Null));

    NextRun();
    WoodenblockMatrixData& next = StartBoard();
    EXPECT_EQ(next.CurScore, 340);
    EXPECT_EQ(next.BestScore, 1200);
    ASSERT_EQ(next.Puzzles().size(), 3u);
    EXPECT_FALSE(next.Puzzles()[0]);
    ASSERT_TRUE(next.Puzzles()[1]);
    EXPECT_EQ((*next.Puzzles()[1])(2, 2)->MyMatrixGroupState(), MatrixGroupState::Block);
    EXPECT_FALSE(next.Puzzles()[2]);
}

// Null entries in a stored list load as no cell and are written back as null, not as a default cell.
TEST_F(WoodenblockRecordTest, NullCellsInTheFileStayNullAcrossALoadAndASave) {
    nlohmann::json boardCells = nlohmann::json::array({Cell(0, 0, MatrixGroupState::Block), nullptr});
    nlohmann::json slots = nlohmann::json::array(
        {nullptr, nlohmann::json::array({nullptr, Cell(2, 2, MatrixGroupState::Block)}), nullptr});
    WriteSavedRecord({{"woodenblockMatrixGroups", boardCells}, {"puzzleDatas", slots}});
    WoodenblockMatrixData& board = StartBoard();
    PlayerInfoData& record = *GameDataMgr::S()->GetPlayerInfoData();
    ASSERT_EQ(record.woodenblockMatrixGroups->size(), 2u);
    EXPECT_FALSE((*record.woodenblockMatrixGroups)[1]);
    // This compares pointers: the board must hold the record's own cell, not an equal copy.
    EXPECT_EQ(board.WoodenblockMatrixGroups()(0, 0), (*record.woodenblockMatrixGroups)[0]);

    GameDataMgr::S()->Save();
    nlohmann::json saved = SavedJson()["playerInfoData"];
    // Comparing whole lists also shows that a short list is not filled up with cells when it is
    // saved.
    EXPECT_EQ(saved["woodenblockMatrixGroups"], boardCells);
    EXPECT_EQ(saved["puzzleDatas"], slots);
}

}  // namespace
