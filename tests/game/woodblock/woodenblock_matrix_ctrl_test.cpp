/*
 * Plays whole stretches of the game on the real controller: start, drops, scoring, state changes,
 * chest, game over and restart. Boards and pieces are dealt by hand, input is simulated, and
 * results are read from the model, the record, the journal of events and saves, and the views.
 * Controller states change at the next Step after they are asked for, and animations and delays
 * run on stepped time, so many checks come in pairs just before and just after a delay ends.
 * Restart followed by StartMode brings up a new session that can see only what was saved.
 */
#include "game/woodblock/woodenblock_matrix_ctrl.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "framework/core/events/event_system.h"
#include "game/shell/debug/debug_keys.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/woodblock/treasure_chest_data_mgr.h"
#include "wood_game_fixture.h"

using namespace woodblock_testing;

namespace {

using Lines = std::vector<std::string>;

TEST_F(WoodGameTest, TheStartBuildsTheBoardAndEntersTheSavedGame) {
    record().curScore = 70;
    LoadMode();
    Step();
    // Holders are named by column and row, and each sits at the centre of its cell: 3 + 0.5 and 7
    // + 0.5.
    const engine::GameObject* holder = engine::GameObject::Find("Block_Pool/Block_3_7");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->transform()->localPosition(), engine::Vector3(3.5f, 7.5f, 0));
    EXPECT_NE(ctrl().m_GroundMats[3][7].get(), nullptr);
    EXPECT_FALSE(ctrl().m_MainGamePanel->m_LoadImg->activeSelf()) << "the loading cover is closed";
    EXPECT_TRUE(ctrl().m_MainGamePanel->isCanUpdate);
    // The start chose the state; the step of the same frame entered it.
    EXPECT_EQ(State(), "Game");
    EXPECT_EQ(ctrl().GetPuzzlesList().size(), 3u) << "an empty saved set draws a new one";
    // The order matters: the saved score is announced first, and the newly drawn set is stored
    // before the pieces are reported.
    EXPECT_EQ(journal.lines, (Lines{"56 [70]", "save slots 3", "43 pieces 3", "47"}));
    Step();
    EXPECT_EQ(journal.Of("55"), Lines{"55"}) << "one frame after the state change";
}

