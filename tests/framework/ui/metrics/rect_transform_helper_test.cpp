/*
 * Checks the conversion of a user-interface element's rectangle into viewport fractions, where (0,
 * 0) is the screen's lower left and (1, 1) its upper right. Each test places an element on the
 * root canvas and compares the two returned corners, lower left first, with pixel positions
 * divided by 750 and 1334.
 */
#include "framework/ui/metrics/rect_transform_helper.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "support/panel_fixture.h"

using namespace engine;
using namespace Velorn;

namespace {

class RectTransformHelperTest : public testing_support::PanelTest {
  protected:
    // An element of `size` centred `center` units from the middle of the 750 x 1334 root canvas.
    RectTransform* Element(Vector2 size, Vector2 center) {
        auto* rt = AsRectTransform(GameObject::CreateWith<RectTransform>("Target", Root()->panelRoot()));
        rt->sizeDelta(size);
        rt->anchoredPosition(center);
        // No frame is stepped in these tests, so the layout is updated here; the corners are read
        // right after this returns.
        Canvas::ForceUpdateCanvases();
        return rt;
    }
    static void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
        // The tolerance is in viewport fractions: 1e-4 is under a seventh of a pixel in either
        // axis.
        EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    }
};

}  // namespace

TEST_F(RectTransformHelperTest, AnElementMapsOntoTheUICamerasViewportByItsLowerLeftAndUpperRightCorners) {
    // 200 x 100 centred at (100, 200): corners (0, 150) and (200, 250) from the screen's centre,
    // i.e. screen pixels (375, 817) and (575, 917) of 750 x 1334.
    std::array<Vector2, 2> view =
        RectTransformHelper::GetRectTransformViewPort(Element({200, 100}, {100, 200}));
    ExpectNear(view[0], {375.0f / 750, 817.0f / 1334}, "lower left");
    ExpectNear(view[1], {575.0f / 750, 917.0f / 1334}, "upper right");
}

TEST_F(RectTransformHelperTest, AnElementPartlyOffScreenIsNotClamped) {
    std::array<Vector2, 2> view =
        RectTransformHelper::GetRectTransformViewPort(Element({100, 100}, {-400, 650}));
    // The corners lie at (-450, 600) and (-350, 700) from the centre, which is pixels (-75, 1267)
    // and (25, 1367). The values outside 0 to 1 must come through unchanged.
    ExpectNear(view[0], {-75.0f / 750, 1267.0f / 1334}, "lower left, left of the screen");
    ExpectNear(view[1], {25.0f / 750, 1367.0f / 1334}, "upper right, above the screen");
    EXPECT_LT(view[0].x, 0);
    EXPECT_GT(view[1].y, 1);
}

TEST_F(RectTransformHelperTest, NoElementMapsToTheOrigin) {
    // A null element is a permitted input and gives an empty rectangle instead of failing.
    std::array<Vector2, 2> view = RectTransformHelper::GetRectTransformViewPort(nullptr);
    EXPECT_EQ(view[0], (Vector2{0, 0}));
    EXPECT_EQ(view[1], (Vector2{0, 0}));
}
