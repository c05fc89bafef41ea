/*
 * Checks how simulated key and touch events are spread over frames. The Simulate calls only queue
 * events; Step() takes them in, and the getters then describe that frame. A press and the release
 * queued behind it fall in separate frames, so code that polls once per frame sees both.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "support/world_fixture.h"

using namespace engine;
using testing_support::WorldTest;

namespace {
class InputTest : public WorldTest {};
}  // namespace

TEST_F(InputTest, AKeyPressIsDownInOneFrameAndUpInTheNext) {
    Input::SimulateKeyPress(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape)) << "fed events wait for a frame";
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    // The release was queued by the same SimulateKeyPress call, so it needs no further event, just
    // the next frame.
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::HasPendingEvents());
}

TEST_F(InputTest, TheFirstFingerIsAlsoTheMouseAndEachChangeTakesAFrame) {
    Input::SimulateTouchDown(0, {10, 20});
    Input::SimulateTouchMove(0, {15, 20});
    Input::SimulateTouchMove(0, {30, 40});
    Input::SimulateTouchUp(0, {30, 40});
    Input::SimulateTouchDown(1, {500, 500});
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Finger 1 was fed last and still goes down in the first frame: only changes of the same
    // finger wait for one another.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved) << "the moves of one frame come together";
    // The delta spans both moves, from (10, 20) to (30, 40), not just the last one.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, 20));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    ASSERT_EQ(Input::touchCount(), 1) << "an ended touch is gone the frame after";
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_FALSE(Input::mousePresent()) << "touches alone are no hovering mouse";
}
