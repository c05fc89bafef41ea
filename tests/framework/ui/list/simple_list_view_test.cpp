// One row or column of equal items: the window, cell reuse while scrolling either way, clicks,
// snapping and the guards against sizes of no extent.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/mask.h"
#include "framework/ui/list/u_simple_list_view.h"
#include "list_view_fixture.h"

using namespace engine;
using namespace Velorn;
using list_test::ListViewTest;
using ui_test::Screen;

namespace {

// Gives the tests below a vertical list whose numbers are easy to follow: the content is 10000
// long, the viewport 350, so it scrolls from 0 to 9650 and the start index is the offset divided
// by 100, rounded down. The base fixture's `renders` log gathers what cells were filled with, so a
// test clears it just before the action whose renders it wants to count.
class SimpleListViewTest : public ListViewTest {
  protected:
    // 100 items of 300 x 100 in a view of 300 x 350.
    USimpleListView* HundredItems() {
        USimpleListView* view = MakeList<USimpleListView>({300, 350}, {300, 100}, Layout::Vertical);
        view->SetDataCount(100);
        Step();
        return view;
    }
    // Moves the content directly instead of dragging, so no inertia or drag threshold blurs the
    // offset. A positive y moves the content up and brings later items into view; the frame that
    // follows lets the list react to the new position.
    void ScrollTo(USimpleListView* view, float contentY) {
        view->content->anchoredPosition({0, contentY});
        Step();
    }
};

// Records clicks through the overridable hook in the order they arrive, so a test can tell a
// missing click from a repeated or misplaced one.
class ClickRecordingListView : public USimpleListView {
  public:
    std::vector<int> clicks;

  protected:
    void OnClick(int index) override { clicks.push_back(index); }
};

class TappingTest : public SimpleListViewTest {
  protected:
    // Down and up share one point with no frame between them, so the touch cannot turn into a
    // drag. Two frames then pass before the caller looks at the recorded clicks.
    void Tap(Vector2 screen) {
        Input::SimulateTouchDown(0, screen);
        Input::SimulateTouchUp(0, screen);
        StepFrames(2);
    }
};

}  // namespace

// The extra cell is needed when the viewport cuts items at both ends: at offset 60 it spans 60 to
// 410 and touches items 0 to 4, five of them, though ceil(350 / 100) is 4.
TEST_F(SimpleListViewTest, TheWindowHoldsTheVisibleItemsPlusOneAndAScrollOfOneItemRendersOneIndex) {
    USimpleListView* view = HundredItems();
    EXPECT_EQ(view->GetMaxShowItemNum(), 5) << "ceil(350 / 100) + 1";
    EXPECT_EQ(RenderedIndexes(), (std::vector<int>{0, 1, 2, 3, 4}));
    ASSERT_EQ(view->cellHandlers().size(), 5u);
    EXPECT_EQ(view->content->sizeDelta(), Vector2(300, 10000));
    // Positions are measured from the content's centre: half of 10000 less half an item of 100
    // gives 4950 for the first item.
    EXPECT_EQ(view->GetItemAnchorPos(0), Vector2(0, 4950));
    ExpectShowsVisibleItems(view);

    // The cell has to be remembered before the scroll, because afterwards index 0 has no cell to
    // look up.
    RectTransform* topCell = view->GetCellRootByIndex(0);
    renders.clear();
    // At offset 100 the window moves from items 0-4 to items 1-5. Four indexes stay in it and keep
    // their cells, so item 5 alone is rendered.
    ScrollTo(view, 100);
    EXPECT_EQ(RenderedIndexes(), std::vector<int>{5});
    EXPECT_EQ(renders[0].root, topCell) << "the cell freed at the top is the one reused";
    EXPECT_EQ(view->GetCellRootByIndex(0), nullptr);
    EXPECT_EQ(view->cellHandlers().size(), 5u);
    ExpectShowsVisibleItems(view);

    renders.clear();
    // 150 / 100 rounds down to 1, the same start index as at offset 100.
    ScrollTo(view, 150);
    EXPECT_TRUE(renders.empty()) << "a scroll that keeps the start index does no work";
}