// What a release sends and saves: OnPuzzleDown before and after a possible new set, then the board
// and the slots into the record.
TEST_F(WoodGameTest, EveryReleaseInPlaySendsThePiecesTwiceAndSavesBoardAndSlots) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        std::array<std::vector<std::string>, 3> pieces;
        // Slot 0 is tapped, or dragged to `cell`.
        bool tap;
        // Read only when `tap` is false. A negative row, as in {4, -3}, means letting go below the
        // board.
        Vector2Pos cell;
        Lines expected;
    };
    std::vector<std::string> rowBut9 = kEmptyBoard;
    rowBut9[9] = "#########.";  // the bottom row waits for its last block
    // Each release saves twice: the first line still counts the slots as they were before it, the
    // second as they are after. A drop of one of two pieces gives 2 then 1, and the last piece of
    // a set gives 1 then 3 because a new set has been drawn in between. A score event appears only
    // when a piece lands: 10 a block, so 30 for the bar, and 10 + 100 for the single block that
    // closes a row.
    const Case cases[] = {
        {"a tap on a normal piece",
         kEmptyBoard,
         {kOne, kOne, {}},
         true,
         {},
         {"43 pieces 2", "43 pieces 2", "save slots 2", "save slots 2"}},
        {"a long press let go off the board",
         kEmptyBoard,
         {kOne, kOne, {}},
         false,
         {4, -3},
         {"43 pieces 2", "43 pieces 2", "save slots 2", "save slots 2"}},
        {"a drop that clears nothing",
         kEmptyBoard,
         {kBar3, kOne, {}},
         false,
         {4, 4},
         {"41 [30, 30, 0]", "43 pieces 1", "43 pieces 1", "save slots 2", "save slots 1"}},
        {"the last piece of a set, closing a row",
         rowBut9,
         {kOne, {}, {}},
         false,
         {9, 0},
         {"41 [110, 110, 1]", "43 pieces 0", "43 pieces 3", "save slots 1", "save slots 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartMode();
        // With the score at zero, the total and the gain in the 41 line are the same number.
        model().CurScore = 0;
        Deal(c.board, c.pieces);
        // Cleared after dealing, so that only what the release itself causes is compared.
        journal.lines.clear();
        if (c.tap)
            TapSlot(0);
        else
            DragToCell(0, c.cell);
        EXPECT_EQ(journal.lines, c.expected);
        Restart();
    }
}

TEST_F(WoodGameTest, TheLastPieceOfASetLeavesTheNewSetInTheFileForARestart) {
    StartMode();
    Deal(kEmptyBoard, {kOne, {}, {}});
    DragToCell(0, {4, 4});
    // The cells are copied by value, because the pieces themselves do not outlive the restart.
    std::array<std::vector<std::pair<int, int>>, 3> dealt;
    for (int k = 0; k < 3; ++k)
        dealt[static_cast<size_t>(k)] = SlotCells(k);
    // Guards the comparison after the restart, which would also hold if both sides were empty.
    ASSERT_FALSE(dealt[0].empty());

    // No save on the way out: what the drop wrote is what the next start finds.
    Restart();
    StartMode();
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(SlotCells(k), dealt[static_cast<size_t>(k)]) << "slot " << k;
    EXPECT_EQ(BoardText(model())[5], "....#.....") << "the placed block, not the piece again";
}

// The drop must pay for each placed block and for the number of lines together, not line by line:
// one line is worth 100 in the release test above, while three at once bring 600.
TEST_F(WoodGameTest, ADropScoresTenABlockAndTheLinesItCompletes) {
    StartMode();
    // Rows 3 and 2 and column 4 wait for the same square.
    std::vector<std::string> board = kEmptyBoard;
    board[6] = "###..#####";
    board[7] = "###..#####";
    // Fills column 4 in the other eight rows, so the square's two blocks in that column complete
    // it as well.
    for (int r : {0, 1, 2, 3, 4, 5, 8, 9})
        board[r][4] = '#';
    Deal(board, {kSquare, kBar3, {}});
    model().CurScore = 120;
    journal.lines.clear();
    DragToCell(0, {3, 3});
    // The square covers (3, 3), (4, 3), (3, 2), (4, 2): rows 3 and 2 and column 4 are full.
    EXPECT_EQ(journal.Of("41"), Lines{"41 [760, 640, 3]"});
    EXPECT_EQ(BoardText(model()), kEmptyBoard) << "a crossing block is cleared once, the lines all count";
    // The model is already empty here, but the view stays in its cell until its delay has run out,
    // so it can still be picked up.
    WoodenBlockBase* flying = ctrl().m_WoodenBlockBase[0][3].get();
    ASSERT_NE(flying, nullptr);
    StepSeconds(0.2f);
    EXPECT_FALSE(flying->isDestroyed) << "cleared blocks wait 0.3 s";
    StepSeconds(0.15f);
    EXPECT_TRUE(flying->isDestroyed);

    journal.lines.clear();
    DragToCell(1, {5, 5});
    // A drop without lines pays only for its blocks, 3 * 10, on top of the 760.
    EXPECT_EQ(journal.Of("41"), Lines{"41 [790, 30, 0]"});
}

TEST_F(WoodGameTest, APieceTakenAgainOnItsWayHomeFollowsTheFingerAndCanBeDropped) {
    StartMode();
    std::vector<std::string> board = kEmptyBoard;
    board[0] = "##########";  // the top row: the bar fits nowhere there
    Deal(board, {kBar3, kOne, {}});
    DragToCell(0, {4, 9});
    WoodenBlockPuzzle* piece = ctrl().WoodenBlockPuzzleCurLst()[0].get();
    // The second drag proves something only if the piece is still moving; had it arrived already,
    // this would be an ordinary drag.
    ASSERT_NE(piece->transform()->localPosition(), engine::Vector3::zero()) << "still on its way home";
    DragToCell(0, {4, 4});
    EXPECT_EQ(BoardText(model())[5], "...###....") << "dropped where the finger let go";
    // A placed piece leaves its slot empty at once, while the other slot keeps its piece.
    EXPECT_EQ(ctrl().WoodenBlockPuzzleCurLst()[0].get(), nullptr);
}

TEST_F(WoodGameTest, InADebugBuildFAndCDropTheFirstPieceOnItsBestAndOnItsWorstSpot) {
    if (!Halvane::Game::DebugKeys::kDebugBuild) GTEST_SKIP() << "debug keys answer only in debug builds";
    StartMode();
    Deal(kEmptyBoard, {kOne, kOne, kBar3});
    // F asks for the best spot and C for the worst. Each key needs two steps, one that holds the
    // piece over the spot and one that releases it.
    for (engine::KeyCode key : {engine::KeyCode::F, engine::KeyCode::C}) {
        engine::Input::SimulateKeyDown(key);
        Step();  // the piece is put over its spot
        engine::Input::SimulateKeyUp(key);
        Step();  // and let go of there
    }
    // On an empty board the corner has the most edges round it, the cell next to it the fewest.
    EXPECT_EQ(BoardText(model())[9], "#.........");
    EXPECT_EQ(BoardText(model())[8], ".#........");
    // Both single blocks are gone and the bar is left, so each key took the first piece still in a
    // slot.
    EXPECT_EQ(ctrl().GetPuzzlesList().size(), 1u);
}

TEST_F(WoodGameTest, AStateAskedForIsEnteredAtTheNextStepAndPendingActionsAreNotLost) {
    StartMode();
    Lines ran;
    // Actions queued before a Step run in the order they were added; one added while they run
    // waits for the following Step, which keeps an action that queues itself from looping within
    // one frame.
    ctrl().DoActionInNextUpdatye([&] { ran.push_back("first"); });
    ctrl().DoActionInNextUpdatye([&] {
        ran.push_back("second");
        // Left for the next step while the actions of this one run.
        ctrl().DoActionInNextUpdatye([&] { ran.push_back("third"); });
    });
    Step();
    EXPECT_EQ(ran, (Lines{"first", "second"}));
    Step();
    EXPECT_EQ(ran, (Lines{"first", "second", "third"}));

    // Asking for a state only records it together with its action. The controller still reports
    // Game and can still be left until the Step.
    ctrl().ChangeFsmState(WoodenCtrlFsmState::Wait, [&] { ran.push_back("with the change"); });
    EXPECT_EQ(State(), "Game");
    EXPECT_TRUE(ctrl().IsCanExit());
    Step();
    EXPECT_EQ(State(), "Wait");
    EXPECT_EQ(ran.back(), "with the change");
    EXPECT_FALSE(ctrl().IsCanExit());
    // Outside play the props are locked, so a bomb cannot be armed while the board is waiting.
    EXPECT_FALSE(ctrl().m_MainGamePanel->m_MainBombBtn->m_UseButton->interactable());
    // A change of state replaces whatever was queued, even when it brings no action of its own.
    // Anything that must survive has to be passed in with the change.
    ctrl().DoActionInNextUpdatye([&] { ran.push_back("dropped"); });
    ctrl().ChangeFsmState(WoodenCtrlFsmState::Game, nullptr);
    Step();
    EXPECT_EQ(ran.back(), "with the change") << "a change without an action drops the pending one";
    EXPECT_TRUE(ctrl().m_MainGamePanel->m_MainBombBtn->m_UseButton->interactable());
}

TEST_F(WoodGameTest, AChestFallingDueDuringPlayOpensItsPanelAndHoldsTheBoard) {
    StartMode();
    Deal(kEmptyBoard, {kOne, kBar3, {}});
    WoodenBlockPuzzle* piece = ctrl().WoodenBlockPuzzleCurLst()[0].get();
    // Moved away from its slot so that its return to zero can be seen once the state holds the
    // board.
    piece->transform()->localPosition({1, 1, 0});
    // Zero makes the chest due; the next Step reports it and puts the countdown back to 3600
    // before the panel is even shown.
    Halvane::Game::TreasureChestDataMgr::S()->m_LeftCountDown = 0;
    journal.lines.clear();
    Step();
    EXPECT_EQ(journal.lines, Lines{"46"});
    EXPECT_EQ(Halvane::Game::TreasureChestDataMgr::S()->m_LeftCountDown, 3600);
    // A request to open a panel shows up here as an error line naming its UIID, and that line
    // serves as proof of the request.
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "UIID:37")) << "the chest panel is asked for";
    Step();
    EXPECT_EQ(State(), "Wait");
    StepSeconds(0.5f);
    EXPECT_EQ(piece->transform()->localPosition(), engine::Vector3::zero()) << "the pieces go home";
}

