// A list view scrolled through at a fling's speed, at 1,000 and at 100,000 items, against two other
// scroll views of the same content size and scroll in the same run: the floor, which holds only
// the cells of the visible window as fixed children (never rendered again), and the list drawn
// without cell reuse, every item a cell of its own, which is what reuse saves. The list and the
// floor share a world and take turns, a stretch of frames each (the idle one deactivated, outside
// the timing), so that the machine's drift falls on both alike; the list without reuse has a world
// of its own, whose many objects would weigh on the others' frames. The counters give each one's
// cost per frame and how many items the list rendered per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "bench/ratio_report.h"
#include "engine/core/debug_log.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/reset_hooks.h"
#include "engine/ui/canvas.h"
#include "engine/ui/frame_modules.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/ui/list/cell_handler.h"
#include "framework/ui/list/i_u_list_item_view.h"
#include "framework/ui/list/u_simple_list_view.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
constexpr Vector2 kViewSize{600, 1000};
constexpr Vector2 kItemSize{600, 120};
// About 5,400 units a second: a brisk fling, one item entering most frames.
constexpr float kScrollPerFrame = 90;
constexpr int kFramesPerStretch = 60;

// A cell: a background and a label.
void BuildCell(GameObject* root) {
    root->AddComponent<RectTransform>()->sizeDelta(kItemSize);
    root->AddComponent<Image>();
    GameObject* label = GameObject::CreateWith<RectTransform>("Label", root);
    AsRectTransform(label)->sizeDelta({500, 60});
    label->AddComponent<Text>()->raycastTarget = false;
    root->AddComponent<Velorn::UListItemView>();
}

// Renderer calls, to show how many items enter the window per frame.
long long g_renders = 0;

void SetLabel(RectTransform* cell, int index) {
    if (auto* label = cell->GetComponentInChildren<Text>(true)) label->text = "Item " + std::to_string(index);
}

GameObject* MakeScrollView(const char* name, GameObject* canvas) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, canvas);
    AsRectTransform(go)->sizeDelta(kViewSize);
    go->AddComponent<Image>();
    auto* scroll = go->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    go->SetActive(false);
    return go;
}

// A scroll view and its content, moved down the list by kScrollPerFrame and back up at either end.
struct Side {
    GameObject* view = nullptr;
    RectTransform* content = nullptr;
    float contentHeight = 0;
    float direction = 1;
    void Advance() {
        float y = content->anchoredPosition().y + direction * kScrollPerFrame;
        float end = contentHeight - kViewSize.y;
        if (y > end || y < 0) {
            direction = -direction;
            y = y > end ? end : 0;
        }
        content->anchoredPosition({content->anchoredPosition().x, y});
    }
};

// A scroll view whose content holds cells placed once, where the list places its items.
Side FixedCells(const char* name, GameObject* canvas, float contentHeight) {
    Side side;
    side.view = MakeScrollView(name, canvas);
    GameObject* content = GameObject::CreateWith<RectTransform>("content", side.view);
    auto* rect = AsRectTransform(content);
    rect->pivot({0, 1});
    rect->anchorMin({0, 1});
    rect->anchorMax({0, 1});
    rect->sizeDelta({kViewSize.x, contentHeight});
    side.view->GetComponent<ScrollRect>()->content = rect;
    side.content = rect;
    side.contentHeight = contentHeight;
    return side;
}

void AddFixedCell(Side& side, Vector2 position, int index) {
    GameObject* copy = GameObject::Instantiate("Cell", BuildCell, side.content->gameObject());
    Velorn::CellHandler cell(copy);
    cell.UpdatePosition(position);
    SetLabel(cell.root(), index);
}

// The scroll views of one item count: the list and the floor, or the list drawn without reuse.
// Each is a world of its own, so that the objects of one do not weigh on the frames of the other.
struct Scene {
    Side list, everyItem, fixed;

