/*
 * Plays the small game in which a clock has to be tapped a random number of times. Each tap
 * travels from the `Clock` to the manager as an event; the manager counts down and ends the game
 * at zero, while the clock jumps elsewhere in its area and shows a short effect. A hand hint
 * depends on a stored preference that outlives the scene, so the hint tests delete that key before
 * loading.
 */
#include "game/levels/smallgames/close_clock_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/io/player_prefs.h"
#include "framework/core/events/event_system.h"
#include "game/levels/scene_name_struct.h"
#include "game/levels/smallgames/clock.h"
#include "game/shell/ids/event_id.h"
#include "small_game_fixture.h"

using namespace Halvane::Game;
using testing_support::SmallGameTest;

namespace {

const std::string kScene(EnumName(SceneNameStruct::CloseClock));

class CloseClockTest : public SmallGameTest {
  protected:
    static CloseClockManager* Game() { return engine::GameObject::FindObjectOfType<CloseClockManager>(); }
    static Clock* TheClock() { return engine::GameObject::FindObjectOfType<Clock>(); }
    // The shipped schedule plays the game second after chat level 5.
    static void Load() {
        // Marks the first game after level 5 as passed, so the panel at level 6 opens this one.
        Record()->UserIsPassSmallGameList["5"] = 1;
        SetLevel(6);
        OpenTop(UIID::SmallGamePanel);
        Step();
        ASSERT_TRUE(Game());
        StepSeconds(0.6f);
    }
    // Has to be asked again before each tap, because the clock has moved since the last.
    static engine::Vector2 ClockPoint() {
        return ScreenPoint(Game()->CanvasCamera.get(), TheClock()->gameObject());
    }
    static bool HandShown() { return TheClock()->HandMoveSkeletonImg->activeSelf(); }
};

TEST_F(CloseClockTest, FourFiveOrSixTapsAreNeededNeverSeven) {
    std::set<int> seen;
    for (int seed = 0; seed < 40; ++seed) {
        // Forty fixed seeds make the set of counts the same on each run.
        engine::Random::InitState(seed);
        engine::SceneManager::LoadScene(kScene, engine::LoadSceneMode::Additive);
        Step();
        ASSERT_TRUE(Game());
        seen.insert(Game()->NeedClickCount);
        EXPECT_EQ(Game()->m_RemainCountText->text, std::to_string(Game()->NeedClickCount));
        // The old scene must be gone before the next load, or `Game()` could find the previous
        // manager.
        engine::SceneManager::UnloadSceneAsync(kScene);
        Step();
    }
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));
}

TEST_F(CloseClockTest, EachTapCountsDownMovesTheClockWithinItsAreaAndTheLastWins) {
    Load();
    const int needed = Game()->NeedClickCount;
    // The two corner marks bound the clock's anchored position, edges included.
    const engine::Vector2 low = TheClock()->leftBottomImg->anchoredPosition(),
                          high = TheClock()->rightTopImg->anchoredPosition();
    TapAt({20, 20});
    EXPECT_EQ(Game()->currentClickCount, 0) << "a miss does nothing";
    for (int tap = 1; tap <= needed; ++tap) {
        SCOPED_TRACE(tap);
        TapAt(ClockPoint());
        // The last tap ends the game, so the checks on a moved clock and a running count no longer
        // apply.
        if (tap == needed) break;
        EXPECT_EQ(Game()->m_RemainCountText->text, std::to_string(needed - tap));
        engine::Vector2 at = TheClock()->selfRT->anchoredPosition();
        EXPECT_GE(at.x, low.x);
        EXPECT_LE(at.x, high.x);
        EXPECT_GE(at.y, low.y);
        EXPECT_LE(at.y, high.y);
        EXPECT_EQ(TheClock()->ClockFXParent->transform()->childCount(), 2) << "the template and one effect";
        StepSeconds(0.5f);
        EXPECT_EQ(TheClock()->ClockFXParent->transform()->childCount(), 1) << "the effect went";
        EXPECT_EQ(analytics->Count("game_end"), 0u);
    }
    EXPECT_EQ(analytics->Count("game_end"), 1u);
    StepSeconds(1.5f);
    EXPECT_TRUE(IsOpen(UIID::SuccessPanel));
    EXPECT_EQ(Game(), nullptr);
    // The manager's listener went with it: a late report reaches nothing.
    Velorn::EventSystem::S()->Send(EventID::OnClickClock);
    EXPECT_EQ(analytics->Count("game_end"), 1u);
}

TEST_F(CloseClockTest, TheHandHintStaysAwayForGoodAfterTheFirstTapEver) {
    engine::PlayerPrefs::DeleteKey(Clock::kClickedKey);
    Load();
    EXPECT_TRUE(HandShown());
    TapAt(ClockPoint());
    EXPECT_FALSE(HandShown());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Clock::kClickedKey, -1), 0);
    StepSeconds(2.5f);
    EXPECT_FALSE(HandShown());

    // The restart replaces the scene and its count, but the stored key stays, so the new clock
    // starts without the hint.
    Velorn::EventSystem::S()->Send(EventID::RestartSmallGame);
    StepSeconds(0.2f);
    ASSERT_TRUE(Game());
    EXPECT_EQ(Game()->currentClickCount, 0) << "a fresh game";
    EXPECT_FALSE(HandShown());
    TheClock()->RandomPos();
    // Longer than the two seconds after which a move would bring the hint back.
    StepSeconds(2.5f);
    EXPECT_FALSE(HandShown());
}

TEST_F(CloseClockTest, WithoutATapEverMovingTheClockBringsTheHintBackTwoSecondsLater) {
    engine::PlayerPrefs::DeleteKey(Clock::kClickedKey);
    Load();
    // Hidden by hand, not by a tap, so the key stays unwritten and the hint may return.
    TheClock()->HandMoveSkeletonImg->SetActive(false);
    TheClock()->RandomPos();
    StepSeconds(1.9f);
    EXPECT_FALSE(HandShown());
    // By the next check 3.8 seconds have passed since the first move but 1.9 since this one; the
    // final 0.2 brings that to 2.1, past the two-second wait.
    TheClock()->RandomPos();
    StepSeconds(1.9f);
    EXPECT_FALSE(HandShown()) << "moving again restarts the wait";
    StepSeconds(0.2f);
    EXPECT_TRUE(HandShown());
}

}  // namespace
