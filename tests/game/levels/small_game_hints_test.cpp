// The hand hints of the small games that report their steps done, in the real scenes played through
// the small-game panel: each hint shows with its hand going where the step is done, doing what the
// hand shows ends it for good, and the next one pops in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/io/player_prefs.h"
#include "game/levels/small_game_mgr_base.h"
#include "game/levels/smallgames/hand_move.h"
#include "small_game_fixture.h"

using namespace Halvane::Game;

namespace {

enum class Gesture { Tap, Stroke };

struct HintedGame {
    const char* name;
    // The small game played after `passed` others after chat level `level` - 1.
    int level, passed;
    Gesture gesture;
    // Seconds from the start until the game takes the gesture.
    float readyAfter;
    std::vector<std::string> steps;
};

void PrintTo(const HintedGame& game, std::ostream* out) {
    *out << game.name;
}

const HintedGame kGames[] = {
    {"WaterSort", 3, 0, Gesture::Tap, 0, {"WaterSort_1", "WaterSort_2"}},
    {"PullThePin", 5, 0, Gesture::Tap, 0, {"PullThePin_1", "PullThePin_2"}},
    {"LinkLine", 2, 0, Gesture::Stroke, 0, {"LinkLine_1"}},
    // The pattern is shown first, from half a second after the start for a little over two more.
    {"UnlockGestures", 7, 1, Gesture::Stroke, 3.3f, {"UnlockGesture_1"}},
};

class SmallGameHintsTest : public testing_support::SmallGameTest,
                           public testing::WithParamInterface<HintedGame> {
  protected:
    static void Open(const HintedGame& game) {
        Record()->UserIsPassSmallGameList[std::to_string(game.level - 1)] = game.passed;
        SetLevel(game.level);
        OpenTop(UIID::SmallGamePanel);
        Step();
    }
    static HandMove* Hint(const std::string& name) {
        for (HandMove* hint : engine::GameObject::FindObjectsOfType<HandMove>(true)) {
            if (hint->GuideName == name) return hint;
        }
        return nullptr;
    }
    // The path's points on the screen.
    static std::vector<engine::Vector2> Path(const HandMove* hint) {
        std::vector<engine::Vector2> points;
        for (const engine::Ref<engine::Transform>& point : hint->m_HandMovePathList)
            points.push_back(ScreenPoint(SmallGameMgrBase::S()->CanvasCamera.get(), point->gameObject()));
        return points;
    }
    // Steps frames until the hand is at the path's last point, for at most `seconds`.
    static bool HandReachesTheEnd(const HandMove* hint, float seconds) {
        const engine::Vector3 end = hint->m_HandMovePathList.back()->position();
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            if ((hint->transform()->position() - end).magnitude() < 1e-3f) return true;
            Step();
        }
        return false;
    }
    // What the hand shows: a tap where it comes down, or a stroke along its path.
    static void Do(Gesture gesture, const std::vector<engine::Vector2>& path) {
        if (gesture == Gesture::Tap) {
            TapAt(path.back());
            return;
        }
        engine::Input::SimulateTouchDown(0, path.front());
        Step();
        for (size_t i = 1; i < path.size(); ++i) {
            for (int s = 1; s <= 8; ++s) {
                engine::Input::SimulateTouchMove(0, path[i - 1] + (path[i] - path[i - 1]) * (s / 8.0f));
                Step();
            }
        }
        engine::Input::SimulateTouchUp(0, path.back());
        Step();
    }
};

}  // namespace

TEST_P(SmallGameHintsTest, EachHintShowsUntilItsStepIsDoneAndTheNextPopsIn) {
    const HintedGame& game = GetParam();
    Open(game);
    ASSERT_TRUE(SmallGameMgrBase::S());
    StepSeconds(game.readyAfter);
    for (size_t i = 1; i < game.steps.size(); ++i) {
        ASSERT_TRUE(Hint(game.steps[i]));
        EXPECT_FALSE(Hint(game.steps[i])->gameObject()->activeInHierarchy()) << "waits for the step before";
    }
    for (size_t i = 0; i < game.steps.size(); ++i) {
        const std::string& name = game.steps[i];
        SCOPED_TRACE(name);
        const engine::Ref<HandMove> hint = Hint(name);
        ASSERT_TRUE(hint);
        ASSERT_TRUE(hint->gameObject()->activeInHierarchy());
        EXPECT_TRUE(hint->isLooping());
        if (i > 0) {
            StepSeconds(0.6f);
            EXPECT_NEAR(hint->transform()->localScale().x, 1, 1e-3) << "popped in";
        }
        EXPECT_TRUE(HandReachesTheEnd(hint.get(), 3));
        TapAt({5, 1300});
        EXPECT_TRUE(hint->isLooping()) << "a touch elsewhere leaves it";

        Do(game.gesture, Path(hint.get()));
        StepSeconds(1.1f);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("GuideAnimatioLevel" + name, -1), 0);
        // A last step may win the game, whose scene then goes.
        if (hint) {
            EXPECT_FALSE(hint->gameObject()->activeSelf());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(HintedGames, SmallGameHintsTest, testing::ValuesIn(kGames),
                         [](const testing::TestParamInfo<HintedGame>& info) { return info.param.name; });