TEST_F(SimpleListViewTest, ScrollingThroughTheWholeListEitherWayShowsExactlyTheWindowFromFiveCells) {
    USimpleListView* view = HundredItems();
    float end = 100 * 100 - 350;
    // Neither 37 nor 53 divides 100, so the stops fall at many different distances from the item
    // edges rather than repeating a few. The steps of 37 end at 9620, short of the end, which is
    // why the end is visited on its own after both loops.
    for (float y = 0; y <= end; y += 37) {
        SCOPED_TRACE(y);
        ScrollTo(view, y);
        ExpectShowsVisibleItems(view);
    }
    for (float y = end; y >= 0; y -= 53) {
        SCOPED_TRACE(y);
        ScrollTo(view, y);
        ExpectShowsVisibleItems(view);
    }
    ScrollTo(view, end);
    // 9650 / 100 rounds down to 96, which leaves items 96 to 99: one fewer than the window could
    // hold.
    EXPECT_EQ(view->GetStartIndex(), 96);
    EXPECT_EQ(view->GetCurrentShowItemNum(), 4) << "the last four items";
    ExpectShowsVisibleItems(view);
    EXPECT_EQ(view->cellHandlers().size(), 5u) << "cells are never made beyond the largest window";
}

TEST_F(SimpleListViewTest, ScrollingBackRendersTheIndexesThatEnterAtTheTopIntoTheCellsFreedAtTheBottom) {
    USimpleListView* view = HundredItems();
    ScrollTo(view, 1000);
    RectTransform* bottomCell = view->GetCellRootByIndex(14);
    renders.clear();
    // The window goes from items 10-14 to items 8-12, which frees the cells of 13 and 14 for items
    // 8 and 9. Which of the two gets which cell is left open, so either may hold the old bottom
    // cell.
    ScrollTo(view, 800);
    EXPECT_EQ(RenderedIndexes(), (std::vector<int>{8, 9}));
    EXPECT_TRUE(renders[0].root == bottomCell || renders[1].root == bottomCell);
    ExpectShowsVisibleItems(view);
}

TEST_F(SimpleListViewTest, AListJumpedInTheFrameItWasFilledShowsTheItemsItJumpedTo) {
    USimpleListView* view = MakeList<USimpleListView>({300, 350}, {300, 100}, Layout::Vertical);
    view->SetDataCount(100);
    // No frame runs between filling and jumping, so the jump has to work on a list that has not
    // been through an update yet. The exact start index is left open; the cells are compared with
    // wherever the content ended up.
    view->Jump2Index(50);
    Step();
    EXPECT_GT(view->GetStartIndex(), 0);
    ExpectShowsVisibleItems(view);
}

// A new count may come with new data, so even an unchanged count has to render every shown item
// again, and does so within the call. A forced update with the same window finds nothing to
// render.
TEST_F(SimpleListViewTest, SetDataCountRendersTheWholeWindowAgainAndForceUpdateListNoneOfIt) {
    USimpleListView* view = HundredItems();
    ScrollTo(view, 300);
    renders.clear();
    view->ForceUpdateList();
    EXPECT_TRUE(renders.empty());
    EXPECT_EQ(view->lastStartInex(), 3);
    view->SetDataCount(100);
    EXPECT_EQ(RenderedIndexes(), (std::vector<int>{3, 4, 5, 6, 7}));
    ExpectShowsVisibleItems(view);

    renders.clear();
    // The content shrinks to 200 while still scrolled by 300. Index 3 is past the end of two
    // items, so the window falls back to the start and renders 0 and 1 rather than nothing.
    view->SetDataCount(2);
    Step();
    EXPECT_EQ(view->content->sizeDelta().y, 200);
    EXPECT_EQ(RenderedIndexes(), (std::vector<int>{0, 1})) << "the content shrank and sprang back to the top";
    ExpectShowsVisibleItems(view);
}