TEST_F(WoodGameTest, WhenNoPieceFitsTheGameIsLostOnceAndTheLoseViewShowsWhatIsLeft) {
    StartMode();
    // The single block still fits into a gap of the checkerboard, but neither bar does, so the
    // game is lost only after the first drop.
    Deal(kCheckerBoard, {kOne, kBar3, kBar3});
    journal.lines.clear();
    DragToCell(0, {0, 0});
    EXPECT_EQ(journal.Of("42"), Lines{"42"});
    // Counted again after the lose view appears, because the check for a lost game must not report
    // the same loss a second time.
    EXPECT_EQ(log().Count("你输了"), 1u);
    Step();
    EXPECT_EQ(State(), "OverWaiting");
    EXPECT_FALSE(ctrl().m_MainGamePanel->m_MainBombBtn->m_UseButton->interactable());
    // The lose view comes 1.5 s after the loss: no spare pieces after 1.4 s, and all three after
    // 1.6 s.
    StepSeconds(1.4f);
    EXPECT_TRUE(ctrl().m_SiglePuzzleLsit.empty()) << "the lose view waits 1.5 s";
    StepSeconds(0.2f);
    EXPECT_EQ(log().Count("你输了"), 1u);
    auto at = [&](int slot) {
        return ctrl().WoodenBlockPuzzleCurLst()[static_cast<size_t>(slot)]->transform();
    };
    // The parents form groups of three: 0 to 2 are the playing slots, 3 to 5 show the pieces left
    // over, and 6 to 8 hold the spare ones. Two leftovers take the outer places, 3 and 5.
    EXPECT_EQ(at(1)->position(), ctrl().m_PuzzleParents[3]->position());
    EXPECT_EQ(at(2)->position(), ctrl().m_PuzzleParents[5]->position());
    EXPECT_EQ(at(1)->localScale().x, 0.7f);
    ASSERT_EQ(ctrl().m_SiglePuzzleLsit.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        WoodenBlockPuzzle* spare = ctrl().m_SiglePuzzleLsit[static_cast<size_t>(k)].get();
        EXPECT_EQ(spare->transform()->parent(), ctrl().m_PuzzleParents[static_cast<size_t>(6 + k)].get());
        EXPECT_EQ(Cells(spare->WoodenBlockPuzzleData()), Cells(Piece(kOne))) << "template 0";
    }
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "UIID:35")) << "the lose panel is asked for";
}

