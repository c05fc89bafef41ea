/*
 * Plays the game of throwing knives into a turning ball. A knife that lands clear of the others
 * sticks and lowers the count; one that meets a stuck knife fails the attempt, and the board is
 * made again after a pause. The tests predict from the ball's speed where the stuck knives will
 * stand during a throw, and tap only when the outcome is certain. Further tests check how the
 * obstacles are spread round the ball and that the count of knives stays uncovered while it turns.
 */
#include "game/levels/smallgames/cutting/fly_cutters_mgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/io/application.h"
#include "game/levels/scene_name_struct.h"
#include "game/levels/small_game_panel.h"
#include "level_road_fixture.h"
#include "support/screen_rect.h"

using namespace Halvane::Game;
using testing_support::LevelRoadTest;

namespace {

const char* kSchedule = R"({"dataList": [], "SceneSmallGameDataList": [
    {"LoadLevelNumber": 1, "SmallGameDataList": [{"gameName": "SmallGameName_FlyCutters", "SceneName": 6, "isShowAgainBtn": true, "LoadGameObjIndex": 0}]},
    {"LoadLevelNumber": 2, "SmallGameDataList": [{"gameName": "SmallGameName_FlyCutters", "SceneName": 6, "isShowAgainBtn": true, "LoadGameObjIndex": 1}]}]})";

// Seconds a throw takes, and how near the bottom (in degrees) a stuck knife meets a thrown one.
constexpr float kFlight = 0.2f;
// Used with a margin on both sides: a throw counts as clear from 9 degrees (1.5 times this) and as
// a sure hit below 3 (half of it). Nothing is thrown on purpose in between, where the result is
// uncertain.
constexpr float kReach = 6;

class FlyCuttersTest : public LevelRoadTest {
  protected:
    void SetUp() override {
        LevelRoadTest::SetUp();
        UseSchedule(kSchedule);
    }
    static FlyCuttersMgr* Game() { return engine::GameObject::FindObjectOfType<FlyCuttersMgr>(); }
    // Collected anew at each call, since thrown knives join the ball and a new board frees the old
    // ones.
    static std::vector<Cutter*> Stuck() {
        std::vector<Cutter*> stuck;
        engine::Transform* ball = Game()->m_Ball.get();
        for (int i = 0; i < ball->childCount(); ++i) {
            if (auto* cutter = ball->GetChild(i)->gameObject()->GetComponent<Cutter>())
                stuck.push_back(cutter);
        }
        return stuck;
    }
    // A stuck knife's turn from the bottom, in (-180, 180].
    static float Turn(const Cutter* cutter) {
        // fmod keeps the sign, so both ends need correcting: 350 becomes -10, -190 becomes 170,
        // and exactly -180 becomes 180.
        float z = std::fmod(cutter->transform()->eulerAngles().z, 360.0f);
        if (z > 180) z -= 360;
        if (z <= -180) z += 360;
        return z;
    }
    // Where a knife will stand when a throw made now has flown `part` of its way.
    static float TurnAt(const Cutter* cutter, float part) {
        // The ball turns angularSpeed * 10 degrees a second. With a speed of 10, a flight of 0.2 s
        // turns it by 20 degrees, so a knife at -20 is at the bottom on landing. The sum is not
        // wrapped again, as the callers only ask how near it is to 0.
        return Turn(cutter) + static_cast<float>(Game()->angularSpeed) * 10 * kFlight * part;
    }
    static float TurnAtLanding(const Cutter* cutter) { return TurnAt(cutter, 1); }
    static void Tap() {
        engine::Vector2 middle{static_cast<float>(engine::Screen::width()) / 2,
                               static_cast<float>(engine::Screen::height()) / 3};
        engine::Input::SimulateTouchDown(0, middle);
        Step();
        engine::Input::SimulateTouchUp(0, middle);
    }
    // Waits (as a person watching the ball) until `wanted` holds, at most five seconds.
    template <class Wanted>
    static bool WaitFor(Wanted wanted) {
        // 300 frames are five seconds at 60 frames a second. The condition is tested before the
        // step, so on success no frame has passed since it held and the caller can tap at once.
        for (int frame = 0; frame < 300; ++frame) {
            if (wanted()) return true;
            Step();
        }
        return false;
    }
    // No stuck knife is near the bottom over the last part of a throw made now, where the thrown
    // knife reaches the ball.
    static bool Clear() {
        for (const Cutter* cutter : Stuck()) {
            // Several points of the flight are tested because a knife may be away from the bottom
            // at landing and still pass through it shortly before.
            for (float part : {0.4f, 0.6f, 0.8f, 1.0f}) {
                if (std::fabs(TurnAt(cutter, part)) < 1.5f * kReach) return false;
            }
        }
        return true;
    }
    static bool ButtonsShown() {
        return Find<SmallGamePanel>(UIID::SmallGamePanel)->m_JumpBtn->gameObject()->activeSelf();
    }
    void Load(int level) {
        SetLevel(level);
        OpenTop(UIID::SmallGamePanel);
        Step();
        ASSERT_TRUE(Game());
        StepSeconds(1.0f);
        // Taps and predictions only make sense once the game has started, which the second above
        // allows for.
        ASSERT_TRUE(Game()->IsStarting());
    }
};