TEST_F(SimpleListViewTest, AStartIndexPastEitherEndGivesTheFirstItems) {
    USimpleListView* view = HundredItems();
    struct Case {
        float contentY;
        int start;
    } cases[] = {{9999, 99}, {10000, 0}, {12000, 0}, {-99, 0}, {-250, 0}};
    // No frame runs between setting the position and reading the index, so the scroll view cannot
    // pull an out-of-range offset back first. 9999 still lies within item 99, while 10000 / 100
    // gives 100, one past the last index, and falls back to 0 as negative offsets do.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentY);
        view->content->anchoredPosition({0, c.contentY});
        EXPECT_EQ(view->GetStartIndex(), c.start);
    }
}

TEST_F(SimpleListViewTest, CellsOfAHorizontalListAlignAcrossTheAxisAndThoseOfAVerticalListAlongIt) {
    struct Case {
        Layout layout;
        Alignment alignment;
        Vector2 firstItem;
    } cases[] = {
        {Layout::Horizontal, Alignment::Top, {-150, 50}},
        {Layout::Horizontal, Alignment::Bottom, {-150, -50}},
        {Layout::Horizontal, Alignment::Mid, {-150, 0}},
        {Layout::Vertical, Alignment::Left, {-150, 150}},
        {Layout::Vertical, Alignment::Right, {150, 150}},
        {Layout::Vertical, Alignment::Mid, {0, 150}},
    };
    // Across the axis the content is as large as the view. For the horizontal list that gives x =
    // -400 / 2 + 100 / 2 = -150 and, aligned to the top, y = 200 / 2 - 100 / 2 = 50. The vertical
    // content is 400 x 400, so its first item lies at y = 200 - 50 = 150.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        auto* view = MakeList<USimpleListView>({400, 200}, {100, 100}, c.layout);
        view->alignment = c.alignment;
        view->SetDataCount(4);
        EXPECT_EQ(view->GetItemAnchorPos(0), c.firstItem);
        ExpectShowsVisibleItems(view);
    }
}

TEST_F(SimpleListViewTest, PaddingAndSpacingPlaceTheItemsAndSizeTheContent) {
    auto* view = MakeList<USimpleListView>({300, 350}, {300, 100}, Layout::Vertical);
    view->padding = {10, 20};
    view->spacing = {0, 30};
    view->SetDataCount(3);
    // Spacing counts between items and padding at both ends: 300 + 60 + 40 = 400. The width stays
    // 300, as padding across the axis shifts the items without widening the content.
    EXPECT_EQ(view->content->sizeDelta(), Vector2(300, 3 * 100 + 2 * 30 + 2 * 20));
    // ch/2 - h/2 - (h + sy) * i - py, x: -px.
    EXPECT_EQ(view->GetItemAnchorPos(1), Vector2(-10, 200 - 50 - 130 - 20));
    // With a count of 0, a plain (count - 1) * spacing would be -30 and would cut the 40 of
    // padding down to 10.
    view->SetDataCount(0);
    EXPECT_EQ(view->content->sizeDelta(), Vector2(300, 40)) << "no spacing term without items";
}

TEST_F(SimpleListViewTest, AShortMidAlignedListSizesItsViewportToTheContent) {
    auto* view = MakeList<USimpleListView>({300, 350}, {300, 100}, Layout::Vertical);
    view->alignment = Alignment::Mid;
    RectTransform* viewport = ui_test::MakeRect("Viewport", view->gameObject(), {300, 350});
    view->viewPort = viewport;
    // Two items need 200 of the 350 available, so the viewport shrinks to 200 and is placed half
    // its new size left and up: -300 / 2 and 200 / 2.
    view->SetDataCount(2);
    EXPECT_EQ(viewport->sizeDelta(), Vector2(300, 200));
    EXPECT_EQ(viewport->anchoredPosition(), Vector2(-150, 100));
}

