// Every kind of list view, with and without spacing and padding, scrolled to just before and just
// after each item's edges meet either end of the viewport: the cells shown always cover every item
// that lies in the viewport, even by a sliver, each where the item belongs.
#include <gtest/gtest.h>

#include <algorithm>

#include "list_view_fixture.h"

using namespace engine;
using namespace Velorn;

namespace {

enum class Kind { Simple, Sized, Grid };

struct ViewKind {
    const char* name;
    Kind kind;
    Layout layout;
};

void PrintTo(const ViewKind& kind, std::ostream* os) {
    *os << kind.name;
}

class ListViewVisibilityTest : public list_test::ListViewTest, public testing::WithParamInterface<ViewKind> {
  protected:
    bool Vertical() const { return GetParam().layout == Layout::Vertical; }

    // A view of 300 x 350 (350 x 300 across): items as wide as the view and 100 long, items of
    // their own lengths, or a grid of 100 x 100 items.
    IUListView* Make() {
        Layout layout = GetParam().layout;
        Vector2 view = Vertical() ? Vector2{300, 350} : Vector2{350, 300};
        Vector2 longItem = Vertical() ? Vector2{300, 100} : Vector2{100, 300};
        switch (GetParam().kind) {
            case Kind::Simple:
                return MakeList<USimpleListView>(view, longItem, layout);
            case Kind::Sized:
                if (Vertical())
                    return MakeList<USimpleDiffSizeListView, list_test::SizedItemView>(view, longItem,
                                                                                       layout);
                return MakeList<USimpleDiffSizeListView, list_test::HorizontalSizedItemView>(view, longItem,
                                                                                             layout);
            case Kind::Grid:
                return MakeList<UGridListView>(view, {100, 100}, layout);
        }
        return nullptr;
    }

    // Offsets along the axis (how far the content has scrolled) at which an item edge is one unit
    // from either end of the viewport, within the scrollable range.
    std::vector<float> EdgeOffsets(const ExpectedLayout& layout) const {
        float view = Vertical() ? viewSize.y : viewSize.x;
        float range = (Vertical() ? layout.content.y : layout.content.x) - view;
        std::vector<float> offsets{0, range};
        for (const ItemBox& b : layout.items) {
            float near = Vertical() ? b.top : b.left;
            float far = near + (Vertical() ? b.height : b.width);
            for (float edge : {near, far, near - view, far - view}) {
                for (float d : {-1.0f, 1.0f}) {
                    if (edge + d >= 0 && edge + d <= range) offsets.push_back(edge + d);
                }
            }
        }
        std::sort(offsets.begin(), offsets.end());
        offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
        return offsets;
    }

    static int Failures() {
        const testing::TestResult* result = testing::UnitTest::GetInstance()->current_test_info()->result();
        int failed = 0;
        for (int i = 0; i < result->total_part_count(); ++i)
            failed += result->GetTestPartResult(i).failed() ? 1 : 0;
        return failed;
    }
};

}  // namespace

TEST_P(ListViewVisibilityTest, EveryItemInTheViewportHasACellWhereverTheListIsScrolled) {
    for (float gap : {0.0f, 15.0f}) {
        for (float pad : {0.0f, 25.0f, -25.0f}) {
            SCOPED_TRACE(testing::Message() << "spacing " << gap << ", padding " << pad);
            IUListView* view = Make();
            view->spacing = {gap, gap};
            view->padding = {pad, pad};
            view->SetDataCount(30);
            Step();
            ExpectShowsVisibleItems(view);
            std::vector<float> offsets = EdgeOffsets(LayOut(view));
            std::vector<float> thereAndBack = offsets;
            thereAndBack.insert(thereAndBack.end(), offsets.rbegin(), offsets.rend());
            const int before = Failures();
            for (float offset : thereAndBack) {
                SCOPED_TRACE(testing::Message() << "scrolled by " << offset);
                view->content->anchoredPosition(Vertical() ? Vector2{0, offset} : Vector2{-offset, 0});
                Step();
                ExpectShowsVisibleItems(view);
                // One offset is enough to show what went wrong with this layout.
                if (Failures() > before) break;
            }
            Object::Destroy(view->gameObject());
            Step();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Views, ListViewVisibilityTest,
                         testing::Values(ViewKind{"SimpleVertical", Kind::Simple, Layout::Vertical},
                                         ViewKind{"SimpleHorizontal", Kind::Simple, Layout::Horizontal},
                                         ViewKind{"SizedVertical", Kind::Sized, Layout::Vertical},
                                         ViewKind{"SizedHorizontal", Kind::Sized, Layout::Horizontal},
                                         ViewKind{"GridVertical", Kind::Grid, Layout::Vertical},
                                         ViewKind{"GridHorizontal", Kind::Grid, Layout::Horizontal}),
                         [](const testing::TestParamInfo<ViewKind>& info) { return info.param.name; });
