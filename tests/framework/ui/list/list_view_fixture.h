// A canvas with a list view made by the test: a scroll view of a chosen size centred on the
// screen, an inactive item template of a chosen size, and a renderer that records each call.
#pragma once
#include <gtest/gtest.h>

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
#include "support/world_fixture.h"

namespace list_test {

struct Render {
    engine::RectTransform* root;
    int index;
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

    // Every used cell is shown, at its item's position, and was last rendered for the index it
    // holds; no index is held twice; the indexes held are exactly the window; free cells are hidden.
    void ExpectShowsWindow(Velorn::IUListView* view) {
        int start = view->GetStartIndex();
        int shown = std::min(view->GetMaxShowItemNum(), view->lstCount() - start);
        std::set<int> held;
        for (const Velorn::CellHandler& cell : view->cellHandlers()) {
            engine::GameObject* go = cell.handlerObjcet();
            ASSERT_NE(go, nullptr);
            if (cell.isFree()) {
                EXPECT_FALSE(go->activeSelf()) << "a free cell is hidden";
                continue;
            }
            EXPECT_TRUE(go->activeSelf());
            EXPECT_TRUE(held.insert(cell.dataIndex()).second)
                << "index " << cell.dataIndex() << " held twice";
            EXPECT_EQ(lastRendered[cell.root()], cell.dataIndex())
                << "the cell shows what it was rendered for";
            engine::Vector2 at = cell.root()->anchoredPosition();
            engine::Vector2 expected = view->GetItemAnchorPos(cell.dataIndex());
            EXPECT_NEAR(at.x, expected.x, 1e-3f);
            EXPECT_NEAR(at.y, expected.y, 1e-3f);
        }
        std::set<int> window;
        for (int i = start; i < start + shown; ++i)
            window.insert(i);
        EXPECT_EQ(held, window);
    }

    static bool Finite(engine::Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

    engine::Canvas* canvas = nullptr;
    engine::ScrollRect* scroll = nullptr;
    std::vector<Render> renders;
    std::map<engine::RectTransform*, int> lastRendered;
};

}  // namespace list_test
