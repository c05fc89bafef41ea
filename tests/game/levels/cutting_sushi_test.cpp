/*
 * Plays the sushi-cutting game through simulated touches and fixed steps, with a schedule that
 * puts a different row index after each of the first four levels. Most of the play runs through
 * the small-game panel, whose tip has to pass before the knife glides; one test loads the scene
 * without the panel to show that the glide then never begins. The helpers look the game up in the
 * loaded scene and read the knife, the shown row and its pieces from it, so they need the scene
 * loaded first.
 */
#include "game/levels/smallgames/cutting/cutting_sushi_manager.h"

#include <gtest/gtest.h>

#include "engine/anim/mesh_splitter.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/io/application.h"
#include "game/levels/small_game_panel.h"
#include "game/levels/smallgames/cutting/knife_controller.h"
#include "level_road_fixture.h"

using namespace Halvane::Game;
using testing_support::LevelRoadTest;

namespace {

// One game per entry: the sushi rows of variants 0, 1, 2 (one past the last) and -3 after levels 1 to 4.
const char* kSchedule = R"({"dataList": [], "SceneSmallGameDataList": [
    {"LoadLevelNumber": 1, "SmallGameDataList": [{"gameName": "SmallGameName_CuttingSushi", "SceneName": 4, "isShowAgainBtn": true, "LoadGameObjIndex": 0}]},
    {"LoadLevelNumber": 2, "SmallGameDataList": [{"gameName": "SmallGameName_CuttingSushi", "SceneName": 4, "isShowAgainBtn": true, "LoadGameObjIndex": 1}]},
    {"LoadLevelNumber": 3, "SmallGameDataList": [{"gameName": "SmallGameName_CuttingSushi", "SceneName": 4, "isShowAgainBtn": true, "LoadGameObjIndex": 2}]},
    {"LoadLevelNumber": 4, "SmallGameDataList": [{"gameName": "SmallGameName_CuttingSushi", "SceneName": 4, "isShowAgainBtn": true, "LoadGameObjIndex": -3}]}]})";

class CuttingSushiTest : public LevelRoadTest {
  protected:
    void SetUp() override {
        LevelRoadTest::SetUp();
        UseSchedule(kSchedule);
    }
    static CuttingSushiManager* Game() { return engine::GameObject::FindObjectOfType<CuttingSushiManager>(); }
    static engine::GameObject* Knife() { return Game()->knife.get(); }
    static KnifeController* Stroke() { return Knife()->GetComponent<KnifeController>(); }
    static float KnifeX() { return Knife()->transform()->position().x; }
    // Gives the first active row, or null when the schedule's index shows none; Pieces()
    // dereferences the result, so it needs a row on show.
    static engine::GameObject* Row() {
        for (const engine::Ref<engine::GameObject>& row : Game()->goList) {
            if (row->activeSelf()) return row.get();
        }
        return nullptr;
    }
    // Each piece carries one splitter, so parting a piece in two raises this count by one.
    static int Pieces() {
        return static_cast<int>(Row()->GetComponentsInChildren<engine::MeshSplitter>().size());
    }
    // A person's tap in the middle of the screen, away from the panel's buttons.
    static void Tap() {
        engine::Vector2 middle{static_cast<float>(engine::Screen::width()) / 2,
                               static_cast<float>(engine::Screen::height()) / 2};
        // The press gets a frame of its own; the release is only sent, and the caller's next step
        // plays it.
        engine::Input::SimulateTouchDown(0, middle);
        Step();
        engine::Input::SimulateTouchUp(0, middle);
    }
    // Steps until the knife's x reaches `x` (never past the end of the row).
    static void GlideTo(float x) {
        // The frame limit ends the loop when the knife stands still. The knife stops at the first
        // frame at or past `x`, so it may overshoot by one frame's glide.
        for (int frame = 0; frame < 6000 && KnifeX() < x; ++frame)
            Step();
    }
};

