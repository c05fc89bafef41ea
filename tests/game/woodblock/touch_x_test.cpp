/*
 * Feeds simulated touches and mouse buttons into the engine's input and checks how TouchX reports
 * them frame by frame, then checks which interface objects it finds under a point. Simulated input
 * takes effect when a frame is stepped, so each test queues input first and then reads one frame
 * at a time. Touches and the mouse button differ in their first frame: the button already counts
 * as staying, a touch does not.
 */
#include "game/woodblock/touch_x.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/io/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "woodblock_fixture.h"

using engine::Input;
using Halvane::Game::TouchX;

namespace {

class TouchXTest : public woodblock_testing::WoodblockTest {
  protected:
    struct Seen {
        bool stay, end;
        float x;
    };
    // Steps one frame and samples the three readings together, so that they belong to the same
    // frame.
    Seen Frame() {
        Step();
        return {TouchX::GetTouchStay(), TouchX::GetTouchEnd(), TouchX::curTouchPosition().x};
    }
};

TEST_F(TouchXTest, ATouchPressedAndLiftedWithinTwoFramesNeverStays) {
    // Keeps the touch from also counting as a mouse button, which would stay from its very first
    // frame.
    Input::simulateMouseWithTouches = false;
    Input::SimulateTouchDown(0, {100, 200});
    // Down and up are queued together, yet they come out as two frames: the first sees the touch
    // begin and the second sees it end.
    Input::SimulateTouchUp(0, {100, 200});
    const Seen began = Frame();
    EXPECT_FALSE(began.stay);
    EXPECT_FALSE(began.end);
    EXPECT_EQ(began.x, 100);
    const Seen ended = Frame();
    EXPECT_FALSE(ended.stay);
    EXPECT_TRUE(ended.end);
    EXPECT_FALSE(Frame().end);
}

TEST_F(TouchXTest, AHeldTouchStaysFromItsSecondFrameAndFollowsTheFinger) {
    Input::simulateMouseWithTouches = false;
    // Parks the mouse away from the touch, so that the last check can tell the mouse's 5 from the
    // finger's 150.
    Input::SimulateMouseMove({5, 5});
    Input::SimulateTouchDown(0, {100, 200});
    EXPECT_FALSE(Frame().stay);
    EXPECT_TRUE(Frame().stay);  // stationary
    Input::SimulateTouchMove(0, {140, 200});
    const Seen moved = Frame();
    EXPECT_TRUE(moved.stay);
    EXPECT_EQ(moved.x, 140);
    Input::SimulateTouchUp(0, {150, 200});
    EXPECT_TRUE(Frame().end);
    // With no touch left the mouse position is read.
    EXPECT_EQ(Frame().x, 5);
}

TEST_F(TouchXTest, TheMouseButtonStaysWhileHeldAndEndsInTheFrameItIsReleased) {
    Input::SimulateMouseDown(0, {30, 40});
    const Seen down = Frame();
    EXPECT_TRUE(down.stay);
    EXPECT_EQ(down.x, 30);
    EXPECT_TRUE(Frame().stay);
    Input::SimulateMouseUp(0, {30, 40});
    const Seen up = Frame();
    EXPECT_FALSE(up.stay);
    EXPECT_TRUE(up.end);
}

TEST_F(TouchXTest, UserInterfaceHitsUnderAPointAreListedAndLogged) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::GraphicRaycaster>();
    engine::GameObject* button = engine::GameObject::CreateWith<engine::RectTransform>("PropButton", root);
    button->AddComponent<engine::Image>();
    engine::AsRectTransform(button)->sizeDelta({200, 200});
    // No frame is stepped in this test, so the layout is brought up to date by hand before the hit
    // test.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector2 centre{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};

    const auto hits = TouchX::GetObjectOverUI(centre);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.get(), button);
    EXPECT_EQ(log().Messages(engine::LogType::Warning),
              (std::vector<std::string>{"触摸点下有如下UI", "PropButton"}));
    EXPECT_TRUE(TouchX::IsPointerOverUIObject(centre));
    // Each query logs, so the earlier lines are cleared. A query that hits nothing still logs the
    // heading, without object names after it.
    log().Clear();
    EXPECT_FALSE(TouchX::IsPointerOverUIObject({1, 1}));
    EXPECT_EQ(log().Messages(engine::LogType::Warning), (std::vector<std::string>{"触摸点下有如下UI"}));
}

}  // namespace