    Scene(GameObject* canvas, int items, bool withEveryItem) {
        const float contentHeight = static_cast<float>(items) * kItemSize.y;
        list.view = MakeScrollView("List", canvas);
        list.view->SetActive(true);
        auto* view = list.view->AddComponent<Velorn::USimpleListView>();
        view->itemPrefab = GameObject::Instantiate("Cell", BuildCell, list.view, false);
        view->SetCellRenderer([](RectTransform* root, int index) {
            ++g_renders;
            SetLabel(root, index);
        });
        view->SetDataCount(items);
        list.content = view->content.get();
        list.contentHeight = contentHeight;

        if (withEveryItem) {
            // Without reuse: every item a cell, placed once where the list would show it.
            everyItem = FixedCells("EveryItem", canvas, contentHeight);
            for (int i = 0; i < items; ++i)
                AddFixedCell(everyItem, view->GetItemAnchorPos(i), i);
        } else {
            // The floor: the cells the list shows at the top, placed once.
            fixed = FixedCells("Fixed", canvas, contentHeight);
            for (const Velorn::CellHandler& cell : view->cellHandlers())
                AddFixedCell(fixed, cell.root()->anchoredPosition(), cell.dataIndex());
        }
        list.view->SetActive(false);
        Engine::StepFrames(3, kFrame);
    }
};

// The world of one item count and kind, made afresh when the benchmark asks for another one.
Scene& SceneOf(int items, bool withEveryItem) {
    static std::unique_ptr<Scene> scene;
    static std::pair<int, bool> made{0, false};
    if (!scene || made != std::pair{items, withEveryItem}) {
        scene.reset();
        Engine::ResetWorld();
        FrameModules::Reset();
        FrameModules::Install();
        ResetHooks::ResetAll();
        Debug::SetConsoleLevel(Debug::ConsoleLevel::None);
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        scene = std::make_unique<Scene>(canvas, items, withEveryItem);
        made = {items, withEveryItem};
    }
    return *scene;
}

using Clock = std::chrono::steady_clock;

Clock::duration PlayStretch(Side& side) {
    side.view->SetActive(true);
    Engine::Step(kFrame);
    Clock::time_point t0 = Clock::now();
    for (int i = 0; i < kFramesPerStretch; ++i) {
        side.Advance();
        Engine::Step(kFrame);
    }
    Clock::duration took = Clock::now() - t0;
    side.view->SetActive(false);
    return took;
}

double PerFrame(Clock::duration d, const benchmark::State& state) {
    return std::chrono::duration<double, std::nano>(d).count() /
           (static_cast<double>(state.iterations()) * kFramesPerStretch);
}

void BM_ListView(benchmark::State& state) {
    Scene& scene = SceneOf(static_cast<int>(state.range(0)), false);
    Clock::duration listTime{}, fixedTime{};
    long long listRenders = 0;
    for (auto _ : state) {
        const long long rendersBefore = g_renders;
        listTime += PlayStretch(scene.list);
        listRenders += g_renders - rendersBefore;
        fixedTime += PlayStretch(scene.fixed);
    }
    state.counters["list_frame_ns"] = PerFrame(listTime, state);
    state.counters["fixed_frame_ns"] = PerFrame(fixedTime, state);
    state.counters["renders_per_frame"] =
        static_cast<double>(listRenders) / (static_cast<double>(state.iterations()) * kFramesPerStretch);
}

void BM_ListViewEveryItem(benchmark::State& state) {
    Scene& scene = SceneOf(static_cast<int>(state.range(0)), true);
    Clock::duration everyItemTime{};
    for (auto _ : state)
        everyItemTime += PlayStretch(scene.everyItem);
    state.counters["every_item_frame_ns"] = PerFrame(everyItemTime, state);
}

}  // namespace

BENCHMARK(BM_ListView)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListViewEveryItem)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Scrolling a list costs little over its visible cells standing still, and far less than drawing
// every item, the more so the longer the list.
const bench_support::Aim kListViewAims[] = {
    {"BM_ListView/100000:list_frame_ns", "BM_ListView/100000:fixed_frame_ns", 2},
    {"BM_ListView/1000:list_frame_ns", "BM_ListViewEveryItem/1000:every_item_frame_ns", 0.1},
    {"BM_ListView/100000:list_frame_ns", "BM_ListViewEveryItem/100000:every_item_frame_ns", 0.001},
};
