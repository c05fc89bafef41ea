// A full-screen ad stands in front of the game as another app would: the game's world gets no
// touch while it shows, and its close button still answers.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "platform/ads/ad_screen.h"
#include "support/world_fixture.h"

namespace {

using engine::Input;

class AdScreenTest : public testing_support::WorldTest {};

TEST_F(AdScreenTest, TheGameSeesNoTouchWhileTheAdShowsAndItsCloseButtonStillWorks) {
    bool ended = false;
    bool watched = true;
    platform::AdScreen::Open("interstitial", 5, [&](bool toEnd) {
        ended = true;
        watched = toEnd;
    });
    Step();
    Input::SimulateTouchDown(0, {375, 667});
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Input::SimulateTouchUp(0, {375, 667});
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    // The close button sits in the top right corner of the 750 x 1334 screen.
    Input::SimulateTouchDown(0, {650, 1264});
    Input::SimulateTouchUp(0, {650, 1264});
    StepFrames(3);
    ASSERT_TRUE(ended);
    EXPECT_FALSE(watched);
    EXPECT_FALSE(platform::AdScreen::IsOpen());

    Input::SimulateTouchDown(0, {375, 667});
    Step();
    EXPECT_EQ(Input::touchCount(), 1) << "the game has the pointer back";
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

}  // namespace
