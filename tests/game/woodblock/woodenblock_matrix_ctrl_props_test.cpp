/*
 * Tests the three props, bomb, rotator and clearer, by playing them on the running board. A test
 * deals a known board and pieces, arms a prop through the controller, drives it with simulated
 * touches or direct calls, and compares the cells, the journal of events and saves, and the views.
 * State changes asked for through the controller take effect at the next Step, which is why steps
 * stand between arming, using and checking.
 */
#include <nlohmann/json.hpp>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "framework/core/events/event_system.h"
#include "framework/resources/saves/serialize_helper.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/record/game_data_handler.h"
#include "game/woodblock/woodblock_drag.h"
#include "game/woodblock/woodenblock_matrix_ctrl.h"
#include "wood_game_fixture.h"

using namespace woodblock_testing;

namespace {

using Lines = std::vector<std::string>;
// An L has no rotational symmetry, so each number of quarter turns gives a different shape and a
// missing or extra turn shows up.
const std::vector<std::string> kEll = {"00000", "00100", "00100", "00110", "00000"};

class PropsTest : public WoodGameTest {
  protected:
    engine::Vector3 Board() { return ctrl().transform()->position(); }
    // A point on the board that is nearest to the grid corner (cx, cy).
    engine::Vector3 NearCorner(int cx, int cy) {
        // Both offsets are under half a cell, so rounding gives the corner back: for (2, 2) the
        // point is (2.3, 1.6). Cutting off the fraction would give (2, 1) instead.
        return Board() + engine::Vector3(static_cast<float>(cx) + 0.3f, static_cast<float>(cy) - 0.4f, 0);
    }
    WoodenBlockBomb* ArmBomb() {
        ctrl().ChangeBoomAndPuzzle(true);
        Step();
        // Null when no bomb was put in its home place, so callers assert on the result before
        // using it.
        return ctrl().m_BombInHome.get();
    }
    // Brightness of the block view on a cell.
    float Brightness(int x, int y) {
        // The cell must hold a block, since the view reference is followed unchecked.
        return ctrl().m_WoodenBlockBase[x][y]->m_Material[0]->GetFloat(WoodenBlockBase::kBrightness);
    }
};

TEST_F(PropsTest, TheBombSnapsToTheNearestGridCornerAndTakesOnlyCornersTwoToEight) {
    StartMode();
    Deal(kEmptyBoard, {kOne, {}, {}});
    ASSERT_NE(ArmBomb(), nullptr);
    EXPECT_EQ(State(), "Bomb");
    EXPECT_FALSE(ctrl().WoodenBlockPuzzleCurLst()[0]->gameObject()->activeSelf()) << "the pieces give way";
    struct Case {
        int cx, cy;
        bool taken;
    };
    // The blast square covers cells c - 2 to c + 1 on each axis. Corner 2 gives 0 to 3 and corner
    // 8 gives 6 to 9, both inside the board; corner 1 would start at -1 and corner 9 would end at
    // 10.
    for (const Case c :
         {Case{1, 1, false}, Case{2, 2, true}, Case{8, 8, true}, Case{9, 5, false}, Case{5, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.cx) + ", " + std::to_string(c.cy));
        EXPECT_EQ(ctrl().IsBombCanGetDown(NearCorner(c.cx, c.cy)), c.taken);
        // The marker is hidden over a refused corner, yet its position still follows the snapped
        // corner, one unit in front of the board.
        EXPECT_EQ(ctrl().m_BoomFx->gameObject()->activeSelf(), c.taken);
        EXPECT_EQ(ctrl().m_BoomFx->position(),
                  Board() + engine::Vector3(static_cast<float>(c.cx), static_cast<float>(c.cy), -1));
    }
    // Over corner (2, 2) the square is cells 0..3 on both axes.
    std::vector<std::string> board = kEmptyBoard;
    // Rows are written from the top down, so index r is height 9 - r.
    board[9] = "####......";  // y 0
    board[5] = "....#.....";  // (4, 4) lies outside
    board[6] = "#..#......";  // y 3
    Deal(board, {kOne, {}, {}});
    ctrl().ChangeBoomAndPuzzle(true);
    Step();
    // Only cells that held a block are returned: four from the bottom row and two from y 3, not
    // all sixteen of the square.
    const auto cleared = ctrl().PutDownBomb(NearCorner(2, 2));
    EXPECT_EQ(Cells(cleared),
              (std::vector<std::pair<int, int>>{{0, 0}, {0, 3}, {1, 0}, {2, 0}, {3, 0}, {3, 3}}));
}

TEST_F(PropsTest, ADroppedBombClearsItsSquareWithoutScoringAndTheGameGoesOn) {
    StartMode();
    std::vector<std::string> board = kEmptyBoard;
    board[5] = "..##......";  // y 4
    board[6] = "...#..#...";  // y 3: (6, 3) lies outside the square of corner (4, 4)
    board[7] = "..#.......";  // y 2
    board[4] = ".....#....";  // y 5
    Deal(board, {kOne, kBar3, {}});
    // A score other than zero shows both a wrongly added bonus and a wrong reset.
    model().CurScore = 40;
    WoodenBlockBomb* bomb = ArmBomb();
    ASSERT_NE(bomb, nullptr);
    journal.lines.clear();
    // Hold the bomb over corner (4, 4): the five blocks of its square light up.
    const engine::Vector3 from = engine::Camera::main()->WorldToScreenPoint(bomb->transform()->position());
    // Gives the screen point where the finger must be for the dragged bomb to hang over the
    // corner, which need not be the corner's own projection.
    const engine::Vector3 to = woodblock_drag::FingerPointFor(Board() + engine::Vector3(4, 4, 0));
    engine::Input::SimulateTouchDown(0, from);
    Step();
    for (int i = 1; i <= 4; ++i) {
        engine::Input::SimulateTouchMove(0, to);
        Step();
    }
    // 1.8 is the lit brightness and 1.2 the normal one; (6, 3) is one column outside the square of
    // cells 2 to 5.
    EXPECT_EQ(Brightness(2, 4), 1.8f);
    EXPECT_EQ(Brightness(5, 5), 1.8f);
    EXPECT_EQ(Brightness(6, 3), 1.2f);
    engine::Input::SimulateTouchUp(0, to);
    Step();
    // The 52 event names the prop that was used: 0 for the bomb, and in the tests below 1 for the
    // rotator and 2 for the clearer.
    EXPECT_EQ(journal.Of("52"), Lines{"52 [0]"});
    EXPECT_EQ(journal.Of("41"), Lines{});
    EXPECT_EQ(BoardText(model())[6], "......#...");
    EXPECT_EQ(BoardText(model())[4], "..........");
    EXPECT_EQ(model().CurScore, 40);
    EXPECT_TRUE(ctrl().m_WoodenBlockBase[2][2]->isDestroyed) << "the blasted blocks fly off at once";
    EXPECT_EQ(journal.Of("save"), Lines{"save slots 2"});
    Step();
    EXPECT_EQ(State(), "Game");
    EXPECT_TRUE(ctrl().WoodenBlockPuzzleCurLst()[0]->gameObject()->activeSelf());
    EXPECT_EQ(ctrl().m_BombInHome.get(), nullptr);
    // The explosion is shown once, not left over the board.
    EXPECT_TRUE(ctrl().m_BoomExplodeFx->gameObject()->activeSelf());
    // Shown for about half a second: still on after 0.4 s, gone after 0.6 s.
    StepSeconds(0.4f);
    EXPECT_TRUE(ctrl().m_BoomExplodeFx->gameObject()->activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(ctrl().m_BoomExplodeFx->gameObject()->activeSelf());
}

TEST_F(PropsTest, ABombLetGoOffTheBoardGoesHomeAndCancellingBringsThePiecesBack) {
    StartMode();
    Deal(kEmptyBoard, {kOne, {}, {}});
    WoodenBlockBomb* bomb = ArmBomb();
    const engine::Vector3 from = engine::Camera::main()->WorldToScreenPoint(bomb->transform()->position());
    engine::Input::SimulateTouchDown(0, from);
    Step();
    engine::Input::SimulateTouchMove(0, {from.x + 200, from.y});
    Step();
    engine::Input::SimulateTouchUp(0, {from.x + 200, from.y});
    Step();
    StepSeconds(0.5f);
    // Home is the bomb's parent, so a zero local position means it is back in place. It stays
    // armed there and can be taken up again.
    EXPECT_EQ(bomb->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_EQ(State(), "Bomb");
    ctrl().ChangeBoomAndPuzzle(false);
    Step();
    EXPECT_EQ(State(), "Game");
    EXPECT_FALSE(bomb->gameObject()->activeSelf());
    EXPECT_TRUE(ctrl().WoodenBlockPuzzleCurLst()[0]->gameObject()->activeSelf());
}

TEST_F(PropsTest, TheRotatorTurnsTappedPiecesAndADropReturnsTheOthersToTheirDrawnOrientation) {
    StartMode();
    Deal(kEmptyBoard, {kBar3, kEll, kOne});
    // Taken before any turn, as the reference for the reset at the end.
    const auto drawnEll = SlotCells(1);
    ctrl().UsePopRotater();
    TapSlot(0);
    TapSlot(1);
    TapSlot(1);
    WoodenBlockPuzzleData turned = Piece(kEll);
    turned.RotateCounterClockwise();
    turned.RotateCounterClockwise();
    EXPECT_EQ(SlotCells(1), Cells(turned));
    // The bar turns about its middle cell (2, 2), so it keeps its centre and now reaches from y 1
    // to 3.
    EXPECT_EQ(SlotCells(0), (std::vector<std::pair<int, int>>{{2, 1}, {2, 2}, {2, 3}})) << "the bar stands";
    journal.lines.clear();
    DragToCell(0, {5, 5});
    EXPECT_EQ(journal.Of("52"), Lines{"52 [1]"});
    // Row index 3 is y 6, the upper end of the standing bar around (5, 5); a lying bar would leave
    // that row empty.
    EXPECT_EQ(BoardText(model())[3], ".....#....") << "dropped standing";
    ctrl().ResetCurPuzzleRotate();  // what the rotator button does once its prop was used
    EXPECT_EQ(SlotCells(1), drawnEll);
    EXPECT_EQ(ctrl().WoodenBlockPuzzleCurLst()[1]->BlockPopState(), 0);
}

TEST_F(PropsTest, TheClearerDealsANewSetAndTheRecordIsWrittenAfterThePropIsTakenOff) {
    StartMode();
    Deal(kEmptyBoard, {kBar3, kEll, {}});
    record().clearerCount = 2;
    // The views are remembered now because the slots are about to be refilled, while the old views
    // live on as they fly away.
    std::vector<WoodenBlockBase*> oldViews;
    for (const auto& view : ctrl().WoodenBlockPuzzleCurLst()[0]->WoodenBlockBases())
        oldViews.push_back(view.get());
    // The HUD's clearer button takes one off when the board reports the prop used.
    journal.lines.clear();
    ctrl().UsePopCleaner();
    // The use is reported before the save, so a listener that lowers the count has done so by the
    // time the record is written.
    EXPECT_EQ(journal.lines, (Lines{"52 [2]", "save slots 3"}));
    EXPECT_EQ(ctrl().GetPuzzlesList().size(), 3u);
    EXPECT_TRUE(oldViews[0]->isDestroyed) << "the old pieces fly off";
    // Reads the file itself and not the live record, because the file is what a restart would
    // load.
    auto saved = Velorn::SerializeHelper::DeserializeJson<nlohmann::json>(
        Halvane::Game::GameDataHandler::s_path(), true);
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["playerInfoData"]["clearerCount"], 1) << "a restart cannot give the prop back";
    ASSERT_TRUE(model().Puzzles()[2]) << "the new set is in the slots before the file is written";
}

}  // namespace
