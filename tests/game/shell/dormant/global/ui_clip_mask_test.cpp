// The circular reveal: measured from the target and the canvas, then closing in on the target.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ui_builders.h"
#include "game/shell/dormant/global/ui_clip_mask.h"
#include "support/world_fixture.h"

using engine::Vector2;

namespace {

class UIClipMaskTest : public testing_support::WorldTest {
  protected:
    // The target: 100 x 100, its middle (50, 100) from the screen canvas's middle.
    UIClipMask* MakeMask(const char* canvasName = "Canvas") {
        engine::GameObject* canvas = ui_test::MakeCanvas(canvasName)->gameObject();
        target = ui_test::MakeImage("Target", canvas, {100, 100}, {50, 100});
        engine::Image* cover = ui_test::MakeImage("Cover", canvas, {750, 1334});
        UIClipMask* mask = cover->gameObject()->AddComponent<UIClipMask>();
        // The target has to be set before Refresh, which measures the circle from it.
        mask->target = target;
        mask->Refresh();
        return mask;
    }
    // The property name is spelled "_Silder" and the lookup goes by that exact text, so it must
    // match the name the mask writes.
    static float Radius(const UIClipMask* mask) { return mask->material->GetFloat("_Silder"); }
    engine::Image* target = nullptr;
};

// From (50, 100) to the farthest canvas corner (-375, -667).
const float kCoverAll = std::hypot(425.0f, 767.0f);
// Half the diagonal of the 100 x 100 target, about 70.7: the smallest circle around its middle
// that still takes in its corners.
const float kTargetRadius = std::hypot(100.0f, 100.0f) / 2;

TEST_F(UIClipMaskTest, TheRevealStartsOverTheWholeCanvasCentredOnTheTarget) {
    UIClipMask* mask = MakeMask();
    ASSERT_TRUE(mask->material);
    // The image must draw with the very material the mask changes, or the shrinking radius would
    // not be seen.
    EXPECT_EQ(mask->GetComponent<engine::Image>()->material, mask->material);
    const engine::Vector4 center = mask->material->GetVector("_Center");
    EXPECT_NEAR(center.x, 50, 1e-3f);
    EXPECT_NEAR(center.y, 100, 1e-3f);
    EXPECT_EQ(center.z, 0);
    // Despite its name, the field holds the radius at which the reveal ends, 70.7 and not 141.4.
    EXPECT_NEAR(mask->diameter, kTargetRadius, 1e-3f);
    EXPECT_NEAR(mask->current, kCoverAll, 1e-2f);
    EXPECT_NEAR(Radius(mask), kCoverAll, 1e-2f);
}

TEST_F(UIClipMaskTest, TheRadiusClosesInOnTheTargetWithoutPassingItAndThenRests) {
    UIClipMask* mask = MakeMask();
    float last = Radius(mask);
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        // Checked in every frame: the radius may not grow again or drop below its goal, so the
        // motion must not swing past the target.
        EXPECT_LE(Radius(mask), last);
        EXPECT_GE(Radius(mask), mask->diameter - 1e-3f);
        last = Radius(mask);
    }
    EXPECT_NEAR(Radius(mask), kTargetRadius, 0.5f) << "two seconds is plenty for a 0.3 s spring";
    // The spring comes ever closer without arriving at once, so ten more seconds at 60 frames a
    // second allow the tolerance to tighten from 0.5 to 0.01.
    StepFrames(600);
    EXPECT_NEAR(Radius(mask), kTargetRadius, 1e-2f);
}

TEST_F(UIClipMaskTest, TestingAgainFollowsAMovedTargetAndNeverShrinksTheRadiusAtOnce) {
    UIClipMask* mask = MakeMask();
    StepFrames(30);
    const float midway = Radius(mask);
    engine::AsRectTransform(target->gameObject())->anchoredPosition({-300, -600});
    // The centre jumps to the target's new place. The radius must cover the canvas from there,
    // about 1435.6, and since that is more than the partly closed radius, it grows.
    mask->OnTestPressed();
    EXPECT_NEAR(mask->material->GetVector("_Center").x, -300, 1e-3f);
    // The farthest canvas corner from (-300, -600) is (375, 667).
    EXPECT_NEAR(Radius(mask), std::max(midway, std::hypot(675.0f, 1267.0f)), 1e-2f);
}

TEST_F(UIClipMaskTest, WithoutACanvasNamedCanvasNothingIsMeasured) {
    // The mask looks for its canvas by the name "Canvas", so under another name it stays
    // unmeasured, without a material. The step below must then leave current at 0 and not touch
    // the missing material.
    UIClipMask* mask = MakeMask("Other");
    EXPECT_FALSE(mask->material);
    EXPECT_EQ(mask->diameter, 0);
    Step();
    EXPECT_EQ(mask->current, 0);
}

}  // namespace