TEST_F(FlyCuttersTest, EveryKnifeThrownClearOfTheOthersSticksAndTheLastOneWins) {
    // Level 3 plays the schedule's entry for level 2, so the win is filed under "2" at the end.
    Load(3);
    const int knives = Game()->flyCutterNum;
    ASSERT_EQ(Game()->m_BallText->text, std::to_string(knives));
    ASSERT_EQ(static_cast<int>(Stuck().size()), Game()->obstaclesNum);
    for (int left = knives - 1; left >= 0; --left) {
        SCOPED_TRACE(left);
        ASSERT_TRUE(WaitFor(Clear));
        Tap();
        // Longer than the 0.2 s flight, so the knife has landed and is itself one of those the
        // next round has to avoid.
        StepSeconds(0.3f);
        EXPECT_EQ(Game()->m_BallText->text, std::to_string(left));
        EXPECT_EQ(static_cast<int>(Game()->m_Cutters.size()), left);
    }
    EXPECT_TRUE(Game()->BallWinFx->activeSelf());
    EXPECT_FALSE(Game()->m_Ball->gameObject()->activeSelf());
    EXPECT_TRUE(log().Contains("游戏成功"));
    EXPECT_FALSE(ButtonsShown());
    EXPECT_FALSE(IsOpen(UIID::SuccessPanel)) << "a second passes first";
    Tap();  // nothing waits: nothing happens
    // The knife stuck about 0.1 s before the loop ended. With the tap's frame and this wait about
    // 0.87 s of the second have passed, and the next quarter brings it to about 1.12.
    StepSeconds(0.75f);
    EXPECT_FALSE(IsOpen(UIID::SuccessPanel)) << "a second after the knife sticks";
    StepSeconds(0.25f);
    EXPECT_TRUE(IsOpen(UIID::SuccessPanel));
    EXPECT_EQ(analytics->Count("game_end"), 1u);
    EXPECT_EQ(Record()->GetPassSmallGameCountByLevelNumber("2"), 1);
}

TEST_F(FlyCuttersTest, AThrowIntoAStuckKnifeFailsAndTheBoardIsMadeAgainHalfASecondLater) {
    Load(2);
    const int knives = Game()->flyCutterNum;
    const int obstacles = Game()->obstaclesNum;
    // A stuck knife that will be right at the bottom when the throw lands.
    ASSERT_TRUE(WaitFor([] {
        for (const Cutter* cutter : Stuck()) {
            // Within 3 degrees of the bottom at landing the thrown knife cannot miss it.
            if (std::fabs(TurnAtLanding(cutter)) < kReach / 2) return true;
        }
        return false;
    }));
    Tap();
    // Waiting for the failure's own log line, instead of a fixed time, makes the half second below
    // run from the contact.
    ASSERT_TRUE(WaitFor([this] { return log().Contains("游戏失败"); }));
    EXPECT_TRUE(Game()->isPause);
    EXPECT_FALSE(ButtonsShown());
    // The failed knife has left the waiting ones, and the pause does not give it back.
    EXPECT_EQ(static_cast<int>(Game()->m_Cutters.size()), knives - 1);
    Tap();  // while paused: nothing is thrown
    EXPECT_EQ(static_cast<int>(Game()->m_Cutters.size()), knives - 1);

    StepSeconds(0.45f);
    EXPECT_TRUE(Game()->isPause) << "half a second from the contact";
    // 0.55 s after the contact in all, just past the half second.
    StepSeconds(0.1f);
    EXPECT_FALSE(Game()->isPause);
    EXPECT_TRUE(ButtonsShown());
    EXPECT_EQ(static_cast<int>(Game()->m_Cutters.size()), knives) << "every knife back";
    EXPECT_EQ(static_cast<int>(Stuck().size()), obstacles);
    // Counted among the objects and not in the game's list, so a knife left over from the failed
    // attempt would show as one too many.
    EXPECT_EQ(static_cast<int>(Game()->m_CutterContent->GetComponentsInChildren<Cutter>().size()), knives)
        << "no knife of the failed attempt is left waiting";
    EXPECT_EQ(Game()->m_BallText->text, std::to_string(knives));
    EXPECT_FALSE(IsOpen(UIID::SuccessPanel));
    EXPECT_EQ(analytics->Count("game_end"), 0u);
}

