/*
 * Drives the app-ordering game through its panel: the order is shown during a countdown, the icons
 * fly into the bottom cells, and finger drags then put them into the top cells. The helpers look
 * the manager up in the scene on each access, so they need Load first, and dragging needs
 * LoadAndPlay, which waits out the countdown. An icon's cell is its parent object, so moving an
 * icon between cells means changing its parent. The last test covers the plain Drag component on
 * the same canvas.
 */
#include "game/levels/smallgames/app_correct_order_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/game_object.h"
#include "game/levels/smallgames/drag.h"
#include "game/shell/ui/game_ui_nodes.h"
#include "small_game_fixture.h"

using namespace Halvane::Game;
using testing_support::SmallGameTest;

namespace {

class AppOrderTest : public SmallGameTest {
  protected:
    static AppCorrectOrderManager* Game() {
        return engine::GameObject::FindObjectOfType<AppCorrectOrderManager>();
    }
    // The shipped schedule plays the game first after chat level 7.
    static void Load() {
        SetLevel(8);
        OpenTop(UIID::SmallGamePanel);
        Step();
        ASSERT_TRUE(Game());
    }
    static void LoadAndPlay() {
        Load();
        // Half a second, the countdown and the flight: the first test finds the mask still up at
        // 4.4 s and gone at 4.6 s, the time waited here.
        StepSeconds(0.5f + 4.1f);
        ASSERT_FALSE(Game()->m_MaskImg->activeSelf());
    }
    // Projects through the game's own canvas camera; the qualified call is needed because this
    // overload hides the base one.
    static engine::Vector2 ScreenPoint(engine::GameObject* go) {
        return SmallGameTest::ScreenPoint(Game()->CanvasCamera.get(), go);
    }
    static engine::GameObject* Top(int i) { return Game()->TopGrid[static_cast<size_t>(i)].get(); }
    static engine::GameObject* Bottom(int i) { return Game()->BottomGrid[static_cast<size_t>(i)].get(); }
    static engine::GameObject* Icon(int i) { return Game()->imgList[static_cast<size_t>(i)]->gameObject(); }
    static engine::GameObject* CellOf(int icon) { return Icon(icon)->parent(); }
    static void DragIcon(int icon, engine::Vector2 to) { DragFinger(ScreenPoint(Icon(icon)), to); }
};

TEST_F(AppOrderTest, TheOrderShowsThroughTheCountdownThenTheIconsFlyShuffledIntoTheBottomRow) {
    Load();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Game()->gridChildName[static_cast<size_t>(i)],
                  Game()->imgList[static_cast<size_t>(i)]->sprite->name());
    const engine::Vector3 firstSeen = Icon(0)->transform()->position();
    // The icon gets its bottom cell as parent before it moves, so during the countdown the parent
    // does not tell where the icon is seen.
    EXPECT_NE(CellOf(0), Top(0)) << "already under a bottom cell";
    EXPECT_EQ(Icon(0)->transform()->position(), firstSeen) << "but still where the order shows it";
    StepSeconds(0.5f);
    EXPECT_EQ(Game()->m_CountDownText->text, "3");
    StepSeconds(1.0f);
    EXPECT_EQ(Game()->m_CountDownText->text, "2");
    StepSeconds(1.0f);
    EXPECT_EQ(Game()->m_CountDownText->text, "1");
    StepSeconds(1.0f);
    EXPECT_EQ(Game()->m_CountDownText->text, "0");
    EXPECT_FALSE(Game()->m_CountDownText->gameObject()->activeSelf());
    StepSeconds(0.9f);
    EXPECT_TRUE(Game()->m_MaskImg->activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(Game()->m_MaskImg->activeSelf());
    std::set<engine::GameObject*> cells;
    for (int i = 0; i < 3; ++i) {
        cells.insert(CellOf(i));
        EXPECT_EQ(Icon(i)->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
    }
    // Three distinct cells in the set prove that no two icons share one; which icon got which cell
    // is left open because the order is shuffled.
    EXPECT_EQ(cells, (std::set<engine::GameObject*>{Bottom(0), Bottom(1), Bottom(2)}));
}

TEST_F(AppOrderTest, DropsOutsideOrOnAnOccupiedCellGoBackAndTheRightOrderWinsOnItsLastDrop) {
    LoadAndPlay();
    engine::GameObject* start = CellOf(1);
    DragIcon(1, {375, 1250});
    EXPECT_EQ(CellOf(1), start) << "outside every cell";
    EXPECT_EQ(Icon(1)->transform()->localPosition(), (engine::Vector3{0, 0, 0}));

    DragIcon(1, ScreenPoint(Top(0)));  // the wrong place: no failure
    EXPECT_EQ(CellOf(1), Top(0));
    DragIcon(0, ScreenPoint(Top(0)));
    EXPECT_NE(CellOf(0), Top(0)) << "that cell is taken";
    // Moving icon 1 on frees the first cell for icon 0. The first two places are then right but
    // the third is empty, so no end is reported yet.
    DragIcon(1, ScreenPoint(Top(1)));
    DragIcon(0, ScreenPoint(Top(0)));
    EXPECT_EQ(analytics->Count("game_end"), 0u);
    DragIcon(2, ScreenPoint(Top(2)));
    EXPECT_EQ(analytics->Count("game_end"), 1u);
    StepSeconds(1.5f);
    EXPECT_TRUE(IsOpen(UIID::SuccessPanel));
    EXPECT_EQ(analytics->Count("game_end"), 1u);
}

TEST_F(AppOrderTest, TheOrderIsReadFromSpriteNamesSoIconsShowingTheSameSpriteAreInterchangeable) {
    LoadAndPlay();
    Game()->imgList[1]->sprite = Game()->imgList[0]->sprite;
    // Both the sprite and the recorded name change, so icons 0 and 1 carry one name and may stand
    // swapped.
    Game()->gridChildName[1] = Game()->gridChildName[0];
    Icon(1)->transform()->SetParent(Top(0)->transform());
    Icon(0)->transform()->SetParent(Top(1)->transform());
    EXPECT_FALSE(Game()->IsSuccess()) << "a cell still empty";
    Icon(2)->transform()->SetParent(Top(2)->transform());
    EXPECT_TRUE(Game()->IsSuccess());
}

}  // namespace

namespace {

TEST_F(AppOrderTest, APlainDragTakesTheGridsPlaceOrGoesBackToWhereItBegan) {
    LoadAndPlay();
    engine::GameObject* canvas = engine::GameObject::Find(DragAPPIcon::kCanvasName);
    engine::GameObject* target =
        Halvane::Game::GameUI::Node("Target", canvas, {160, 160}, {0, -520})->gameObject();
    target->AddComponent<engine::Image>();
    target->tag = Drag::kGridTag;
    engine::GameObject* piece =
        Halvane::Game::GameUI::Node("Piece", canvas, {100, 100}, {250, 420})->gameObject();
    piece->AddComponent<engine::Image>();
    piece->AddComponent<Drag>();
    Step();
    auto* rect = engine::AsRectTransform(piece);
    DragFinger(ScreenPoint(piece), {50, 1300});
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{250, 420})) << "nothing under it: back";
    // Released 30 and 20 off the centre, the piece still has to take the grid's exact anchored
    // position.
    DragFinger(ScreenPoint(piece), ScreenPoint(target) + engine::Vector2{30, 20});
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{0, -520})) << "on the grid: its place";
    EXPECT_TRUE(piece->GetComponent<engine::Image>()->raycastTarget);
}

}  // namespace
