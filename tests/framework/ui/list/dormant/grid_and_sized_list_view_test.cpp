// The grid and the list of items of their own sizes: their windows while scrolling either way,
// their positions, and a grid whose view cannot hold one item.
#include <gtest/gtest.h>

#include "framework/ui/list/dormant/u_grid_list_view.h"
#include "framework/ui/list/dormant/u_simple_diff_size_list_view.h"
#include "../list_view_fixture.h"

using namespace engine;
using namespace Velorn;
using list_test::HorizontalSizedItemView;
using list_test::ListViewTest;
using list_test::SizedItemView;

namespace {

using GridListViewTest = ListViewTest;
using SizedListViewTest = ListViewTest;

}  // namespace

TEST_F(GridListViewTest, RowsFillFromTheViewsWidthAndTheWindowHoldsWholeRows) {
    auto* grid = MakeList<UGridListView>({300, 350}, {100, 100}, Layout::Vertical);
    grid->SetDataCount(100);
    // 300 / 100 gives 3 items across, and 350 / 100 is cut down to 3 whole rows. 100 items then
    // need 34 rows, the last holding one.
    EXPECT_EQ(grid->numPerRow(), 3);
    EXPECT_EQ(grid->numPerColumn(), 3);
    EXPECT_EQ(grid->content->sizeDelta(), Vector2(300, 3400)) << "34 rows";
    EXPECT_EQ(grid->GetMaxShowItemNum(), 15) << "3 * (350 / 100 + 2)";
    // Anchors run from the content's centre to the item's centre, y upwards. Item 4 is in column
    // 1, row 1: x = 150 - 150 = 0, y = 1700 - 100 - 50 = 1550.
    EXPECT_EQ(grid->GetItemAnchorPos(4), Vector2(0, 1550)) << "second column of the second row";
    EXPECT_EQ(grid->GetItemAnchorPos(2), Vector2(100, 1650));
    ExpectShowsVisibleItems(grid);
    grid->content->anchoredPosition({0, 100});
    Step();
    // An offset of 100 is exactly one row, so row 0 is out and the window begins with item 3.
    EXPECT_EQ(grid->GetStartIndex(), 3);
    ExpectShowsVisibleItems(grid);
}

TEST_F(GridListViewTest, ScrollingThroughAGridEitherWayShowsExactlyTheWindow) {
    auto* grid = MakeList<UGridListView>({300, 350}, {100, 100}, Layout::Vertical);
    grid->spacing = {0, 10};
    grid->SetDataCount(50);
    Step();
    // 50 items make 17 rows, 17 * 100 + 16 * 10 = 1860 long, so the last offset is 1510.
    float end = grid->content->sizeDelta().y - 350;
    // Rows repeat every 110, which neither 45 nor the 70 used on the way back divides, so row
    // edges meet the view at changing offsets.
    for (float y = 0; y <= end; y += 45) {
        SCOPED_TRACE(y);
        grid->content->anchoredPosition({0, y});
        Step();
        ExpectShowsVisibleItems(grid);
    }
    for (float y = end; y >= 0; y -= 70) {
        SCOPED_TRACE(y);
        grid->content->anchoredPosition({0, y});
        Step();
        ExpectShowsVisibleItems(grid);
    }
    // Cells are reused: 50 items pass by, yet no more cells exist than one window of 3 * (3 + 2).
    EXPECT_LE(grid->cellHandlers().size(), 15u);
}

TEST_F(GridListViewTest, AHorizontalGridStacksColumnsOfTheSetCount) {
    auto* grid = MakeList<UGridListView>({350, 300}, {100, 100}, Layout::Horizontal);
    // Set before the data count, which lays the grid out. Seven items in columns of two make 4
    // columns, 4 * 100 + 3 * 10 = 430 wide.
    grid->m_MaxCol = 2;
    grid->spacing = {10, 20};
    grid->SetDataCount(7);
    EXPECT_EQ(grid->numPerColumn(), 2);
    EXPECT_EQ(grid->content->sizeDelta(), Vector2(430, 300)) << "4 columns";
    // Item 3 starts at 110 across and 120 down, so its centre is (160, 170); from the content's
    // centre (215, 150) that is (-55, -20).
    EXPECT_EQ(grid->GetItemAnchorPos(3), Vector2(-55, -20)) << "second row of the second column";
    EXPECT_EQ(grid->GetMaxShowItemNum(), 10);
    // Columns repeat every 110, so at 115 the first column is past and the window begins with item
    // 2. The content moves left, hence the negative x.
    grid->content->anchoredPosition({-115, 0});
    EXPECT_EQ(grid->GetStartIndex(), 2);
    grid->HideNonuseableItems();
}

