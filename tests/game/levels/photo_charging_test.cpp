/*
 * Drives the cable-dragging mini-game with simulated touches and reads its public state back after
 * stepped frames. Load schedules the game, opens the small-game panel and waits until the game has
 * started. Touches then go in through Press, Move and Release, each followed by one frame so that
 * the game handles it before the next. Wins are counted through the pass event, and the hint cases
 * also use a stored preference and a recorder of played animations.
 */
#include "game/levels/smallgames/photo_charging.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/skeleton_recorder.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/io/player_prefs.h"
#include "engine/render/camera.h"
#include "framework/core/events/event_system.h"
#include "game/shell/ids/event_id.h"
#include "small_game_fixture.h"

using namespace Halvane::Game;
using testing_support::SmallGameTest;

namespace {

constexpr const char* kHintKey = "m_IsShowHandMoveAni";
constexpr const char* kHand = "PhotoChargingHand";

// The charging scene as the small-game panel loads it after chat level 3, in the layout asked for.
class PhotoChargingTest : public SmallGameTest {
  protected:
    void SetUp() override {
        SmallGameTest::SetUp();
        Velorn::EventSystem::S()->Register(
            EventID::OnPassSmallGame, Velorn::OnEvent([this](int, const engine::ObjectArray&) { ++passes; }));
    }
    // Levels 1 and 2 get empty lists, so the only game is the one behind level 3. The variant goes
    // into LoadGameObjIndex and picks the layout.
    static std::string Schedule(int variant) {
        const std::string game = R"({"gameName": "SmallGameName_PhotoCharging", "SceneName": 9,)"
                                 R"( "isShowAgainBtn": true, "LoadGameObjIndex": )" +
                                 std::to_string(variant) + "}";
        return R"({"dataList": [], "SceneSmallGameDataList": [)"
               R"({"LoadLevelNumber": 1, "SmallGameDataList": []},)"
               R"({"LoadLevelNumber": 2, "SmallGameDataList": []},)"
               R"({"LoadLevelNumber": 3, "SmallGameDataList": [)" +
               game + "]}]}";
    }
    // Loads the game and lets it start (the panel's half second).
    static void Load(int variant = 0) {
        UseSchedule(Schedule(variant));
        SetLevel(4);
        OpenTop(UIID::SmallGamePanel);
        Step();
        ASSERT_TRUE(Game());
        // 0.6 s leaves about a tenth of a second past the start delay, so the hint has already
        // been running for a moment when a test gets control.
        StepSeconds(0.6f);
        ASSERT_TRUE(Game()->IsStarting());
    }
    static PhotoCharging* Game() { return engine::GameObject::FindObjectOfType<PhotoCharging>(); }
    // The start and end images are canvas objects, so their screen points come from the canvas
    // camera; world shapes such as the obstacle go through Over and the main camera instead.
    static engine::Vector2 Plug() {
        return ScreenPoint(Game()->CanvasCamera.get(), Game()->StartImg->gameObject());
    }
    static engine::Vector2 Socket() {
        return ScreenPoint(Game()->CanvasCamera.get(), Game()->EndImg->gameObject());
    }
    // Where the main camera shows a world object.
    static engine::Vector2 Over(const engine::GameObject* go) {
        engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(go->transform()->position());
        return {s.x, s.y};
    }
    static engine::GameObject* Obstacle() { return Game()->goList.front()->FindChild("Obstacle1"); }
    static int Cables() { return static_cast<int>(Game()->lineParent->childCount()); }
    static int Points() { return Game()->currentLR ? Game()->currentLR->positionCount() : 0; }
    static void Press(engine::Vector2 at) {
        engine::Input::SimulateTouchDown(0, at);
        Step();
    }
    static void Move(engine::Vector2 to) {
        engine::Input::SimulateTouchMove(0, to);
        Step();
    }
    static void Release(engine::Vector2 at) {
        engine::Input::SimulateTouchUp(0, at);
        Step();
    }
    // Over the socket in three frames and let go there.
    static void DragIntoTheSocket(engine::Vector2 plug, engine::Vector2 socket) {
        // The finger goes down on the plug, then jumps to 300, 60, 20 and 0 pixels below the
        // socket, one frame each. Ending on the socket's own point means that both the last move
        // and the release land there.
        engine::Input::SimulateTouchDown(0, plug);
        Step();
        for (float below : {300.0f, 60.0f, 20.0f, 0.0f}) {
            engine::Input::SimulateTouchMove(0, {socket.x, socket.y - below});
            Step();
        }
        engine::Input::SimulateTouchUp(0, socket);
        Step();
    }
    static bool HandShown() { return Game()->m_HandMoveSkelton->gameObject()->activeSelf(); }