// Objects are handed out by position in a kept list, and an index beyond that list adds a single
// object whatever its value. Asking for 5 when one object exists therefore makes the object at
// index 1, and asking for 2 next makes the third.
TEST_F(SimpleListViewTest, ItemObjectsForOwnersAreKeptInOrderAndHiddenFromTheShownCountOn) {
    auto* view = MakeList<USimpleListView>({300, 350}, {300, 100}, Layout::Vertical);
    view->SetDataCount(3);
    RectTransform* content = view->content.get();
    GameObject* first = view->GetItemGameObject(content, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), content->gameObject());
    GameObject* second = view->GetItemGameObject(content, 5);
    EXPECT_NE(second, first) << "an index past the end makes one more";
    GameObject* third = view->GetItemGameObject(content, 2);
    EXPECT_EQ(view->GetItemGameObject(content, 0), first);
    EXPECT_TRUE(first->activeSelf()) << "a kept object is handed out active";
    EXPECT_EQ(view->GetItemGameObject(content, 1), second);
    EXPECT_EQ(view->GetItemGameObject(content, 2), third);
    view->SetDataCount(2);
    view->HideNonuseableItems();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FALSE(third->activeSelf()) << "from the two items shown on";
}

// Initialisation happens inside the first SetDataCount, so settings such as needMask must be in
// place before that call. With pivot and anchor at the top left, an anchored position of zero
// means unscrolled.
TEST_F(SimpleListViewTest, InitialisationMakesTheContentAtTheTopLeftAndAddsTheMaskWhenAsked) {
    auto* view = MakeList<USimpleListView>({300, 350}, {300, 100}, Layout::Horizontal);
    view->needMask = true;
    EXPECT_EQ(view->GetCellRootByIndex(0), nullptr) << "nothing before initialisation";
    view->SetDataCount(1);
    ASSERT_TRUE(view->content);
    EXPECT_EQ(view->content->name(), "content");
    EXPECT_EQ(view->content->gameObject()->layer, 5);
    EXPECT_EQ(view->content->pivot(), Vector2(0, 1));
    EXPECT_EQ(view->content->anchorMin(), Vector2(0, 1));
    EXPECT_EQ(scroll->content.get(), view->content.get());
    EXPECT_TRUE(scroll->horizontal);
    EXPECT_FALSE(scroll->vertical);
    EXPECT_EQ(view->scrollRectSize(), Vector2(300, 350));
    EXPECT_NE(view->GetComponent<Mask>(), nullptr);
    EXPECT_EQ(view->GetComponents<Graphic>().size(), 1u) << "the view's own image serves the mask";
}

// Items repeat every 120: 100 of item and 20 of gap. A tap 110 below the top edge falls in the gap
// from 100 to 120. Once scrolled by 240, a tap 50 below the edge is at 290 in the content, inside
// item 2, which spans 240 to 340.
TEST_F(TappingTest, AClickOnAnItemIsReportedWithItsIndexAndOneInTheSpacingIsNot) {
    auto* view = MakeList<ClickRecordingListView>({300, 350}, {300, 100}, Layout::Vertical);
    view->spacing = {0, 20};
    view->SetDataCount(10);
    Step();
    // The view's top edge is 175 above the screen's centre; item 1 spans 120 to 220 below it.
    Tap(Screen({0, 175 - 170}));
    EXPECT_EQ(view->clicks, std::vector<int>{1});
    Tap(Screen({0, 175 - 110}));
    EXPECT_EQ(view->clicks, std::vector<int>{1}) << "between items 0 and 1";
    view->content->anchoredPosition({0, 240});
    Step();
    Tap(Screen({100, 175 - 50}));
    EXPECT_EQ(view->clicks, (std::vector<int>{1, 2})) << "scrolled by two items";
    EXPECT_EQ(view->leftTopCorner(), Vector2(375 - 150, 667 + 175));
}