TEST_F(GridListViewTest, AViewTooSmallForOneItemSaysSoAndPlacesNothing) {
    auto* grid = MakeList<UGridListView>({50, 350}, {100, 100}, Layout::Vertical);
    grid->SetDataCount(5);
    EXPECT_TRUE(log().Contains(LogType::Error, "ScrollRect size is too small to contain even one item"));
    EXPECT_EQ(grid->numPerRow(), 0);
    EXPECT_TRUE(grid->cellHandlers().empty());
    EXPECT_TRUE(renders.empty());
    // Rows and columns come from dividing by the items per line, which is 0 here, so the geometry
    // calls need a way out that still gives finite numbers.
    EXPECT_TRUE(Finite(grid->GetItemAnchorPos(3)));
    EXPECT_TRUE(Finite(grid->GetContentSize()));
    EXPECT_EQ(grid->GetStartIndex(), 0);
    grid->content->anchoredPosition({0, 200});
    Step();
    EXPECT_TRUE(grid->cellHandlers().empty()) << "scrolling does nothing either";
}

TEST_F(SizedListViewTest, TheWindowRunsFromTheFirstItemReachingPastTheOffsetUntilTheViewIsFull) {
    auto* list = MakeList<USimpleDiffSizeListView, SizedItemView>({300, 200}, {300, 100}, Layout::Vertical);
    list->spacing = {0, 10};
    list->SetDataCount(9);
    // Lengths 100, 50 and 150 repeat three times, 900 in all, and each of the nine items has a gap
    // of 10 before it, the first included.
    EXPECT_EQ(list->content->sizeDelta(), Vector2(300, 990));
    EXPECT_EQ(list->GetStartIndex(), 0);
    // Items 0 to 3 span 10-110, 120-170, 180-330 and 340-440 below the content's top.
    EXPECT_EQ(list->GetMaxShowItemNum(), 4) << "seen from item 0's far edge, items 1 and 2 fill the view";
    EXPECT_EQ(RenderedIndexes(), (std::vector<int>{0, 1, 2, 3}));
    // Item 0 spans 10-110, so its centre is at 60, and 990 / 2 - 60 = 435. Item 1 has its centre
    // at 145, which gives 350.
    EXPECT_EQ(list->GetItemAnchorPos(0), Vector2(0, 435));
    EXPECT_EQ(list->GetItemAnchorPos(1), Vector2(0, 350));
    ExpectShowsVisibleItems(list);

    // The view now covers 165-365: the last 5 of item 1, all of item 2 and the start of item 3.
    list->content->anchoredPosition({0, 165});
    Step();
    EXPECT_EQ(list->GetStartIndex(), 1) << "item 1 ends at 170";
    EXPECT_EQ(list->GetMaxShowItemNum(), 4) << "items 1 to 3, and one more";
    ExpectShowsVisibleItems(list);
    list->content->anchoredPosition({0, 170});
    EXPECT_EQ(list->GetStartIndex(), 2) << "an item ending exactly at the offset is out";
}

TEST_F(SizedListViewTest, ScrollingEitherWayShowsExactlyTheWindow) {
    auto* list = MakeList<USimpleDiffSizeListView, HorizontalSizedItemView>({300, 300}, {100, 300},
                                                                            Layout::Horizontal);
    list->spacing = {20, 0};
    list->SetDataCount(30);
    Step();
    // Item 1 begins at 20 + 100 + 20 = 140 and ends at 190. Taking off half its width of 50 gives
    // its centre, 165 from the content's left edge.
    EXPECT_EQ(list->GetItemAnchorPos(1), Vector2(-list->content->sizeDelta().x / 2 - 25 + 190, 0));
    float end = list->content->sizeDelta().x - 300;
    // Three items with their gaps repeat every 360, which neither 41 nor 67 divides, so the stops
    // fall at varying places within the items.
    for (float x = 0; x <= end; x += 41) {
        SCOPED_TRACE(x);
        list->content->anchoredPosition({-x, 0});
        Step();
        ExpectShowsVisibleItems(list);
    }
    for (float x = end; x >= 0; x -= 67) {
        SCOPED_TRACE(x);
        list->content->anchoredPosition({-x, 0});
        Step();
        ExpectShowsVisibleItems(list);
    }
}

TEST_F(SizedListViewTest, WithoutAnItemViewNothingIsPlaced) {
    auto* list = MakeList<USimpleDiffSizeListView, IUListItemView>({300, 200}, {300, 100}, Layout::Vertical);
    // Sizes are asked of the item view on the template. It has to be gone before the data count is
    // set in this same frame, so the immediate form of destroying is used.
    Object::DestroyImmediate(list->itemPrefab->GetComponent<IUListItemView>());
    list->SetDataCount(4);
    EXPECT_TRUE(list->cellHandlers().empty());
    EXPECT_TRUE(Finite(list->GetItemAnchorPos(2)));
}
