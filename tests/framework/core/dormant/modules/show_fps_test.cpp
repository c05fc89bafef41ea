#include "framework/core/dormant/modules/show_fps.h"

#include "support/world_fixture.h"

using testing_support::WorldTest;
using Velorn::ShowFps;

TEST_F(WorldTest, TheFrameRateIsMeasuredAfterEachHalfSecond) {
    ShowFps* meter = ShowFps::S();
    StepFrames(25, 1.0f / 50);
    EXPECT_EQ(meter->fps(), 0) << "half a second has not passed yet";
    StepFrames(2, 1.0f / 50);
    // The frame in which the meter started counts too, so the rate reads a little high.
    EXPECT_NEAR(meter->fps(), 50, 2);
    StepFrames(20, 1.0f / 20);
    EXPECT_NEAR(meter->fps(), 20, 1);
    EXPECT_EQ(meter->myStyle.fontSize, 36);
}