TEST_F(CuttingSushiTest, TheKnifeCutsThePieceUnderItWhileGlidingAndTheRowsEndWinsOnce) {
    // At level 2 the last finished level is 1, so the schedule's first entry is played and its win
    // is filed under "1".
    SetLevel(2);
    OpenTop(UIID::SmallGamePanel);
    Step();
    ASSERT_TRUE(Game());
    EXPECT_TRUE(Game()->goList[0]->activeSelf());
    EXPECT_FALSE(Game()->goList[1]->activeSelf());
    EXPECT_FALSE(Game()->isStarting()) << "waits for the panel's tip";
    StepSeconds(1.0f);
    ASSERT_TRUE(Game()->isStarting());
    const int before = Pieces();

    // Over the first piece (x 5, 1.6 wide), allowing for the descent's glide.
    GlideTo(4.2f);
    Tap();
    ASSERT_TRUE(Stroke()->knifeIsCutting);
    // Read once the stroke has begun, so the distance gained by the later check was covered during
    // the cut.
    const float startX = KnifeX();
    StepFrames(3);
    Tap();  // during the descent: ignored
    StepSeconds(0.3f);
    EXPECT_GT(KnifeX(), startX + 0.5f) << "it keeps gliding while it cuts";
    EXPECT_EQ(Pieces(), before + 1) << "the piece under the knife is parted once";
    StepSeconds(0.3f);
    EXPECT_FALSE(Stroke()->knifeIsCutting);
    EXPECT_NEAR(Knife()->transform()->position().y, Stroke()->maxY, 1e-4f);

    // Between two pieces the stroke finds nothing.
    GlideTo(7.2f);
    Tap();
    StepSeconds(0.6f);
    EXPECT_EQ(Pieces(), before + 1);

    // Measured before the rest of the glide: the same gap at the row's end means the camera moved
    // as far as the knife.
    const float cameraGap = Game()->camera->transform()->position().x - KnifeX();
    GlideTo(Game()->maxX);
    EXPECT_NEAR(Game()->camera->transform()->position().x - KnifeX(), cameraGap, 1e-3f)
        << "the camera follows";
    Step();
    EXPECT_TRUE(IsOpen(UIID::SuccessPanel));
    EXPECT_EQ(analytics->Count("game_end"), 1u);
    // The knife stays at the row's end for another second, where a win checked on each frame would
    // be sent again.
    StepSeconds(1.0f);
    EXPECT_EQ(analytics->Count("game_end"), 1u) << "the win is sent once";
    EXPECT_EQ(Record()->GetPassSmallGameCountByLevelNumber("1"), 1);
}

// The variant the schedule names for the level, and -1 for none shown.
class CuttingSushiVariantTest : public CuttingSushiTest,
                                public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(CuttingSushiVariantTest, TheScheduleChoosesTheRowAndAnIndexAtTheCountShowsNone) {
    SetLevel(GetParam().first);
    OpenTop(UIID::SmallGamePanel);
    Step();
    ASSERT_TRUE(Game());
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Game()->goList[static_cast<size_t>(i)]->activeSelf(), i == GetParam().second) << i;
}

// Each pair is the current level and the row expected. Level 4 plays the entry of level 3, whose
// index 2 equals the number of rows, so -1 matches neither row; level 5 plays index -3, which
// falls back to row 0.
INSTANTIATE_TEST_SUITE_P(Levels, CuttingSushiVariantTest,
                         testing::Values(std::pair{2, 0}, std::pair{3, 1}, std::pair{4, -1},
                                         std::pair{5, 0}));

TEST_F(CuttingSushiTest, WithoutTheTipTheKnifeNeverGlides) {
    SetLevel(2);
    // Loaded directly, so no panel is there to show a tip and start the game; the three seconds
    // below are well past the one second that is enough with the panel.
    engine::SceneManager::LoadScene("CuttingSushi", engine::LoadSceneMode::Additive);
    Step();
    ASSERT_TRUE(Game());
    StepSeconds(3.0f);
    EXPECT_FALSE(Game()->isStarting());
    EXPECT_EQ(KnifeX(), 0);
    Tap();
    StepSeconds(0.6f);
    EXPECT_EQ(KnifeX(), 0) << "the knife still strokes, but stays in place";
}

}  // namespace