    int passes = 0;
};

TEST_F(PhotoChargingTest, ThePlugAndSocketShapesLieUnderTheirImagesJustAboveTheDesk) {
    Load();
    PhotoCharging* game = Game();
    // The depth is measured to the plane of the plug, not to the desk: camera height 10 minus 0.1
    // gives 9.9.
    EXPECT_NEAR(game->vec3ZeroScreenPosValue, 9.9f, 1e-4f) << "the camera looks down from 10 units";
    for (auto [go, image] :
         {std::pair{game->startGo.get(), Plug()}, std::pair{game->endGo.get(), Socket()}}) {
        SCOPED_TRACE(go->name());
        engine::Vector2 at = Over(go);
        EXPECT_NEAR(at.x, image.x, 0.01f);
        EXPECT_NEAR(at.y, image.y, 0.01f);
        EXPECT_NEAR(go->transform()->position().y, 0.1f, 1e-4f);
    }
    // GetWorldMousePos needs a pointer position, so a touch is placed on the socket; starting off
    // the plug, it draws no cable. Unlike the shapes at height 0.1, the result lies at height 0.
    engine::Input::SimulateTouchDown(0, Socket());
    Step();
    engine::Vector3 mouse = game->GetWorldMousePos();
    EXPECT_NEAR(mouse.y, 0, 1e-4f) << "10 units below the camera";
    EXPECT_NEAR(mouse.x, game->endGo->transform()->position().x, 1e-4f);
    EXPECT_NEAR(mouse.z, game->endGo->transform()->position().z, 1e-4f);
}

TEST_F(PhotoChargingTest, ACableStartsOnlyOnThePlugAndGrowsAPointForEachMoveOverTheDesk) {
    Load();
    const engine::Vector2 plug = Plug(), desk = plug + engine::Vector2{0, 200};
    Press(desk);
    Move(desk + engine::Vector2{0, 50});
    Release(desk + engine::Vector2{0, 50});
    EXPECT_EQ(Cables(), 0) << "a press off the plug draws nothing";
    EXPECT_FALSE(Game()->isStartMoving);

    Press(plug);
    ASSERT_EQ(Cables(), 1);
    EXPECT_EQ(Game()->currentLR->gameObject()->name(), "LR");
    EXPECT_EQ(Game()->currentLR->material, Game()->lineMat);
    EXPECT_EQ(Game()->currentLR->startWidth, Game()->lineWidth);
    EXPECT_EQ(Points(), 1);
    EXPECT_EQ(Game()->lineVertexCount, 2);
    EXPECT_TRUE(Game()->isStartMoving);
    Step();
    EXPECT_EQ(Points(), 1) << "a finger held still adds nothing";
    Move(plug + engine::Vector2{0, 30});  // still on the plug, which is not an obstacle
    Move(plug + engine::Vector2{0, 120});
    Move(plug + engine::Vector2{0, 200});
    // One point from the press and one from each of the three moves make 4, so the newest has
    // index 3.
    ASSERT_EQ(Points(), 4);
    engine::Vector3 last = Game()->currentLR->GetPosition(3);
    EXPECT_NEAR(last.y, 0.1f, 1e-4f) << "the cable lies in the plane of the plug";
    // The view maps 100 pixels to one world unit here, and up the screen is +z, so 200 pixels
    // become 2.0.
    EXPECT_NEAR(last.z, Game()->startGo->transform()->position().z + 2.0f, 1e-3f)
        << "200 pixels up the screen";
}

TEST_F(PhotoChargingTest, AnObstacleStopsTheCableAndItThenNeitherGrowsNorWinsAndIsThrownAway) {
    Load();
    const engine::Vector2 plug = Plug(), block = Over(Obstacle());
    Press(plug);
    Move(plug + engine::Vector2{0, 100});
    const int before = Points();
    Move(block);
    EXPECT_FALSE(Game()->isStartMoving);
    EXPECT_EQ(Points(), before) << "the obstacle's point is not added";
    // Going back over free desk and then onto the socket shows that the stop is final for this
    // cable: leaving the obstacle does not resume it.
    Move(plug + engine::Vector2{0, 150});
    Move(Socket());
    EXPECT_EQ(Points(), before);
    EXPECT_EQ(passes, 0) << "a stopped cable does not reach the socket";
    Release(Socket());
    EXPECT_EQ(passes, 0);
    Step();
    EXPECT_EQ(Cables(), 0) << "let go away from a live cable's socket: thrown away";
}

TEST_F(PhotoChargingTest, ACableLetGoOnTheBareFloorStaysAndTheNextPressOnThePlugStartsAnother) {
    Load();
    const engine::Vector2 plug = Plug();
    const engine::Vector2 floor{10, plug.y};  // left of the desk: no shape there
    for (int cable = 1; cable <= 2; ++cable) {
        SCOPED_TRACE(cable);
        Press(plug);
        Move(plug + engine::Vector2{-150, 50});
        Move(floor);
        Release(floor);
        Step();
        EXPECT_EQ(Cables(), cable);
        EXPECT_FALSE(Game()->isStartMoving);
    }
    // The third cable ends 100 pixels above the plug, over the desk, and is removed; the two left
    // on the floor earlier must survive that.
    Press(plug);
    Move(plug + engine::Vector2{0, 100});
    Release(plug + engine::Vector2{0, 100});
    Step();
    EXPECT_EQ(Cables(), 2) << "let go on the desk: only the cable being drawn goes";
}

TEST_F(PhotoChargingTest, DraggingOverTheSocketWinsTheGameThroughThePanel) {
    Load();
    DragIntoTheSocket(Plug(), Socket());
    EXPECT_EQ(passes, 1);
    // The event has already fired by the end of the drag; the extra half second is for the panel
    // to report the end, record the pass and open the success screen.
    StepSeconds(0.5f);
    EXPECT_EQ(analytics->Count("game_end"), 1u);
    EXPECT_TRUE(IsOpen(UIID::SuccessPanel));
    EXPECT_EQ(Record()->GetUserPassCurrentLevelSmallGameCount(), 1);
}

TEST_F(PhotoChargingTest, TheSocketIsReportedOnceHoweverOftenTheFingerMovesThereAndOnRelease) {
    // The scene on its own, started by its own timer: nothing unloads it after the first report.
    SetLevel(4);
    engine::SceneManager::LoadScene("PhotoCharging", engine::LoadSceneMode::Additive);
    Step();
    StepSeconds(0.6f);
    ASSERT_TRUE(Game() && Game()->IsStarting());
    DragIntoTheSocket(Plug(), Socket());
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(Cables(), 1) << "the cable that won stays";
    // A second full drag reaches the socket again by move and by release, yet the total stays at
    // 1, so the latch belongs to the loaded game and not to a single cable.
    DragIntoTheSocket(Plug(), Socket());
    EXPECT_EQ(passes, 1) << "once per load";
}

struct HintCase {
    const char* name;
    int variant;
    int preference;  // -1: never set
    bool shows;
};

class PhotoChargingHintTest : public PhotoChargingTest, public testing::WithParamInterface<HintCase> {};

TEST_P(PhotoChargingHintTest, TheHandShowsOnlyInTheFirstLayoutUntilThePlayerHasTouched) {
    const HintCase& c = GetParam();
    // Has to be written before Load, because the hint is already decided when Load returns. With
    // -1 the key is left alone, which stands for a new player.
    if (c.preference >= 0) engine::PlayerPrefs::SetInt(kHintKey, c.preference);
    Load(c.variant);
    EXPECT_EQ(HandShown(), c.shows);
    EXPECT_EQ(Game()->IsHintRunning(), c.shows);
    EXPECT_EQ(engine::SkeletonRecorder::Count(kHand, "animation"), c.shows ? 1 : 0);
}

const HintCase kHintCases[] = {
    {"first_layout_new_player", 0, -1, true},
    {"first_layout_not_touched", 0, 1, true},
    {"first_layout_touched_before", 0, 0, false},
    {"second_layout", 1, -1, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, PhotoChargingHintTest, testing::ValuesIn(kHintCases),
                         [](const testing::TestParamInfo<HintCase>& info) { return info.param.name; });

TEST_F(PhotoChargingTest, TheHandSlidesUpRestsAndStartsOverUntilTheFirstTouchEndsItForGood) {
    Load();
    engine::Transform* hand = Game()->m_HandMoveSkelton->transform();
    const engine::Vector3 origin = Game()->m_OriginHandMovePos;
    EXPECT_EQ(engine::SkeletonRecorder::played().back(),
              (engine::SkeletonRecorder::Played{kHand, 1, "animation", false}));
    EXPECT_EQ(Game()->m_HandMoveSkelton->skeletonDataAsset, Game()->m_HandMoveSkeletonData);
    StepSeconds(1.1f);
    EXPECT_NEAR(hand->localPosition().y, 150, 1e-3f);
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(engine::SkeletonRecorder::Count(kHand, "animation"), 1) << "it rests at the top";
    // Roughly 0.1 s from Load plus 1.1 and 0.95 make about 2.15 s, just past the 2 s cycle, so the
    // second slide has only begun. The hand is then above its start yet still below 0.
    StepSeconds(0.95f);
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(engine::SkeletonRecorder::Count(kHand, "animation"), 2) << "after 2 s it starts over";
    EXPECT_LT(hand->localPosition().y, 0) << "sliding up from its start again";
    EXPECT_GT(hand->localPosition().y, origin.y);

    Press(Plug() + engine::Vector2{0, 300});  // anywhere
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(Game()->IsHintRunning());
    // The fallback of -1 tells a key that was never written apart from the 0 that the touch
    // stores.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kHintKey, -1), 0);
    const engine::Vector3 stoppedAt = hand->localPosition();
    // 3 s is longer than the 2 s cycle, so a restart left pending would show up as a third
    // playback or a moved hand.
    StepSeconds(3);
    EXPECT_EQ(engine::SkeletonRecorder::Count(kHand, "animation"), 2) << "never again";
    EXPECT_EQ(hand->localPosition(), stoppedAt) << "its slide stopped with it";
}

TEST_F(PhotoChargingTest, AHandWithoutItsSkeletonDataStaysHidden) {
    // Load's steps are repeated by hand because the data must be cleared in the gap between the
    // scene appearing and the game starting. The hint then counts as running though the hand is
    // neither shown nor animated.
    UseSchedule(Schedule(0));
    SetLevel(4);
    OpenTop(UIID::SmallGamePanel);
    Step();
    ASSERT_TRUE(Game());
    Game()->m_HandMoveSkeletonData = nullptr;
    StepSeconds(0.6f);
    EXPECT_TRUE(Game()->IsHintRunning());
    EXPECT_FALSE(HandShown());
    EXPECT_EQ(engine::SkeletonRecorder::Count(kHand, "animation"), 0);
}

}  // namespace
