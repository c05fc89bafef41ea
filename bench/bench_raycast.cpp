// Raycast-all over a canvas of 2,000 graphics against a plain loop over the same rectangles, in
// one binary, so that the ratio shows what the canvas walk costs over the bare hit test: on a tree
// that stands still between raycasts, and on one that changed since the last raycast (one image
// moved), which the raycaster has to read afresh.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/ratio_report.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

using namespace engine;

constexpr int kGraphics = 2000;

// 20 panels of 100 images each, in rows of 10 across a 750 x 1334 screen.
struct Scene {
    std::vector<Rect> rects;  // the same rectangles in screen pixels
    RectTransform* last = nullptr;
    Scene() {
        Engine::ResetWorld();
        GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<GraphicRaycaster>();
        for (int p = 0; p < kGraphics / 100; ++p) {
            GameObject* panel = GameObject::CreateWith<RectTransform>("Panel", root);
            auto* prt = AsRectTransform(panel);
            prt->anchorMin({0, 0});
            prt->anchorMax({1, 1});
            prt->sizeDelta({0, 0});
            for (int i = 0; i < 100; ++i) {
                GameObject* go = GameObject::CreateWith<RectTransform>("Image", panel);
                go->AddComponent<Image>();
                auto* rt = AsRectTransform(go);
                float x = static_cast<float>(i % 10) * 75.0f - 375.0f + 37.5f;
                float y = static_cast<float>(i / 10) * 133.0f - 667.0f + 66.5f + static_cast<float>(p);
                rt->sizeDelta({70, 120});
                rt->anchoredPosition({x, y});
                rects.emplace_back(x + 375.0f - 35.0f, y + 667.0f - 60.0f, 70.0f, 120.0f);
                last = rt;
            }
        }
        Canvas::ForceUpdateCanvases();
    }
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

void BM_RaycastAll(benchmark::State& state) {
    TheScene();
    PointerEventData data;
    data.position = {400, 700};
    std::vector<RaycastResult> results;
    for (auto _ : state) {
        EventSystem::current()->RaycastAll(data, results);
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["hits"] = static_cast<double>(results.size());
}
BENCHMARK(BM_RaycastAll);

void BM_RaycastAllAfterAChange(benchmark::State& state) {
    RectTransform* moved = TheScene().last;
    const Vector2 home = moved->anchoredPosition();
    PointerEventData data;
    data.position = {400, 700};
    std::vector<RaycastResult> results;
    bool away = false;
    for (auto _ : state) {
        away = !away;
        moved->anchoredPosition(away ? home + Vector2{1, 0} : home);
        EventSystem::current()->RaycastAll(data, results);
        benchmark::DoNotOptimize(results.data());
    }
    moved->anchoredPosition(home);
    state.counters["hits"] = static_cast<double>(results.size());
}
BENCHMARK(BM_RaycastAllAfterAChange);

void BM_PlainRectLoop(benchmark::State& state) {
    const std::vector<Rect>& rects = TheScene().rects;
    Vector2 p{400, 700};
    std::vector<int> hits;
    hits.reserve(rects.size());
    for (auto _ : state) {
        hits.clear();
        for (size_t i = 0; i < rects.size(); ++i) {
            if (rects[i].Contains(p)) hits.push_back(static_cast<int>(i));
        }
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_PlainRectLoop);

// The canvas walk costs little over the bare hit test on a still tree, and an animated graphic
// costs its own boxes, not the whole tree's.
const bench_support::Aim kStillTree("BM_RaycastAll", "BM_PlainRectLoop", 2);
const bench_support::Aim kAfterAChange("BM_RaycastAllAfterAChange", "BM_PlainRectLoop", 4);

}  // namespace
