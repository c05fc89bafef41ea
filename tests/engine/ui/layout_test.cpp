/*
 * Puts layout components on a 300 x 500 box, runs a frame or an immediate rebuild, and checks
 * where the children end up. Places are measured from the box's top-left corner with y growing
 * downwards, which makes the expected numbers read like the padding and spacing they come from.
 */
#include "engine/ui/layout_group.h"

#include <gtest/gtest.h>

#include "engine/ui/layout_rebuilder.h"
#include "support/world_fixture.h"
#include "ui_builders.h"

using namespace engine;
using testing_support::WorldTest;
using ui_test::MakeRect;

namespace {

class LayoutTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        canvas = ui_test::MakeCanvas();
        box = MakeRect("Box", canvas->gameObject(), {300, 500});
    }
    // The child's rectangle in the box's space, as (left, top, width, height) from the box's top-left.
    Rect FromTopLeft(RectTransform* child) {
        // Corner 1 is the top left. It goes through world space into the box's space, where it is
        // measured from the box's pivot, so the box's own left and top edges are then taken off.
        auto c = child->GetWorldCorners();
        Vector3 tl = box->InverseTransformPoint(c[1]);
        Rect r = box->rect();
        return {tl.x - r.xMin(), r.yMax() - tl.y, child->rect().width, child->rect().height};
    }
    Canvas* canvas = nullptr;
    RectTransform* box = nullptr;
};

}  // namespace

TEST_F(LayoutTest, AColumnStacksChildrenWithPaddingAndSpacingAndAlignsThem) {
    auto* v = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the expected places show: 300 - 10 - 20 leaves 270
    // across, and the first child starts 30 down.
    v->padding = {10, 20, 30, 40};
    v->spacing = 5;
    v->childAlignment = TextAnchor::UpperCenter;
    RectTransform* a = MakeRect("A", box->gameObject(), {100, 50});
    RectTransform* hidden = MakeRect("Hidden", box->gameObject(), {100, 50});
    hidden->gameObject()->SetActive(false);
    RectTransform* b = MakeRect("B", box->gameObject(), {200, 80});
    RectTransform* ignored = MakeRect("Ignored", box->gameObject(), {10, 10});
    ignored->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    Step();
    // Inner width 270 from x 10: centred children.
    EXPECT_EQ(FromTopLeft(a), Rect(95, 30, 100, 50));
    // The second child starts at 30 + 50 + 5 = 85, so the hidden one between them adds neither its
    // height nor a second spacing.
    EXPECT_EQ(FromTopLeft(b), Rect(45, 85, 200, 80)) << "inactive children take no room";
    EXPECT_FLOAT_EQ(v->preferredHeight(), 30 + 50 + 5 + 80 + 40);
}

TEST_F(LayoutTest, ARowThatControlsSizesSharesTheRoomLeft) {
    auto* h = box->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->childControlWidth = true;
    h->childControlHeight = true;
    h->spacing = 10;
    RectTransform* a = MakeRect("A", box->gameObject(), {0, 0});
    a->gameObject()->AddComponent<LayoutElement>()->preferredWidthValue = 40;
    RectTransform* b = MakeRect("B", box->gameObject(), {0, 0});
    b->gameObject()->AddComponent<LayoutElement>()->preferredWidthValue = 60;
    Step();
    // 300 - 10 spacing - 100 preferred = 190 left, shared evenly; the height fills the box.
    EXPECT_EQ(FromTopLeft(a), Rect(0, 0, 135, 500));
    EXPECT_EQ(FromTopLeft(b), Rect(145, 0, 155, 500));
    h->childForceExpandWidth = false;
    // Setting the field is followed by an explicit rebuild, which applies it without running a
    // frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    EXPECT_EQ(FromTopLeft(b), Rect(50, 0, 60, 500)) << "without expansion each keeps its preferred width";
}

TEST_F(LayoutTest, AGridFillsRowsOfEqualCells) {
    auto* g = box->gameObject()->AddComponent<GridLayoutGroup>();
    g->cellSize = {80, 40};
    g->spacing = {10, 5};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(MakeRect("Cell" + std::to_string(i), box->gameObject(), {1, 1}));
    Step();
    // Three columns fit in 300 (80 + 10 + 80 + 10 + 80 = 260).
    EXPECT_EQ(FromTopLeft(cells[0]), Rect(0, 0, 80, 40));
    EXPECT_EQ(FromTopLeft(cells[2]), Rect(180, 0, 80, 40));
    EXPECT_EQ(FromTopLeft(cells[3]), Rect(0, 45, 80, 40));
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    g->startCorner = GridLayoutGroup::Corner::UpperRight;
    Step();
    // The first cell now takes the right one of two columns, at 80 + 10 = 90, while the block of
    // columns stays at the box's left.
    EXPECT_EQ(FromTopLeft(cells[0]), Rect(90, 0, 80, 40));
    // Cell 4 opens the third row, 2 * (40 + 5) = 90 down.
    EXPECT_EQ(FromTopLeft(cells[4]), Rect(90, 90, 80, 40));
    EXPECT_FLOAT_EQ(g->preferredHeight(), 40 * 3 + 5 * 2);
}

TEST_F(LayoutTest, AFittedColumnGrowsWithItsChildren) {
    box->pivot({0.5f, 1});
    auto* v = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->padding = {0, 0, 10, 10};
    v->spacing = 4;
    box->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    MakeRect("A", box->gameObject(), {100, 30});
    Step();
    // The box shrinks from 500 to 10 + 30 + 10. The second child then adds its 30 and one spacing
    // of 4.
    EXPECT_FLOAT_EQ(box->rect().height, 50);
    MakeRect("B", box->gameObject(), {100, 30});
    Step();
    EXPECT_FLOAT_EQ(box->rect().height, 84);
}