// Obstacle angles: at most 23 knives, each within the first (sector - 15) degrees of its sector.
TEST_F(FlyCuttersTest, ObstaclesAreCappedAndEachSitsInItsOwnSector) {
    Load(2);
    struct Case {
        int asked, made;
    };
    // Above the cap, at the cap and below it. With 23 knives a sector is 360 / 23 = 15.65 degrees,
    // which leaves 0.65 to place a knife in; with 24 it would be 15 and leave nothing.
    for (Case c : {Case{30, 23}, Case{23, 23}, Case{4, 4}}) {
        SCOPED_TRACE(c.asked);
        Game()->obstaclesNum = c.asked;
        Game()->m_Ball->localEulerAngles({0, 0, 0});
        Game()->Init();
        Step();  // the knives of the last board are freed
        std::vector<Cutter*> stuck = Stuck();
        ASSERT_EQ(static_cast<int>(stuck.size()), c.made);
        EXPECT_EQ(Game()->obstaclesNum, c.made);
        const float sector = 360.0f / static_cast<float>(c.made);
        std::vector<bool> filled(static_cast<size_t>(c.made), false);
        for (const Cutter* cutter : stuck) {
            // Adding a whole turn first brings a negative angle into the range from 0 to 360.
            float z = std::fmod(cutter->transform()->localEulerAngles().z + 360.0f, 360.0f);
            // The sector follows from the angle: with four knives a sector is 90 degrees, so 200
            // lies in sector 2, 20 degrees in, and up to 75 is allowed. The limit keeps an angle
            // rounded up to a full turn inside the list.
            int i = std::min(static_cast<int>(z / sector), c.made - 1);
            EXPECT_LE(z - sector * static_cast<float>(i), sector - 15 + 1e-3f);
            filled[static_cast<size_t>(i)] = true;
        }
        // There are as many knives as sectors, so with none empty no sector can hold two.
        EXPECT_EQ(std::count(filled.begin(), filled.end(), true), c.made) << "one knife per sector";
        EXPECT_EQ(Game()->m_BallText->text, std::to_string(Game()->flyCutterNum));
    }
}

// The count of knives left stays readable: over a whole turn of the ball no knife, stuck in it or
// waiting, lies over it, in either layout.
TEST_F(FlyCuttersTest, NoKnifeEverLiesOverTheCountOfKnivesLeft) {
    for (int level : {2, 3}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Load(level);
        const engine::Rect counter = testing_support::ScreenRect(Game()->m_BallText->rectTransform());
        // Seconds for one whole turn, in either direction: a speed of 10 or -10 gives 360 / 100 =
        // 3.6 s, looked at every 0.1 s, which is every 10 degrees.
        const float turn = 360.0f / std::fabs(static_cast<float>(Game()->angularSpeed) * 10);
        for (float spun = 0; spun < turn; spun += 0.1f) {
            for (Cutter* knife : engine::GameObject::FindObjectsOfType<Cutter>()) {
                for (engine::Image* blade : {knife->m_Needle_1.get(), knife->m_Needle_2.get()}) {
                    // A blade image that is not shown cannot cover anything, so only the visible
                    // ones are compared.
                    if (!blade->gameObject()->activeInHierarchy()) continue;
                    ASSERT_FALSE(testing_support::Overlap(testing_support::ScreenRect(blade->rectTransform()),
                                                          counter))
                        << "a knife at " << Turn(knife) << " degrees after " << spun << " s";
                }
            }
            StepSeconds(0.1f);
        }
        Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::SmallGamePanel);
        // The scene is unloaded and given two steps, so that the next level's lookup finds its own
        // game and not this one.
        engine::SceneManager::UnloadSceneAsync(std::string(EnumName(SceneNameStruct::FlyCutters)));
        Step();
        Step();
    }
}

}  // namespace
