/*
 * Draws unlock strokes with simulated touches and checks the countdown, the showing of the
 * pattern, the win and the failure tip. The game opens with a countdown, then shows the pattern
 * under a mask, and takes part in play once the mask is gone, so most tests first wait through
 * that opening. A stroke is a press on a key, moves to further keys and a release, with at least a
 * frame for each. Most tests load the game through the small-game panel, and one loads the scene
 * alone to look at what happens after a win.
 */
#include "game/levels/smallgames/unlock_gesture_controller.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "game/levels/scene_name_struct.h"
#include "small_game_fixture.h"

using namespace Halvane::Game;
using testing_support::SmallGameTest;

namespace {

class UnlockGesturesTest : public SmallGameTest {
  protected:
    static UnlockGestureController* Game() {
        return engine::GameObject::FindObjectOfType<UnlockGestureController>();
    }
    // The shipped schedule plays the game after chat level 6, once the wipe before it is passed.
    static void Open() {
        SetLevel(7);
        Record()->UpdateUserPassSmallGameCount();
        OpenTop(UIID::SmallGamePanel);
    }
    // Its pattern is 6, 4, 2.
    static void LoadAndShowPattern() {
        Open();
        Step();
        ASSERT_TRUE(Game());
        ASSERT_EQ(Game()->m_CurrentUnlockPathList, (std::vector<int>{6, 4, 2}));
        // The countdown begins about 0.5 s after loading and takes 2 s, and the mask lifts within
        // another 0.6 s. At 3.3 s the game therefore accepts strokes.
        StepSeconds(0.6f + 2.7f);
        ASSERT_TRUE(Game()->m_IsStartGame);
    }
    static engine::Vector2 KeyPoint(int index) {
        // A key is found by name, as the child of its point that carries the same number, and its
        // place is turned into screen coordinates by the game's own canvas camera.
        engine::GameObject* key =
            Game()->allPointList[static_cast<size_t>(index)]->gameObject()->FindChild(std::to_string(index));
        return ScreenPoint(Game()->CanvasCamera.get(), key);
    }
    static void Press(int key) {
        engine::Input::SimulateTouchDown(0, KeyPoint(key));
        Step();
    }
    // Moves the finger in small steps to `key`, a frame for each.
    static void MoveTo(int from, int key) {
        // Eight frames carry the finger along a straight line, so the game sees it between the
        // keys as well. The last step has t = 1 and lands on the key itself.
        engine::Vector2 a = KeyPoint(from), b = KeyPoint(key);
        for (int s = 1; s <= 8; ++s) {
            float t = static_cast<float>(s) / 8;
            engine::Input::SimulateTouchMove(0, a + (b - a) * t);
            Step();
        }
    }
    static void Release(int key) {
        engine::Input::SimulateTouchUp(0, KeyPoint(key));
        Step();
    }
    static bool TipShown() { return Game()->failureTipsBtn->gameObject()->activeSelf(); }
};

TEST_F(UnlockGesturesTest, TheCountdownRunsWhileThePatternIsShownAndTheMaskLiftsAfterIt) {
    Open();
    Step();
    // At 0.52 s the countdown has just begun with 2. The checks that follow are a second apart: 1
    // at 1.52 s, and the text hidden at 2.52 s.
    StepSeconds(0.52f);
    ASSERT_TRUE(Game()->IsStarting());
    EXPECT_EQ(Game()->m_CountDownText->text, "2");
    StepSeconds(1.0f);
    EXPECT_EQ(Game()->m_CountDownText->text, "1");
    StepSeconds(1.0f);
    EXPECT_FALSE(Game()->m_CountDownText->gameObject()->activeSelf());
    EXPECT_EQ(Game()->allPointList[6]->color, engine::Color::red()) << "the pattern's first point";
    // The pattern's second point is still white here, so the points light up one after another.
    EXPECT_EQ(Game()->allPointList[4]->color, engine::Color::white());
    EXPECT_TRUE(Game()->maskObj->activeSelf());
    StepSeconds(0.6f);
    EXPECT_FALSE(Game()->maskObj->activeSelf());
    EXPECT_TRUE(Game()->m_IsStartGame);
}

TEST_F(UnlockGesturesTest, TheWholePatternWinsAtItsLastKeyWithoutARelease) {
    LoadAndShowPattern();
    Press(6);
    MoveTo(6, 4);
    EXPECT_EQ(analytics->Count("game_end"), 0u);
    // Two keys are reached but there are already two segments, since the newest one runs from the
    // last key to the finger.
    EXPECT_EQ(Game()->alreadyLineGoList.size(), 2u);
    MoveTo(4, 2);
    // The finger is still down on key 2, so reaching the last key is what ends the game.
    EXPECT_EQ(analytics->Count("game_end"), 1u);
    StepSeconds(1.5f);
    EXPECT_TRUE(IsOpen(UIID::SuccessPanel));
    EXPECT_EQ(analytics->Count("game_end"), 1u);
}

TEST_F(UnlockGesturesTest, AfterTheWinTheStrokeIsNoLongerJudgedAndNoNewStrokeStarts) {
    // Loaded on its own, so that nothing unloads it after the win.
    engine::SceneManager::LoadScene(std::string(EnumName(SceneNameStruct::UnlockGestures)),
                                    engine::LoadSceneMode::Additive);
    Step();
    ASSERT_TRUE(Game());
    // The test supplies the pattern itself and runs Init again to take it up, so its strokes do
    // not depend on what the scene chose when it loaded.
    Game()->m_TotalUnlockPathList = {{{6, 4, 2}}};
    Game()->Init();
    StepSeconds(0.6f + 2.7f);
    ASSERT_TRUE(Game()->m_IsStartGame);
    Press(6);
    MoveTo(6, 4);
    MoveTo(4, 2);
    ASSERT_TRUE(Game()->isSuccess());
    EXPECT_EQ(Game()->catchLineRender.size(), 3u) << "a segment per key, the last one open";
    for (const auto& line : Game()->catchLineRender)
        EXPECT_EQ(engine::LayerMask::LayerToName(line->gameObject()->layer), "Line");
    // Key 5 is not in the pattern and would count as a wrong key during play.
    MoveTo(2, 5);
    EXPECT_FALSE(TipShown()) << "a key after the win is no wrong key";
    Release(5);
    EXPECT_TRUE(Game()->catchLineRender.empty());
    // The release above removed the lines. A new press has to be refused even though the finger is
    // on a key of the pattern.
    Press(4);
    EXPECT_FALSE(Game()->isStartDrawLine);
    MoveTo(4, 0);
    EXPECT_FALSE(TipShown());
}

TEST_F(UnlockGesturesTest, AWrongSecondKeyFailsAtOnceAndAPressWithoutAnotherKeyDoesNothing) {
    LoadAndShowPattern();
    // The pattern starts with 6, so 4 is already the wrong first key. A stroke is judged only when
    // it reaches a second key, which is why this press and release pass without a tip.
    Press(4);
    Release(4);
    EXPECT_FALSE(TipShown()) << "releasing early is no failure";
    Press(4);
    EXPECT_TRUE(Game()->isStartDrawLine);
    MoveTo(4, 8);
    EXPECT_TRUE(TipShown());
    EXPECT_FALSE(Game()->isStartDrawLine);
    // A failure starts the countdown again from 2, and the pattern is shown again after it.
    EXPECT_EQ(Game()->m_CountDownText->text, "2");
    Release(8);

    Press(6);
    EXPECT_FALSE(Game()->isStartDrawLine) << "refused while the countdown runs";
    Release(6);
    StepSeconds(2.05f);
    EXPECT_FALSE(Game()->m_CountDownText->gameObject()->activeSelf());
    EXPECT_EQ(Game()->allPointList[6]->color, engine::Color::red()) << "the pattern is shown again";
    Press(6);
    EXPECT_TRUE(Game()->isStartDrawLine) << "accepted while the pattern is still shown";
    Release(6);
    // The 2.05 s and this second, with the single frames between them, take the time since the
    // failure past 3 s. The new press on key 6 did not keep the tip open.
    StepSeconds(1.0f);
    EXPECT_FALSE(TipShown()) << "hidden 3 s after the failure";
    EXPECT_EQ(analytics->Count("game_end"), 0u);
}

TEST_F(UnlockGesturesTest, TappingTheFailureTipReloadsTheGame) {
    LoadAndShowPattern();
    // Both keys belong to the pattern, but in the wrong order, and that is a failure too.
    Press(4);
    MoveTo(4, 6);
    Release(6);
    ASSERT_TRUE(TipShown());
    Game()->failureTipsBtn->Press();
    StepSeconds(0.2f);
    // The controller is looked up afresh, because the reload replaces the one whose button was
    // pressed.
    ASSERT_TRUE(Game());
    EXPECT_FALSE(Game()->m_IsStartGame) << "a fresh game";
    EXPECT_FALSE(TipShown());
    StepSeconds(3.0f);
    EXPECT_FALSE(Game()->m_CountDown);
}

}  // namespace
