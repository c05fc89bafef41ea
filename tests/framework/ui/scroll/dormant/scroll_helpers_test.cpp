// Paged snapping of a plain scroll view, the overshoot guard and the icon-and-label centring.
#include <gtest/gtest.h>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "framework/ui/scroll/dormant/scroll_rect_auto_adjust_position.h"
#include "framework/ui/scroll/dormant/scroll_rect_protect.h"
#include "framework/ui/scroll/dormant/ui_center_helper.h"
#include "support/world_fixture.h"

using namespace engine;
using namespace Velorn;
using testing_support::WorldTest;

namespace {

class ScrollHelpersTest : public WorldTest {
  protected:
    // The base set-up runs first, then the canvas and scroll view are built and one frame passes,
    // so each test starts from a scroll view that has been through an update.
    void SetUp() override {
        WorldTest::SetUp();
        canvas = ui_test::MakeCanvas();
        // Pages of 300: 900 of content can move by 600 on each axis.
        scroll = ui_test::MakeScrollView(canvas->gameObject(), {300, 300}, {900, 900});
        Step();
    }
    // Each call adds another pager to the same scroll object. The layout and scroll view are
    // filled in before EnableAutoAdjust, which takes the page count; the step between pages comes
    // out as 1 / (pages - 1), so 5 pages give 0.25.
    ScrollRectAutoAdjustPosition* Pager(Layout layout, int pages) {
        auto* pager = scroll->gameObject()->AddComponent<ScrollRectAutoAdjustPosition>();
        pager->m_Layout = layout;
        pager->m_ScrollRect = scroll;
        pager->EnableAutoAdjust(pages);
        return pager;
    }
    static PointerEventData At(Vector2 position) {
        PointerEventData data;
        data.position = position;
        return data;
    }
    Canvas* canvas = nullptr;
    ScrollRect* scroll = nullptr;
};

}  // namespace

TEST_F(ScrollHelpersTest, ADragEndSnapsToThePageNearestThePositionNudgedInTheDragsDirection) {
    ScrollRectAutoAdjustPosition* pager = Pager(Layout::Horizontal, 5);
    EXPECT_FLOAT_EQ(pager->cellPrecent(), 0.25f);
    scroll->horizontalNormalizedPosition(0.30f);
    PointerEventData begin = At({400, 600});
    pager->OnBeginDrag(begin);
    EXPECT_EQ(pager->beginPosition(), Vector2(400, 600));
    // The pointer goes 50 left and 40 up. Only the horizontal part counts in this layout, and
    // moving left raises the position. Without the nudge, 0.30 / 0.25 = 1.2 would round to page 1
    // and end at 0.25.
    PointerEventData end = At({350, 640});
    pager->OnEndDrag(end);
    StepSeconds(0.3f);
    // 0.30 + 50 * 0.002 = 0.40 -> round(1.6) = 2 -> 0.5.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(ScrollHelpersTest, AVerticalDragNudgesByAThousandthPerUnit) {
    ScrollRectAutoAdjustPosition* pager = Pager(Layout::Vertical, 3);
    scroll->verticalNormalizedPosition(0.6f);
    PointerEventData begin = At({0, 500});
    pager->OnBeginDrag(begin);
    // Moving down by 200 raises the vertical position. Three pages lie 0.5 apart, so an unnudged
    // 0.6 would round to the middle page at 0.5 and the check for 1 would fail.
    PointerEventData end = At({0, 300});
    pager->OnEndDrag(end);
    StepSeconds(0.3f);
    // 0.6 + 200 * 0.001 = 0.8 -> round(1.6) = 2 -> 1.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
}

