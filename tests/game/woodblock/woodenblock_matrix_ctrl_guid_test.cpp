/*
 * Plays the tutorial steps through the real board controller and checks the shipped tutorial data
 * they come from. The record's guidNum selects the step and sonGuidNum the progress inside it;
 * together they decide which board is loaded and which state the controller enters. Moves, taps
 * and events change these numbers, and the journal lets the tests check which events were sent and
 * in what order. The last two tests check the data itself, against the model and through its JSON
 * loader.
 */
#include "framework/core/events/event_system.h"
#include "game/shell/ids/event_id.h"
#include "game/woodblock/woodenblock_guid_data.h"
#include "game/woodblock/woodenblock_matrix_ctrl.h"
#include "wood_game_fixture.h"

using namespace woodblock_testing;

namespace {

using Lines = std::vector<std::string>;

class GuidTest : public WoodGameTest {
  protected:
    // The board of a shipped tutorial step, as BoardText shows it.
    static Lines StepBoard(int step) {
        auto data = WoodenblockGuidData::Load();
        Lines rows;
        for (const std::string& row :
             data->m_WoodenBlockPuzzleDataPres.at(static_cast<size_t>(step)).GuidMap) {
            std::string text;
            // In the asset '5' is an empty cell, '4' a plain block and the rest some other block,
            // so "5544555555" becomes "..##......".
            for (int c = 0; c < 10; ++c)
                text += row[static_cast<size_t>(c)] == '5'   ? '.'
                        : row[static_cast<size_t>(c)] == '4' ? '#'
                                                             : 'x';
            rows.push_back(text);
        }
        return rows;
    }
    // The count goes up before the event is sent, so listeners already see the new sub-step; the
    // Step then lets a requested state change take effect.
    void HudTap() {
        record().AddSonGuidNum();
        Velorn::EventSystem::S()->Send(Halvane::Game::EventID::OnGuidPuss);
        Step();
    }
    bool AnyBoardView() {
        for (const auto& column : ctrl().m_WoodenBlockBase) {
            for (const auto& view : column) {
                if (view) return true;
            }
        }
        return false;
    }
};

TEST_F(GuidTest, TheTutorialProgressChoosesTheBoardAndTheState) {
    struct Case {
        int g, s;
        const char* state;
        int step;  // the step board shown, -1: the saved board
    };
    std::vector<std::string> saved = kEmptyBoard;
    // One block of each kind, so the round trip through the save must keep the difference between
    // them as well as the positions.
    saved[0] = "x........#";
    // Steps 0, 1 and 3 load their own board, while 5 and 7 resume the saved one. The case 3, 2
    // starts with a sub-step of 2 that must fall back to 0.
    for (const Case c : {Case{0, 0, "Guid", 0}, Case{1, 0, "Guid", 1}, Case{3, 2, "Guid", 3},
                         Case{7, 1, "Game", -1}, Case{5, 0, "Game", -1}}) {
        SCOPED_TRACE(std::to_string(c.g) + ", " + std::to_string(c.s));
        record().guidNum = c.g;
        // The saved board is written for the tutorial cases too, so a step board appearing there
        // proves that the save was passed over.
        SetBoard(model(), saved);
        model().SaveData();
        StartMode(c.g, c.s);
        EXPECT_EQ(State(), c.state);
        EXPECT_EQ(BoardText(model()), c.step < 0 ? saved : StepBoard(c.step));
        EXPECT_EQ(record().sonGuidNum, 0) << "a step left in the middle starts again";
        Restart();
    }
}

TEST_F(GuidTest, PlacingAStepsPiecesScoresNothingAndMovesToTheNextStepTwoSecondsLater) {
    StartMode(0);
    ASSERT_EQ(State(), "Guid");
    journal.lines.clear();
    DragToCell(0, {4, 4});
    EXPECT_EQ(BoardText(model()), kEmptyBoard) << "the gap closed and the row cleared";
    EXPECT_EQ(journal.lines, (Lines{"43 pieces 0", "49"}));
    EXPECT_EQ(record().sonGuidNum, 1);
    Step();
    EXPECT_EQ(State(), "Wait");
    // The two waits sit on either side of the 2 s mark: progress is unchanged after about 1.9 s
    // and has moved on after about 2.1 s.
    StepSeconds(1.9f);
    EXPECT_EQ(record().guidNum, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(record().guidNum, 1);
    EXPECT_EQ(record().sonGuidNum, 0);
    // 43 and 49 again; the board, hearing 49, loads the next step, shows its pieces and enters Guid,
    // which shows them once more.
    EXPECT_EQ(journal.Of("4"),
              (Lines{"43 pieces 0", "49", "43 pieces 0", "49", "43 pieces 1", "43 pieces 1"}));
    EXPECT_EQ(BoardText(model()), StepBoard(1));
    // No score event was sent during the whole change of step, although a row was cleared.
    EXPECT_EQ(journal.Of("41"), Lines{});
    Step();
    EXPECT_EQ(State(), "Guid");

    // Step 1 is solved with slot 1, and the progress then jumps from 1 to 4 without passing
    // through 2 and 3.
    DragToCell(1, {4, 4});
    StepSeconds(2.1f);
    EXPECT_EQ(record().guidNum, 4) << "step 1 leads straight to the lessons";
}

TEST_F(GuidTest, TheLessonStepWaitsForTwoTapsAndIsThenPlayedAsAGame) {
    StartMode(4);
    EXPECT_EQ(State(), "");
    EXPECT_FALSE(AnyBoardView());
    EXPECT_TRUE(ctrl().IsNoPuzzle());
    HudTap();
    EXPECT_EQ(State(), "");
    HudTap();
    EXPECT_EQ(State(), "Game");
    EXPECT_EQ(BoardText(model()), StepBoard(4));
    EXPECT_EQ(ctrl().GetPuzzlesList().size(), 3u) << "the step's own pieces, no new set";
    EXPECT_TRUE(AnyBoardView());
}

TEST_F(GuidTest, TheRotatorStepTogglesItsSubStepAsTheRemainingPiecesStartAndStopFitting) {
    StartMode(3);
    ASSERT_EQ(State(), "Guid");
    // Set directly and without an event, so that the 49 lines counted below come from the piece
    // taps alone.
    record().sonGuidNum = 1;  // the HUD's first lesson tap
    ctrl().UsePopRotater();
    journal.lines.clear();
    // With the rotator in use a tap turns the piece by a quarter. Each change between fitting and
    // not fitting moves the sub-step between 1 and 2 and sends one 49.
    TapSlot(0);  // now it stands and fits
    EXPECT_EQ(record().sonGuidNum, 2);
    EXPECT_EQ(journal.Of("49"), Lines{"49"});
    TapSlot(0);  // lying again: nothing fits
    EXPECT_EQ(record().sonGuidNum, 1);
    EXPECT_EQ(journal.Of("49"), (Lines{"49", "49"}));
    EXPECT_EQ(State(), "Guid") << "no game over in a tutorial step";
}

TEST_F(GuidTest, TheShippedStepsArePlayable) {
    auto data = WoodenblockGuidData::Load();
    ASSERT_TRUE(data);
    ASSERT_GE(data->m_WoodenBlockPuzzleDataPres.size(), 5u);
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        // Fills both the board and the slots, so IsDead below measures each piece against its own
        // step's board.
        model().LoadDataFromGuid(data->m_WoodenBlockPuzzleDataPres[static_cast<size_t>(step)]);
        int pieces = 0;
        for (const auto& slot : model().Puzzles()) {
            if (!slot) continue;
            ++pieces;
            WoodenBlockPuzzleData mask;
            for (int i = 0; i < 5; ++i) {
                for (int j = 0; j < 5; ++j)
                    mask.PuzzleData()[i][j] = (*slot)(i, j)->MyMatrixGroupState() == MatrixGroupState::Block;
            }
            // The rotator step's pieces fit once turned.
            if (step == 3) {
                // IsDead is true when the piece fits nowhere. Requiring that first keeps the step
                // meaningful: a piece that already fitted would need no rotator.
                EXPECT_TRUE(model().IsDead(mask));
                mask.RotateCounterClockwise();
            }
            // Each piece is tried alone on the starting board; placing one after another is not
            // covered here.
            EXPECT_FALSE(model().IsDead(mask));
        }
        // Without this a step with empty slots would pass, since the loop would check nothing.
        EXPECT_GT(pieces, 0);
    }
}

TEST(WoodenblockGuidDataTest, ADamagedTutorialAssetIsRefused) {
    const std::string step =
        R"({"GuidMap": ["5555555555","5555555555","5555555555","5555555555","5555555555",)"
        R"("5555555555","5555555555","5555555555","5555555555","5555555555"]})";
    // Five steps is the smallest number the loader accepts, so this is the shortest valid asset.
    const std::string five = step + "," + step + "," + step + "," + step + "," + step;
    EXPECT_EQ(WoodenblockGuidData::FromJson(R"({"m_WoodenBlockPuzzleDataPres": [)" + five + "]}")
                  ->m_WoodenBlockPuzzleDataPres.size(),
              5u);
    // The three cases with a malformed step also carry five good ones, so they are refused for
    // that step's content and not for a low count.
    for (const std::string& bad : {
             R"({"m_WoodenBlockPuzzleDataPres": [)" + step + "]}",  // fewer than five steps
             R"({"m_WoodenBlockPuzzleDataPres": [{"GuidMap": ["5555"]},)" + five + "]}",
             R"({"m_WoodenBlockPuzzleDataPres": [{"GuidMap": ["555555555"], "x": 1},)" + five + "]}",
             R"({"m_WoodenBlockPuzzleDataPres": [)" + five + R"(, {"woodenBlockPuzzleData_L": 3}]})",
             std::string("[1, 2]"),
         }) {
        SCOPED_TRACE(bad.substr(0, 60));
        // Wrong shapes and counts are reported with the JSON library's own exception type, so a
        // caller can catch them together with parse errors.
        EXPECT_THROW(WoodenblockGuidData::FromJson(bad), nlohmann::json::exception);
    }
}

}  // namespace