TEST_F(TappingTest, OnAScaledCanvasAClickIsMeasuredInCanvasUnits) {
    canvas->scaleFactor(2);
    Step();
    auto* view = MakeList<ClickRecordingListView>({300, 350}, {300, 100}, Layout::Vertical);
    view->SetDataCount(10);
    Step();
    // Item 1's centre lies 150 canvas units below the view's top edge, 175 above the centre: 300
    // and 350 screen pixels.
    Tap({375, 667 + 350 - 300});
    EXPECT_EQ(view->clicks, std::vector<int>{1});
}

// The view shows one item of four at a time, so three steps of 300 cover the range of 900 and each
// is a third of it. Position 0.5 is thus 1.5 steps, a tie that goes to index 2.
TEST_F(SimpleListViewTest, ASnapRoundsToTheNearestItemTweensThereInAQuarterSecondAndTellsTheIndexAtOnce) {
    auto* view = MakeList<USimpleListView>({300, 100}, {300, 100}, Layout::Horizontal);
    std::vector<int> told;
    view->SetIndexUpdater([&told](int index) { told.push_back(index); });
    view->SetDataCount(4);
    EXPECT_FLOAT_EQ(view->cellPrecent(), 1.0f / 3);
    scroll->horizontalNormalizedPosition(0.5f);
    view->Move2Target(0.5f);
    EXPECT_EQ(told, std::vector<int>{2}) << "1.5 rounds to the even neighbour";
    // 0.2 s is still short of the quarter second; the further 0.1 s carries the tween past its
    // end.
    StepSeconds(0.2f, 0.05f);
    EXPECT_LT(scroll->horizontalNormalizedPosition(), 2.0f / 3 - 1e-3f);
    StepSeconds(0.1f, 0.05f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 2.0f / 3, 1e-4f);
    ExpectShowsVisibleItems(view);

    // The step back starts from the index last snapped to, 2, and no frame runs before the jump,
    // so the jump has to hold its own against a tween that has just begun.
    view->Move2Pre();
    EXPECT_EQ(told, (std::vector<int>{2, 1}));
    view->Jump2Index(3);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-4f) << "a jump is immediate";
    EXPECT_EQ(told.size(), 2u) << "and tells nobody";
}

TEST_F(SimpleListViewTest, WithSnappingOnADragIsHeldInsideTheListAndSnapsToAnItemWhenItEnds) {
    auto* view = MakeList<USimpleListView>({300, 100}, {300, 100}, Layout::Horizontal);
    view->autoAdjustPosition(true);
    std::vector<int> told;
    view->SetIndexUpdater([&told](int index) { told.push_back(index); });
    view->SetDataCount(4);
    Step();
    // The move is split over ten frames so that it is seen as a drag, and the frame after the
    // release lets the end of the drag, and with it the snap, take place.
    auto drag = [](float dx) {
        Input::SimulateTouchDown(0, Screen({0, 0}));
        Step();
        for (int i = 1; i <= 10; ++i) {
            Input::SimulateTouchMove(0, Screen({dx * static_cast<float>(i) / 10, 0}));
            Step();
        }
        Input::SimulateTouchUp(0, Screen({dx, 0}));
        Step();
    };
    drag(100);
    EXPECT_EQ(view->content->anchoredPosition().x, 0) << "no stretch past the start";
    EXPECT_EQ(told, std::vector<int>{0});
    drag(-200);
    EXPECT_EQ(told, (std::vector<int>{0, 1})) << "200 of 900: 0.67 steps, rounded to the second item";
    StepSeconds(0.3f);
    EXPECT_NEAR(view->content->anchoredPosition().x, -300, 0.5f);
    ExpectShowsVisibleItems(view);
}