TEST_F(WoodGameTest, AChestDueWithTheGameOverWaitsAndAThirdPieceLeftJoinsTheLoseView) {
    StartMode();
    // No piece fits from the start, so the loss and the chest both fall due in the very first
    // Step.
    Deal(kCheckerBoard, {kBar3, kBar3, kSquare});
    Halvane::Game::TreasureChestDataMgr::S()->m_LeftCountDown = 0;
    journal.lines.clear();
    Step();
    EXPECT_EQ(journal.lines, Lines{"42"}) << "the game over replaces the chest of the same frame";
    // The countdown is left at 0 and not restarted, so the chest is still due when play goes on.
    EXPECT_EQ(Halvane::Game::TreasureChestDataMgr::S()->m_LeftCountDown, 0);
    Step();
    ASSERT_EQ(State(), "OverWaiting");
    StepSeconds(1.6f);
    const auto& slots = ctrl().WoodenBlockPuzzleCurLst();
    EXPECT_EQ(slots[0]->transform()->position(), ctrl().m_PuzzleParents[3]->position());
    EXPECT_EQ(slots[1]->transform()->position(), ctrl().m_PuzzleParents[5]->position());
    // A third leftover takes place 4, which stays free when there are only two.
    EXPECT_EQ(slots[2]->transform()->position(), ctrl().m_PuzzleParents[4]->position());
    EXPECT_EQ(slots[2]->transform()->localScale().x, 0.7f);
}

