/*
 * Plays the ball-sorting game through its bottle buttons and reads the outcome from the ball
 * stacks, the isFull flags and the logged events. The rules are tried on the scene loaded alone
 * with bottles made by the test, while the win runs through the small-game panel, which leads on
 * to the success panel. The helpers reach the bottles through the BallsMgr singleton, so a scene
 * has to be loaded before they are used. A move is two taps, the first lifting a ball and the
 * second choosing where it goes.
 */
#include "game/levels/smallgames/sorting_start.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "game/levels/scene_name_struct.h"
#include "game/levels/smallgames/balls_mgr.h"
#include "level_road_fixture.h"

using namespace Halvane::Game;
using testing_support::LevelRoadTest;
using B = BallType;

namespace {

class SortingBallTest : public LevelRoadTest {
  protected:
    static SortingStart* Start() { return engine::GameObject::FindObjectOfType<SortingStart>(); }
    static Bottle* BottleAt(int i) { return BallsMgr::S()->bottles[static_cast<size_t>(i)].get(); }
    // The scene on its own with these bottles.
    static void LoadWith(std::vector<BottleData> bottles) {
        engine::SceneManager::LoadScene(std::string(EnumName(SceneNameStruct::SortingBall)),
                                        engine::LoadSceneMode::Additive);
        Step();
        ASSERT_TRUE(Start());
        // The scene's own bottles have to go before Init builds the new ones, or indices into the
        // manager's list would not match the test's data. The frame after the loop lets the
        // removal take effect first.
        for (const engine::Ref<Bottle>& b : BallsMgr::S()->bottles)
            engine::Object::Destroy(b->gameObject());
        Step();
        Start()->bottleDatas = std::move(bottles);
        Start()->Init();
        Step();
    }
    // The shipped schedule plays the game third after chat level 10.
    static void LoadThroughThePanel() {
        Record()->UserIsPassSmallGameList["10"] = 2;
        SetLevel(11);
        OpenTop(UIID::SmallGamePanel);
        Step();
        ASSERT_TRUE(Start());
        StepSeconds(0.6f);
    }
    static void Tap(int bottle) {
        BottleAt(bottle)->button->Press();
        Step();
    }
    // The 0.6 s lets the ball arrive before the next tap or check.
    static void Move(int from, int to) {
        Tap(from);
        Tap(to);
        StepSeconds(0.6f);
    }
    // The result lists the balls from the bottom up, so the last entry is the one a tap would
    // lift.
    static std::vector<B> Contents(int bottle) {
        std::vector<B> types;
        for (const engine::Ref<LittleBalls>& b : BottleAt(bottle)->ballsStack)
            types.push_back(b->ballType);
        return types;
    }
};

TEST_F(SortingBallTest, BallsStackFromTheBottomAndOnlyRedAndBlueAreReskinned) {
    // The Empty entry between red and blue takes no place: blue becomes the second ball, not the
    // third.
    LoadWith({{{B::Red, B::Empty, B::Blue}}, {{B::Green, B::Yellow}}});
    ASSERT_EQ(Contents(0), (std::vector<B>{B::Red, B::Blue}));
    LittleBalls* red = BottleAt(0)->ballsStack[0].get();
    LittleBalls* blue = BottleAt(0)->ballsStack[1].get();
    // A ball's centre lies 10 above the bottle's origin plus 64 for each ball below it plus half a
    // ball, 32. That gives 42 for the first ball and 106 for the second.
    EXPECT_EQ(red->rect->anchoredPosition(), (engine::Vector2{0, 10 + 32}));
    EXPECT_EQ(blue->rect->anchoredPosition(), (engine::Vector2{0, 10 + 64 + 32}));
    EXPECT_EQ(red->GetComponent<engine::Image>()->sprite, red->sprites[1]);
    EXPECT_EQ(blue->GetComponent<engine::Image>()->sprite, blue->sprites[0]);
    for (const engine::Ref<LittleBalls>& other : BottleAt(1)->ballsStack) {
        EXPECT_EQ(other->GetComponent<engine::Image>()->sprite->name(), "BallPlain");
    }
}

TEST_F(SortingBallTest, AFullBottleRefusesTheBallWhichStaysLiftedAndAClosedOneCannotBeOpened) {
    // Bottle 0 has room for one more red, bottle 1 holds four balls and so has no room although it
    // is not sorted, and bottle 2 is empty.
    LoadWith({{{B::Red, B::Red, B::Red}}, {{B::Blue, B::Blue, B::Blue, B::Red}}, {{}}});
    Tap(0);
    ASSERT_TRUE(BallsMgr::S()->SelectedBall);
    Tap(1);
    EXPECT_TRUE(BallsMgr::S()->SelectedBall) << "no room: still lifted";
    EXPECT_EQ(Contents(1).size(), 4u);
    Tap(0);  // back where it came from
    StepSeconds(0.6f);
    EXPECT_FALSE(BallsMgr::S()->SelectedBall);
    EXPECT_FALSE(BottleAt(0)->isFull) << "three reds are not sorted";
    // The red on top of bottle 1 is the fourth in bottle 0, which closes it. Bottle 1 keeps three
    // blues and stays open, so isFull needs four balls of one colour.
    Move(1, 0);
    EXPECT_TRUE(BottleAt(0)->isFull);
    EXPECT_FALSE(BottleAt(1)->isFull);
    const float y = BottleAt(0)->transform()->position().y;
    StepSeconds(0.9f);
    EXPECT_LT(BottleAt(0)->transform()->position().y, y) << "a closed bottle sinks";
    Tap(0);
    EXPECT_FALSE(BallsMgr::S()->SelectedBall) << "closed for good";
    Tap(2);
    EXPECT_FALSE(BallsMgr::S()->SelectedBall) << "nothing to lift in an empty bottle";
}

TEST_F(SortingBallTest, TheGameIsWonWhenEveryBottleIsClosedOrEmpty) {
    LoadThroughThePanel();
    // Bottle 2 collects the upper pair of bottle 0 and the lower pair of bottle 1. The upper pair
    // of bottle 1 has to move to bottle 3 first, because only the top ball can be lifted.
    Move(0, 2);
    Move(0, 2);
    Move(1, 3);
    Move(1, 3);
    Move(1, 2);
    EXPECT_EQ(analytics->Count("game_end"), 0u);
    Move(1, 2);
    EXPECT_TRUE(BottleAt(2)->isFull);
    EXPECT_EQ(analytics->Count("game_end"), 0u) << "red is still open";
    // The last two reds complete bottle 3 and leave bottles 0 and 1 empty, so each bottle is now
    // closed or empty.
    Move(0, 3);
    Move(0, 3);
    EXPECT_EQ(analytics->Count("game_end"), 1u);
    // The win is logged at once, but the success panel is checked only after a further wait, which
    // also shows that the win is not logged a second time.
    StepSeconds(1.5f);
    EXPECT_TRUE(IsOpen(UIID::SuccessPanel));
    EXPECT_EQ(analytics->Count("game_end"), 1u);
}

}  // namespace
