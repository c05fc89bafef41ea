// A list view of 100,000 items scrolled through at a fling's speed, against the same scroll view
// holding only the visible cells as fixed children (same content size, same scroll, cells never
// rendered again), in one world and one run. Each iteration plays a stretch of frames of one and
// then of the other (the idle one is deactivated, outside the timing), so that the machine's drift
// falls on both alike. The counters give each frame's cost, the ratio list / fixed and how many
// items the list rendered per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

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

constexpr int kItems = 100000;
constexpr float kFrame = 1.0f / 60.0f;
constexpr Vector2 kViewSize{600, 1000};
constexpr Vector2 kItemSize{600, 120};
constexpr float kContentHeight = kItems * kItemSize.y;
// About 5,400 units a second: a brisk fling, one item entering most frames.
constexpr float kScrollPerFrame = 90;
constexpr int kFramesPerStretch = 120;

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
    return go;
}

// Moves the content down the list by kScrollPerFrame and back up at either end.
struct Scroller {
    RectTransform* content = nullptr;
    float direction = 1;
    void Advance() {
        float y = content->anchoredPosition().y + direction * kScrollPerFrame;
        float end = kContentHeight - kViewSize.y;
        if (y > end || y < 0) {
            direction = -direction;
            y = y > end ? end : 0;
        }
        content->anchoredPosition({content->anchoredPosition().x, y});
    }
};

struct Scene {
    GameObject* listObject = nullptr;
    GameObject* fixedObject = nullptr;
    Scroller list;
    Scroller fixed;

    Scene() {
        Engine::ResetWorld();
        FrameModules::Reset();
        FrameModules::Install();
        ResetHooks::ResetAll();
        Debug::SetConsoleLevel(Debug::ConsoleLevel::None);
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();

        listObject = MakeScrollView("List", canvas);
        auto* view = listObject->AddComponent<Velorn::USimpleListView>();
        view->itemPrefab = GameObject::Instantiate("Cell", BuildCell, listObject, false);
        view->SetCellRenderer([](RectTransform* root, int index) {
            ++g_renders;
            SetLabel(root, index);
        });
        view->SetDataCount(kItems);
        list.content = view->content.get();

        // The same scroll view, content and cells, placed once where the list put them at the top.
        fixedObject = MakeScrollView("Fixed", canvas);
        GameObject* content = GameObject::CreateWith<RectTransform>("content", fixedObject);
        auto* rect = AsRectTransform(content);
        rect->pivot({0, 1});
        rect->anchorMin({0, 1});
        rect->anchorMax({0, 1});
        rect->sizeDelta({kViewSize.x, kContentHeight});
        fixedObject->GetComponent<ScrollRect>()->content = rect;
        for (const Velorn::CellHandler& cell : view->cellHandlers()) {
            GameObject* copy = GameObject::Instantiate("Cell", BuildCell, content);
            Velorn::CellHandler fixedCell(copy);
            fixedCell.UpdatePosition(cell.root()->anchoredPosition());
            SetLabel(fixedCell.root(), cell.dataIndex());
        }
        fixed.content = rect;
        Engine::StepFrames(3, kFrame);
    }
    ~Scene() { Engine::ResetWorld(); }
};

using Clock = std::chrono::steady_clock;

Clock::duration PlayStretch(Scroller& scroller, GameObject* active, GameObject* idle) {
    idle->SetActive(false);
    active->SetActive(true);
    Engine::Step(kFrame);
    Clock::time_point t0 = Clock::now();
    for (int i = 0; i < kFramesPerStretch; ++i) {
        scroller.Advance();
        Engine::Step(kFrame);
    }
    return Clock::now() - t0;
}

void BM_ListViewAgainstFixedCells(benchmark::State& state) {
    Scene scene;
    Clock::duration listTime{}, fixedTime{};
    g_renders = 0;
    for (auto _ : state) {
        listTime += PlayStretch(scene.list, scene.listObject, scene.fixedObject);
        fixedTime += PlayStretch(scene.fixed, scene.fixedObject, scene.listObject);
    }
    double frames = static_cast<double>(state.iterations()) * kFramesPerStretch;
    double listNs = std::chrono::duration<double, std::nano>(listTime).count() / frames;
    double fixedNs = std::chrono::duration<double, std::nano>(fixedTime).count() / frames;
    state.counters["list_frame_ns"] = listNs;
    state.counters["fixed_frame_ns"] = fixedNs;
    state.counters["ratio"] = fixedNs > 0 ? listNs / fixedNs : 0;
    state.counters["renders_per_frame"] = static_cast<double>(g_renders) / frames;
}

}  // namespace

BENCHMARK(BM_ListViewAgainstFixedCells)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