TEST_F(WoodGameTest, ContinuingPlaysOnWithTheSparePiecesAndGivingUpEndsTheGame) {
    StartMode();
    Deal(kCheckerBoard, {kBar3, {}, {}});
    // Covers the frame that enters the waiting state as well as the 1.5 s until the spare pieces
    // exist.
    StepSeconds(1.7f);
    ASSERT_EQ(ctrl().m_SiglePuzzleLsit.size(), 3u);
    WoodenBlockPuzzle* spare = ctrl().m_SiglePuzzleLsit[0].get();
    // The argument carries the choice: 0 plays on with the spare pieces and 1, sent further down,
    // gives the game up.
    Velorn::EventSystem::S()->Send(Halvane::Game::EventID::OnLosePanelClick, engine::ObjectArray{0});
    Step();
    EXPECT_EQ(State(), "Game");
    // The same object moves from the spare place into the slot; it is not a new piece with the
    // same shape.
    EXPECT_EQ(ctrl().WoodenBlockPuzzleCurLst()[0].get(), spare);
    EXPECT_EQ(spare->transform()->parent(), ctrl().m_PuzzleParents[0].get());
    ASSERT_TRUE(model().Puzzles()[0]);
    // The bar dealt before has a block at (1, 2), next to its centre, and the single-block spare
    // has none, so an empty cell here shows that the stored data was replaced.
    EXPECT_EQ((*model().Puzzles()[0])(1, 2)->MyMatrixGroupState(), MatrixGroupState::Null)
        << "the spare pieces are stored at once";
    StepSeconds(0.5f);
    DragToCell(0, {0, 0});
    EXPECT_EQ(model().Puzzles()[0], std::nullopt);
    // Playing slot 0 must not touch the other slots: slot 1 still holds its spare.
    EXPECT_EQ((*model().Puzzles()[1])(1, 2)->MyMatrixGroupState(), MatrixGroupState::Null);

    Restart();
    StartMode();
    Deal(kCheckerBoard, {kBar3, {}, {}});
    // Above the best score of 500, so giving up has to copy 800 into the best and last scores
    // before the current one returns to zero.
    model().CurScore = 800;
    model().BestScore = 500;
    StepSeconds(1.7f);
    journal.lines.clear();
    // The views are collected before the click because the board is emptied at once while they
    // still fade and fly. On the checkerboard the top row has its blocks in even columns and the
    // bottom row in odd ones.
    std::vector<WoodenBlockBase*> top, bottom;
    for (int x = 0; x < 10; x += 2) {
        top.push_back(ctrl().m_WoodenBlockBase[x][9].get());
        bottom.push_back(ctrl().m_WoodenBlockBase[x + 1][0].get());
    }
    ASSERT_TRUE(top[0] && bottom[0]);
    Velorn::EventSystem::S()->Send(Halvane::Game::EventID::OnLosePanelClick, engine::ObjectArray{1});
    Step();
    EXPECT_EQ(State(), "Over");
    EXPECT_EQ(record().lastScore, 800);
    EXPECT_EQ(model().BestScore, 800);
    EXPECT_EQ(model().CurScore, 0);
    EXPECT_EQ(record().bastScore, 800);
    EXPECT_EQ(journal.Of("41"), Lines{"41 [0, 0, 0]"});
    EXPECT_EQ(BoardText(model()), kEmptyBoard);
    EXPECT_TRUE(ctrl().IsNoPuzzle());
    Step();
    EXPECT_GT(top[0]->m_DarkValue, 0) << "the top row darkens at once";
    EXPECT_EQ(bottom[0]->m_DarkValue, 0);
    // Rows darken from the top, 0.1 s apart, so the bottom row, nine rows down, follows at 0.9 s:
    // untouched at 0.85 s, darkening at 0.95 s.
    StepSeconds(0.85f);
    EXPECT_EQ(bottom[0]->m_DarkValue, 0);
    StepSeconds(0.1f);
    EXPECT_GT(bottom[0]->m_DarkValue, 0) << "the bottom row darkens after 0.9 s";
    EXPECT_FALSE(top[0]->isDestroyed);
    StepSeconds(0.1f);
    EXPECT_TRUE(top[0]->isDestroyed) << "the top row flies off a second after it darkened";
    EXPECT_FALSE(bottom[0]->isDestroyed);
    // The waits since the click add up to about 2.85 s here and 3.05 s after the next one, on
    // either side of the end panel's 3 s.
    StepSeconds(1.8f);
    EXPECT_FALSE(log().Contains(engine::LogType::Error, "UIID:38"));
    StepSeconds(0.2f);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "UIID:38")) << "the end panel after 3 s";
    // The end panel starts the next game.
    ctrl().ChangeFsmState(WoodenCtrlFsmState::Game, nullptr);
    Step();
    EXPECT_EQ(ctrl().GetPuzzlesList().size(), 3u);
}

TEST_F(WoodGameTest, TheBoardAndThePiecesArePlayedOnAfterARestart) {
    StartMode();
    Deal(kEmptyBoard, {kSquare, kBar3, kOne});
    DragToCell(0, {2, 2});
    DragToCell(2, {9, 9});
    const Lines board = BoardText(model());
    const auto bar = SlotCells(1);
    const int score = model().CurScore;
    // Four blocks and one block at 10 each, with no line completed: 50.
    ASSERT_EQ(score, 50);
    Halvane::Game::GameDataMgr::S()->Save();

    Restart();
    StartMode();
    EXPECT_EQ(BoardText(model()), board);
    EXPECT_EQ(model().CurScore, score);
    // The two used slots stay empty after loading; a new set is drawn only when no piece is left
    // at all.
    EXPECT_EQ(ctrl().GetPuzzlesList().size(), 1u);
    EXPECT_EQ(SlotCells(1), bar);
    EXPECT_NE(ctrl().m_WoodenBlockBase[2][2].get(), nullptr) << "the board's blocks are shown";
    EXPECT_EQ(ctrl().m_WoodenBlockBase[5][5].get(), nullptr);
}

}  // namespace
