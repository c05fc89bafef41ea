/*
 * Sets anchors, pivots, sizes and positions on rectangles and checks the world places that follow
 * from them. Most tests use a plain 400 x 200 parent centred on the origin, so world coordinates
 * can be worked out from edges at ±200 and ±100. The last one uses a root canvas instead and
 * checks its scale and corners against the resolution of the screen.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/io/application.h"
#include "engine/ui/canvas_scaler.h"
#include "support/world_fixture.h"
#include "ui_builders.h"

using namespace engine;
using testing_support::WorldTest;

namespace {

// Compares x and y only and ignores z.
void ExpectNear(Vector3 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

class RectTransformTest : public WorldTest {
  protected:
    // A 400 x 200 parent centred on the world origin.
    RectTransform* Parent() {
        // The parent has no canvas and no parent of its own, so nothing scales or shifts its
        // children and one unit is one world unit.
        auto* p = AsRectTransform(GameObject::CreateWith<RectTransform>("Parent"));
        p->sizeDelta({400, 200});
        return p;
    }
};

struct Layout {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    // The rectangle in its own space, measured from its pivot, so the anchored position has no
    // part in it. The world corners below do include it.
    Rect expectedRect;
    Vector2 worldBottomLeft, worldTopRight;
};

}  // namespace

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectangleInItsParent) {
    // To work a case out, find the anchor in the parent, add the anchored position to get the
    // pivot, then add the rectangle. For the bottom-right corner the anchor is (200, -100) and the
    // pivot (195, -95), so the left edge is 195 - 60 = 135 and the top -95 + 40 = -55. Where the
    // anchors are apart, sizeDelta is added to their span: 400 - 20 = 380.
    const Layout cases[] = {
        {"centred",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {100, 50},
         {10, 20},
         {-50, -25, 100, 50},
         {-40, -5},
         {60, 45}},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {-20, -10},
         {0, 0},
         {-190, -95, 380, 190},
         {-190, -95},
         {190, 95}},
        {"top-left corner",
         {0, 1},
         {0, 1},
         {0, 1},
         {100, 50},
         {10, -20},
         {0, -50, 100, 50},
         {-190, 30},
         {-90, 80}},
        {"bottom-right corner",
         {1, 0},
         {1, 0},
         {1, 0},
         {60, 40},
         {-5, 5},
         {-60, 0, 60, 40},
         {135, -95},
         {195, -55}},
        {"row pinned at its top edge",
         {0, .5f},
         {1, .5f},
         {.5f, 1},
         {0, 30},
         {0, 0},
         {-200, -30, 400, 30},
         {-200, -30},
         {200, 0}},
    };
    for (const Layout& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* parent = Parent();
        RectTransform* rt = ui_test::MakeRect("Child", parent->gameObject(), {0, 0});
        rt->anchorMin(c.anchorMin);
        rt->anchorMax(c.anchorMax);
        rt->pivot(c.pivot);
        rt->sizeDelta(c.sizeDelta);
        rt->anchoredPosition(c.anchoredPosition);
        EXPECT_EQ(rt->rect(), c.expectedRect);
        auto corners = rt->GetWorldCorners();
        ExpectNear(corners[0], c.worldBottomLeft, "bottom-left");
        ExpectNear(corners[2], c.worldTopRight, "top-right");
        // Nothing is rotated, so the top-left corner takes its x from one expected corner and its
        // y from the other.
        ExpectNear(corners[1], {c.worldBottomLeft.x, c.worldTopRight.y}, "top-left");
        Object::DestroyImmediate(parent->gameObject());
    }
}

TEST_F(RectTransformTest, ResizingAParentMovesStretchedAndAnchoredDescendants) {
    RectTransform* parent = Parent();
    RectTransform* band = ui_test::MakeRect("Band", parent->gameObject(), {0, 0});
    band->anchorMin({0, 0});
    band->anchorMax({1, 1});
    band->sizeDelta({-40, -40});
    RectTransform* badge = ui_test::MakeRect("Badge", band->gameObject(), {10, 10});
    badge->anchorMin({1, 1});
    badge->anchorMax({1, 1});
    // The band is 360 x 160, and the badge's pivot sits on the band's top-right corner at (180,
    // 80).
    ExpectNear(badge->position(), {180, 80}, "before");

    // Only the outermost rectangle changes. The band becomes 560 x 260 through its anchors, and
    // the badge two levels down has to follow.
    parent->sizeDelta({600, 300});
    EXPECT_EQ(band->rect().size(), Vector2(560, 260));
    ExpectNear(badge->position(), {280, 130}, "the grandchild follows its parent's new corner");
}

TEST_F(RectTransformTest, OffsetsAreTheCornersDistancesFromTheirAnchors) {
    RectTransform* parent = Parent();
    RectTransform* rt = ui_test::MakeRect("Child", parent->gameObject(), {0, 0});
    rt->anchorMin({0, 0});
    rt->anchorMax({1, 1});
    rt->offsetMin({10, 20});
    rt->offsetMax({-30, -40});
    auto corners = rt->GetWorldCorners();
    // The offsets add to the parent's corners: (-200, -100) + (10, 20) and (200, 100) + (-30,
    // -40).
    ExpectNear(corners[0], {-190, -80}, "bottom-left");
    ExpectNear(corners[2], {170, 60}, "top-right");
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->offsetMax(), Vector2(-30, -40));
}

TEST_F(RectTransformTest, SettingTheLocalPositionMovesTheAnchoredPosition) {
    RectTransform* parent = Parent();
    RectTransform* rt = ui_test::MakeRect("Child", parent->gameObject(), {10, 10});
    rt->anchorMin({0, 0});
    rt->anchorMax({0, 0});
    rt->localPosition({-150, -50, 0});
    // The anchor is the parent's bottom-left corner at (-200, -100), so a local position of (-150,
    // -50) lies (50, 50) from it.
    EXPECT_EQ(rt->anchoredPosition(), Vector2(50, 50));
    rt->position({0, 0, 0});
    EXPECT_EQ(rt->anchoredPosition(), Vector2(200, 100));
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlaceOrTheLayoutValuesAsAsked) {
    RectTransform* a = Parent();
    RectTransform* b = Parent();
    b->localPosition({1000, 0, 0});
    // A pivot in the corner sets this parent's origin apart from its centre, where the child is
    // anchored, so mixing up the two would show.
    b->pivot({0, 0});
    RectTransform* rt = ui_test::MakeRect("Child", a->gameObject(), {20, 20}, {30, 40});
    Vector3 world = rt->position();

    rt->SetParent(b, true);
    ExpectNear(rt->position(), {world.x, world.y}, "world position kept");
    // Going back to the first parent while keeping the world place restores the anchored position
    // of (30, 40), which the next call must carry over unchanged.
    rt->SetParent(a, true);
    rt->SetParent(b, false);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(30, 40)) << "layout values kept";
    EXPECT_EQ(rt->rect().size(), Vector2(20, 20));
}

TEST_F(RectTransformTest, ReplacingAPlainTransformKeepsThePosition) {
    RectTransform* parent = Parent();
    GameObject* go = GameObject::Create("Plain", parent->gameObject());
    go->transform()->localPosition({12, 34, 0});
    // The new component takes the place of the plain transform, so the object's transform has to
    // be fetched anew afterwards.
    auto* rt = go->AddComponent<RectTransform>();
    EXPECT_EQ(go->transform(), rt);
    ExpectNear(rt->position(), {12, 34}, "same place");
    // The child is anchored to the centre of its parent, which is also the parent's pivot, so
    // local and anchored position agree.
    EXPECT_EQ(rt->anchoredPosition(), Vector2(12, 34));
}

TEST_F(RectTransformTest, RootCanvasCoversTheScreenInCanvasUnits) {
    struct Case {
        int w, h;
        CanvasScaler::ScreenMatchMode mode;
        float match;
        float scale;
    };
    // The scales follow from a reference of 750 x 1334. At 1500 x 1334 the width ratio is 2 and
    // the height ratio 1: a match of 0.5 gives their geometric mean, the square root of 2, Expand
    // takes the smaller and Shrink the larger.
    const Case cases[] = {
        {750, 1334, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 1.0f},
        {1080, 1920, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 1.44f},
        {1080, 1920, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 1920.0f / 1334.0f},
        {1500, 1334, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.4142135f},
        {1500, 1334, CanvasScaler::ScreenMatchMode::Expand, 0, 1.0f},
        {1500, 1334, CanvasScaler::ScreenMatchMode::Shrink, 0, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match));
        Screen::SetResolution(c.w, c.h);
        Canvas* canvas = ui_test::MakeCanvas();
        auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        // The scale is read after a frame, once the scaler has seen the new resolution and the
        // fields set above.
        Step();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        // The rectangle is in canvas units, so 1500 pixels at a scale of 2 make a width of 750,
        // while the world corners below are in pixels.
        EXPECT_NEAR(canvas->rectTransform()->rect().width, static_cast<float>(c.w) / c.scale, 1e-2f);
        auto corners = canvas->rectTransform()->GetWorldCorners();
        ExpectNear(corners[0], {0, 0}, "the canvas's corner is the screen's");
        ExpectNear(corners[2], {static_cast<float>(c.w), static_cast<float>(c.h)}, "the far corner too");
        Object::DestroyImmediate(canvas->gameObject());
    }
}