TEST_F(SimpleListViewTest, ANewDragStopsASnapStillRunning) {
    auto* view = MakeList<USimpleListView>({300, 100}, {300, 100}, Layout::Horizontal);
    view->SetDataCount(4);
    view->Move2Target(1);
    StepSeconds(0.1f, 0.05f);
    // The drag is begun by calling the handler directly, while the tween is 0.1 s into its quarter
    // second. The remaining time is then allowed to run out: a tween still alive would have moved
    // the position.
    PointerEventData press;
    view->OnBeginDrag(press);
    float at = scroll->horizontalNormalizedPosition();
    StepSeconds(0.3f, 0.05f);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), at);
}

// The step is 1 / (count - 1), which divides by zero for one item and is negative for none. It is
// 0 in both cases instead, and every move has to stop before dividing by it, or the content would
// get a position that is not finite.
TEST_F(SimpleListViewTest, ListsOfFewerThanTwoItemsHaveNoStepToSnapOrJumpTo) {
    for (int count : {0, 1}) {
        SCOPED_TRACE(count);
        auto* view = MakeList<USimpleListView>({300, 100}, {300, 100}, Layout::Horizontal);
        std::vector<int> told;
        view->SetIndexUpdater([&told](int index) { told.push_back(index); });
        view->SetDataCount(count);
        EXPECT_EQ(view->cellPrecent(), 0);
        Vector2 before = view->content->anchoredPosition();
        view->Move2Target(1);
        view->Move2Next();
        view->MoveByIndex(1);
        view->Jump2Index(1);
        StepSeconds(0.3f);
        EXPECT_TRUE(told.empty());
        EXPECT_EQ(view->content->anchoredPosition(), before);
        EXPECT_TRUE(Finite(view->content->anchoredPosition()));
    }
}

// The start index divides the offset by item size plus spacing, which is zero in all three cases;
// in the second, 50 and -50 cancel out. The position of -40, 40 puts a scroll of 40 on whichever
// axis the layout uses, so the division would really be reached.
TEST_F(SimpleListViewTest, ItemsWithNoExtentAlongTheAxisLeaveTheViewAsItIs) {
    struct Case {
        Layout layout;
        Vector2 itemSize;
        Vector2 spacing;
    } cases[] = {
        {Layout::Vertical, {300, 0}, {0, 0}},
        {Layout::Vertical, {300, 50}, {0, -50}},
        {Layout::Horizontal, {0, 100}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.layout));
        auto* view = MakeList<USimpleListView>({300, 350}, c.itemSize, c.layout);
        view->spacing = c.spacing;
        view->SetDataCount(10);
        view->content->anchoredPosition({-40, 40});
        Step();
        view->ForceUpdateList();
        EXPECT_TRUE(view->cellHandlers().empty());
        EXPECT_TRUE(renders.empty());
        EXPECT_EQ(view->GetStartIndex(), 0);
        EXPECT_TRUE(Finite(view->GetItemAnchorPos(3)));
        EXPECT_TRUE(Finite(view->content->sizeDelta()));
    }
}

TEST_F(SimpleListViewTest, AViewWithoutAScrollViewOrAnItemViewSaysSo) {
    GameObject* bare = ui_test::MakeImage("Bare", canvas->gameObject(), {100, 100})->gameObject();
    auto* orphan = bare->AddComponent<USimpleListView>();
    orphan->SetDataCount(3);
    EXPECT_FALSE(orphan->initialized());
    EXPECT_TRUE(log().Contains(LogType::Error, "List view Bare has no scroll view"));

    auto* view = MakeList<USimpleListView, IUListItemView>({300, 350}, {300, 100}, Layout::Vertical);
    // Destroyed at once, because an ordinary Destroy waits for the end of a frame and none runs
    // before SetDataCount looks for the item view.
    Object::DestroyImmediate(view->itemPrefab->GetComponent<IUListItemView>());
    view->SetDataCount(3);
    EXPECT_TRUE(log().Contains(LogType::Error, "List view List: the item template has no item view"));
    EXPECT_TRUE(view->cellHandlers().empty());
}