// With steps of 0.5, the target 0.25 is 0.5 steps and rounds to page 0, while 0.75 is 1.5 steps
// and rounds to page 2, at position 1. Targets outside the range, -3 and 7, end on the first and
// last page.
TEST_F(ScrollHelpersTest, HalfwayTargetsRoundToTheEvenPage) {
    ScrollRectAutoAdjustPosition* pager = Pager(Layout::Horizontal, 3);
    struct Case {
        float target;
        float page;
    } cases[] = {{0.25f, 0}, {0.75f, 1}, {-3, 0}, {7, 1}, {0.3f, 0.5f}};
    // The cases share one scroll view, each starting where the one before ended. The last leaves
    // it at 0.5, the middle page, which the steps back and forward below depend on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        pager->Move2Target(c.target);
        StepSeconds(0.3f);
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.page, 1e-4f);
    }
    pager->Move2Pre();
    StepSeconds(0.3f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-4f);
    pager->Move2Next();
    StepSeconds(0.3f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(ScrollHelpersTest, ASnapTakesAQuarterSecond) {
    ScrollRectAutoAdjustPosition* pager = Pager(Layout::Horizontal, 3);
    pager->Move2Target(1);
    // Four frames of 0.05 s leave the snap measurably short of its end; the fifth completes the
    // 0.25 s.
    StepSeconds(0.2f, 0.05f);
    EXPECT_LT(scroll->horizontalNormalizedPosition(), 1 - 1e-3f);
    StepSeconds(0.05f, 0.05f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-4f);
}

// Zero or one page gives 1 / (pages - 1) no usable value, so the step stays 0 and moves are
// ignored.
TEST_F(ScrollHelpersTest, FewerThanTwoPagesHaveNothingToSnapTo) {
    for (int pages : {0, 1}) {
        SCOPED_TRACE(pages);
        ScrollRectAutoAdjustPosition* pager = Pager(Layout::Horizontal, pages);
        // 0.3 is neither end of the range, so a snap to either would show.
        scroll->horizontalNormalizedPosition(0.3f);
        EXPECT_EQ(pager->cellPrecent(), 0);
        pager->Move2Target(1);
        pager->Move2Next();
        StepSeconds(0.3f);
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.3f, 1e-4f);
    }
}

TEST_F(ScrollHelpersTest, TheGuardClampsAPositionOutsideTheRangeAndLeavesOneInsideAlone) {
    auto* guard = scroll->gameObject()->AddComponent<ScrollRectProtect>();
    EXPECT_EQ(guard->m_Rect.get(), scroll) << "the scroll view on its own object";
    // The vertical 1.0 lies exactly on the limit and must count as inside, so the content may not
    // shift at all.
    scroll->normalizedPosition({0.5f, 1.0f});
    Vector2 inside = scroll->content->anchoredPosition();
    Step();
    EXPECT_EQ(scroll->content->anchoredPosition(), inside);
    // One axis is below 0 and the other above 1, so both limits are tested in a single frame.
    scroll->normalizedPosition({-0.1f, 1.2f});
    Step();
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-4f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
}

TEST_F(ScrollHelpersTest, AnIconAndALabelAreCentredAsOneRow) {
    Image* icon = ui_test::MakeImage("Icon", canvas->gameObject(), {40, 40}, {0, 30});
    icon->sprite = Sprite::Create("icon", 40, 40);
    // The y of 30 and z of 2 are there to show that centring changes x alone.
    icon->transform()->localPosition({0, 30, 2});
    auto* label =
        ui_test::MakeRect("Label", canvas->gameObject(), {400, 50})->gameObject()->AddComponent<Text>();
    label->text = "Coins";
    label->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    float tw = label->preferredWidth();
    // A label measured as zero wide would make the expected positions below meaningless.
    ASSERT_GT(tw, 0);
    UICenterHelper::CenterImageWithText(icon, label, 10);
    // The row is the icon's 40, the gap of 10 and the measured text, not the label's 400 wide
    // rectangle, centred on x = 0. For a text 100 wide, left is -75, the icon's centre goes to -55
    // and the label to -25.
    float left = -(tw + 40 + 10) / 2;
    EXPECT_FLOAT_EQ(icon->transform()->localPosition().x, left + 20);
    EXPECT_FLOAT_EQ(icon->transform()->localPosition().y, 30);
    EXPECT_FLOAT_EQ(icon->transform()->localPosition().z, 2);
    EXPECT_FLOAT_EQ(label->transform()->localPosition().x, left + 50);
    // A missing icon must be tolerated; the call passes if it returns without throwing.
    UICenterHelper::CenterImageWithText(nullptr, label, 10);
}
