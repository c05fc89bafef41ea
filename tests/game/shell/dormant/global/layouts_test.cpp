// The one-shot layout builders: the vertical stack and the grid of fixed cells.
#include <gtest/gtest.h>

#include "engine/ui/ui_builders.h"
#include "game/shell/dormant/global/gride_layout.h"
#include "game/shell/dormant/global/vertical_layout.h"
#include "support/world_fixture.h"

using engine::RectTransform;
using engine::Vector2;
using ui_test::MakeCanvas;
using ui_test::MakeRect;

namespace {

class LayoutBuilderTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        list = MakeRect("List", MakeCanvas()->gameObject(), {400, 800});
    }
    RectTransform* Child(float height, bool active = true) {
        // The odd starting position {55, 77} matches no computed place, so a child that the layout
        // left alone can be told from one it moved.
        RectTransform* child = MakeRect("Item", list->gameObject(), {100, height}, {55, 77});
        child->gameObject()->SetActive(active);
        return child;
    }
    RectTransform* list = nullptr;
};

// Placed children are anchored to the top middle of the list with their pivot in their own middle.
// The expected y is therefore minus the distance from the top to the child's middle.
void ExpectPlaced(RectTransform* rect, Vector2 position) {
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, position.x);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, position.y);
    EXPECT_EQ(rect->anchorMin(), (Vector2{0.5f, 1}));
    EXPECT_EQ(rect->anchorMax(), (Vector2{0.5f, 1}));
    EXPECT_EQ(rect->pivot(), (Vector2{0.5f, 0.5f}));
}

TEST_F(LayoutBuilderTest, TheVerticalStackHangsFromTheTopWithGapsExceptAboveTheFirstAndAroundEmptyChildren) {
    RectTransform* first = Child(100);
    RectTransform* second = Child(50);
    RectTransform* empty = Child(0);
    RectTransform* last = Child(20);
    auto* layout = list->gameObject()->AddComponent<VerticalLayout>();
    // With a gap of 10, the first child fills 0 to 100 and the second 110 to 160, its middle at
    // 135. The child of no height lands at 160 and adds no gap of its own. The last one starts at
    // 170, so its middle is at 180.
    layout->spacing = 10;
    layout->BuildChild();
    EXPECT_EQ(list->pivot(), (Vector2{0.5f, 1}));
    ExpectPlaced(first, {0, -50});
    ExpectPlaced(second, {0, -135});
    ExpectPlaced(empty, {0, -160});
    ExpectPlaced(last, {0, -180});
}

TEST_F(LayoutBuilderTest, AnInactiveFirstChildIsSkippedAndTheFirstActiveOneStillGetsTheGap) {
    RectTransform* hidden = Child(100, false);
    RectTransform* shown = Child(40);
    auto* layout = list->gameObject()->AddComponent<VerticalLayout>();
    layout->spacing = 10;
    layout->BuildChild();
    EXPECT_EQ(hidden->anchoredPosition(), (Vector2{55, 77}));
    // The hidden child's height of 100 is not counted, but being first in the list it uses up the
    // exception for the gap: 10 + 40 / 2 = 30.
    ExpectPlaced(shown, {0, -30});
}

TEST_F(LayoutBuilderTest, ThreeColumnsOfSevenCellsPutTheSeventhFirstInTheThirdRowAndSkipInactiveChildren) {
    std::vector<RectTransform*> cells;
    // Eight children with the third switched off leave seven cells to place. The fourth child
    // moves up into the free place at the end of the first row.
    for (int i = 0; i < 8; ++i)
        cells.push_back(Child(33, i != 2));
    auto* grid = list->gameObject()->AddComponent<GrideLayout>();
    grid->m_Col = 3;
    grid->m_Row = 3;
    grid->m_CellSize = {100, 60};
    grid->m_Spacing = 10;
    grid->BuildChild();
    // x0 = (100 * 3 + 10 * 2 - 100) / 2 = 110.
    const Vector2 expected[] = {{-110, -30},  {0, -30},  {0, 0},      {110, -30},
                                {-110, -100}, {0, -100}, {110, -100}, {-110, -170}};
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        // The entry at index 2 of the expected table is a filler that keeps the indexes aligned,
        // and it is not compared.
        if (i == 2) {
            EXPECT_EQ(cells[i]->anchoredPosition(), (Vector2{55, 77})) << "inactive: untouched";
            continue;
        }
        ExpectPlaced(cells[i], expected[i]);
        // The cell size replaces the child's own height of 33.
        EXPECT_FLOAT_EQ(cells[i]->rect().height, 60);
    }
}

TEST_F(LayoutBuilderTest, AGridWithoutColumnsWarnsOnceAndStacksEveryActiveChildInOneColumn) {
    RectTransform* a = Child(10);
    Child(10, false);
    RectTransform* c = Child(10);
    auto* grid = list->gameObject()->AddComponent<GrideLayout>();
    // The column count is left unset, which triggers the fallback: one column, and a row count
    // overwritten from 4 to the number of children.
    grid->m_Row = 4;
    grid->m_CellSize = {80, 50};
    grid->m_Spacing = 5;
    grid->BuildChild();
    EXPECT_EQ(log().Count("row or col cant be 0"), 1u);
    EXPECT_EQ(grid->m_Col, 1);
    EXPECT_EQ(grid->m_Row, 3) << "every child, the inactive one too";
    ExpectPlaced(a, {0, -25});
    // The inactive child takes up no cell although it is counted in the rows: 50 + 5 + 50 / 2 =
    // 80.
    ExpectPlaced(c, {0, -80});
    // The first build stored a column count of 1, so the second finds valid values and has nothing
    // to warn about.
    grid->BuildChild();
    EXPECT_EQ(log().Count("row or col cant be 0"), 1u) << "the fallback is kept";
}

}  // namespace
