// A canvas with a list view made by the test: a scroll view of a chosen size centred on the
// screen, an inactive item template of a chosen size, and a renderer that records each call; and
// what the view should show, worked out from its settings.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_builders.h"
#include "framework/ui/list/i_u_list_item_view.h"
#include "framework/ui/list/i_u_list_view.h"
#include "framework/ui/list/dormant/u_grid_list_view.h"
#include "framework/ui/list/dormant/u_simple_diff_size_list_view.h"
#include "framework/ui/list/u_simple_list_view.h"
#include "support/world_fixture.h"

namespace list_test {

struct Render {
    engine::RectTransform* root;
    int index;
};

// Items 100, 50 and 150 long in turn along the axis, 300 across.
class SizedItemView : public Velorn::UListItemView {
  public:
    engine::Vector2 GetItemSize(int index) override {
        static const float lengths[] = {100, 50, 150};
        float length = index < 0 ? 100 : lengths[index % 3];
        return engine::Vector2{300, length};
    }
};

class HorizontalSizedItemView : public SizedItemView {
  public:
    engine::Vector2 GetItemSize(int index) override {
        engine::Vector2 s = SizedItemView::GetItemSize(index);
        return {s.y, s.x};
    }
};

class ListViewTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        canvas = ui_test::MakeCanvas();
    }

    // The view's object carries an image (for raycasts), the scroll view and the list view; the
    // item template carries ItemView (UListItemView unless the test says otherwise).
    template <class View, class ItemView = Velorn::UListItemView>
    View* MakeList(engine::Vector2 viewSize, engine::Vector2 itemSize, Velorn::Layout layout) {
        this->viewSize = viewSize;
        this->itemSize = itemSize;
        engine::GameObject* go = ui_test::MakeImage("List", canvas->gameObject(), viewSize)->gameObject();
        scroll = go->AddComponent<engine::ScrollRect>();
        auto* view = go->AddComponent<View>();
        view->layout = layout;
        view->itemPrefab = engine::GameObject::Instantiate(
            "Item",
            [itemSize](engine::GameObject* root) {
                root->AddComponent<engine::RectTransform>()->sizeDelta(itemSize);
                root->AddComponent<engine::Image>();
                root->AddComponent<ItemView>();
            },
            go, false);
        view->SetCellRenderer([this](engine::RectTransform* root, int index) {
            renders.push_back({root, index});
            lastRendered[root] = index;
        });
        return view;
    }

    std::vector<int> RenderedIndexes() const {
        std::vector<int> out;
        for (const Render& r : renders)
            out.push_back(r.index);
        return out;
    }

    // Every used cell is shown and was last rendered for the index it holds, no index is held
    // twice and free cells are hidden; every item that lies (partly) inside the viewport is held,
    // and each held item's cell stands where the item belongs. Where the items lie is worked out
    // here from the view's settings (ExpectedLayout), never taken from the view's own geometry.
    void ExpectShowsVisibleItems(Velorn::IUListView* view) {
        ExpectedLayout layout = LayOut(view);
        EXPECT_NEAR(view->content->sizeDelta().x, layout.content.x, kTolerance);
        EXPECT_NEAR(view->content->sizeDelta().y, layout.content.y, kTolerance);
        std::set<int> held;
        for (const Velorn::CellHandler& cell : view->cellHandlers()) {
            engine::GameObject* go = cell.handlerObjcet();
            ASSERT_NE(go, nullptr);
            if (cell.isFree()) {
                EXPECT_FALSE(go->activeSelf()) << "a free cell is hidden";
                continue;
            }
            int index = cell.dataIndex();
            EXPECT_TRUE(go->activeSelf());
            EXPECT_TRUE(held.insert(index).second) << "index " << index << " held twice";
            EXPECT_EQ(lastRendered[cell.root()], index) << "the cell shows what it was rendered for";
            ASSERT_LT(static_cast<size_t>(index), layout.items.size());
            engine::Vector2 at = cell.root()->anchoredPosition();
            engine::Vector2 expected = layout.AnchorOf(layout.items[static_cast<size_t>(index)]);
            EXPECT_NEAR(at.x, expected.x, kTolerance) << "item " << index;
            EXPECT_NEAR(at.y, expected.y, kTolerance) << "item " << index;
        }
        // The viewport in the content's coordinates: the content's top-left corner sits at the
        // view's top-left corner moved by the content's anchored position.
        engine::Vector2 offset = view->content->anchoredPosition();
        ItemBox viewport{-offset.x, offset.y, viewSize.x, viewSize.y};
        for (size_t i = 0; i < layout.items.size(); ++i) {
            if (Overlaps(layout.items[i], viewport)) {
                EXPECT_TRUE(held.count(static_cast<int>(i))) << "item " << i << " is in view";
            }
        }
        if (!held.empty()) {
            EXPECT_EQ(static_cast<size_t>(*held.rbegin() - *held.begin() + 1), held.size())
                << "the held items are one run";
        }
    }

    // An item's rectangle in the content: from its top-left corner, x to the right, y downwards.
    struct ItemBox {
        float left, top, width, height;
    };
    struct ExpectedLayout {
        engine::Vector2 content;
        std::vector<ItemBox> items;
        // A cell's anchored position: its centre's offset from the content's centre, y upwards.
        engine::Vector2 AnchorOf(const ItemBox& b) const {
            return {b.left + b.width / 2 - content.x / 2, content.y / 2 - b.top - b.height / 2};
        }
    };

    // One row or column of equal items: padding moves every item by -padding.x and -padding.y
    // (so down the column, or left along the row) and adds twice itself to the content's length;
    // spacing lies between neighbours. Items of their own sizes have the spacing before each one
    // and no padding. A grid's rows (vertical) or columns (horizontal) are moved by +padding.x and
    // -padding.y and the content holds just the lines.
    ExpectedLayout LayOut(Velorn::IUListView* view) const {
        ExpectedLayout out;
        const int n = view->lstCount();
        const bool vertical = view->layout == Velorn::Layout::Vertical;
        const engine::Vector2 gap = view->spacing, pad = view->padding;
        const float w = itemSize.x, h = itemSize.y;
        auto extent = [](int count, float size, float between) {
            return count > 0 ? size * count + between * (count - 1) : 0.0f;
        };
        if (auto* simple = dynamic_cast<Velorn::USimpleListView*>(view)) {
            out.content = vertical ? engine::Vector2{viewSize.x, extent(n, h, gap.y) + 2 * pad.y}
                                   : engine::Vector2{extent(n, w, gap.x) + 2 * pad.x, viewSize.y};
            for (int i = 0; i < n; ++i) {
                if (vertical) {
                    out.items.push_back(
                        {Across(simple->alignment, out.content.x, w) - pad.x, pad.y + (h + gap.y) * i, w, h});
                } else {
                    out.items.push_back(
                        {(w + gap.x) * i - pad.x, Down(simple->alignment, out.content.y, h) + pad.y, w, h});
                }
            }
        } else if (auto* sized = dynamic_cast<Velorn::USimpleDiffSizeListView*>(view)) {
            auto* itemView = view->itemPrefab->GetComponent<Velorn::IUListItemView>();
            float length = 0;
            std::vector<engine::Vector2> sizes;
            for (int i = 0; i < n; ++i) {
                sizes.push_back(itemView->GetItemSize(i));
                length += vertical ? sizes.back().y + gap.y : sizes.back().x + gap.x;
            }
            out.content =
                vertical ? engine::Vector2{viewSize.x, length} : engine::Vector2{length, viewSize.y};
            float along = 0;
            for (engine::Vector2 s : sizes) {
                along += vertical ? gap.y : gap.x;
                if (vertical)
                    out.items.push_back({Across(sized->alignment, out.content.x, s.x), along, s.x, s.y});
                else
                    out.items.push_back({along, Down(sized->alignment, out.content.y, s.y), s.x, s.y});
                along += vertical ? s.y : s.x;
            }
        } else if (auto* grid = dynamic_cast<Velorn::UGridListView*>(view)) {
            int perRow = grid->m_MaxRow > 0 ? grid->m_MaxRow : static_cast<int>(viewSize.x / (w + gap.x));
            int perColumn = grid->m_MaxCol > 0 ? grid->m_MaxCol : static_cast<int>(viewSize.y / (h + gap.y));
            int perLine = vertical ? perRow : perColumn;
            int lines = perLine > 0 ? (n + perLine - 1) / perLine : 0;
            out.content = vertical ? engine::Vector2{viewSize.x, extent(lines, h, gap.y)}
                                   : engine::Vector2{extent(lines, w, gap.x), viewSize.y};
            for (int i = 0; perLine > 0 && i < n; ++i) {
                int column = vertical ? i % perLine : i / perLine;
                int row = vertical ? i / perLine : i % perLine;
                out.items.push_back({pad.x + (w + gap.x) * column, -pad.y + (h + gap.y) * row, w, h});
            }
        }
        return out;
    }

    static bool Overlaps(const ItemBox& a, const ItemBox& b) {
        float across = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
        float down = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
        return across > kTolerance && down > kTolerance;
    }
    // A cell's left edge in a vertical list, its top edge in a horizontal one, by the alignment.
    static float Across(Velorn::Alignment a, float container, float item) {
        return a == Velorn::Alignment::Left    ? 0
               : a == Velorn::Alignment::Right ? container - item
                                               : (container - item) / 2;
    }
    static float Down(Velorn::Alignment a, float container, float item) {
        return a == Velorn::Alignment::Top      ? 0
               : a == Velorn::Alignment::Bottom ? container - item
                                                : (container - item) / 2;
    }

    static bool Finite(engine::Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

    static constexpr float kTolerance = 1e-2f;
    engine::Canvas* canvas = nullptr;
    engine::ScrollRect* scroll = nullptr;
    // The sizes the last list was made with.
    engine::Vector2 viewSize;
    engine::Vector2 itemSize;
    std::vector<Render> renders;
    std::map<engine::RectTransform*, int> lastRendered;
};

}  // namespace list_test
