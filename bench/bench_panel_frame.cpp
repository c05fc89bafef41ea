// The panel manager's re-sort when it has work to do: with 20 open panels (each a canvas with a
// few graphics), the bottom one raised to the top (every canvas renumbered, its open hook run
// again), one hidden (parked on the hidden layer) and a cached one opened (its open step run).
// Against the same work done plainly in the same world: a stable sort of the same records by
// their sort indexes, each node put at its sibling place and its canvases' orders assigned in a
// loop, and the hidden panel's objects moved to the hidden layer and parked. Only the re-sort
// itself is timed; the changes that ask for it, and undoing them, are not.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/ratio_report.h"
#include "engine/assets/resources.h"
#include "engine/core/debug_log.h"
#include "engine/core/frame_loop.h"
#include "engine/core/reset_hooks.h"
#include "engine/ui/canvas.h"
#include "engine/ui/frame_modules.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/abstract_panel.h"
#include "framework/ui/panel_info.h"
#include "framework/ui/templates/framework_ui_templates.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "framework/ui/ui_data_table.h"
#include "framework/ui/ui_mgr.h"

namespace {

constexpr int kPanels = 20;
// Closed and cached between the iterations; each iteration opens it again.
constexpr int kCachedPanel = kPanels + 1;
constexpr float kFrame = 1.0f / 60.0f;

class BenchPanel : public Velorn::AbstractPanel {};

void BuildPanel(engine::GameObject* root) {
    Velorn::UITemplates::MakePanelRoot(root);
    root->AddComponent<BenchPanel>();
    for (int i = 0; i < 3; ++i) {
        auto* node = Velorn::UITemplates::StretchedNode("Image" + std::to_string(i), root);
        node->gameObject()->AddComponent<engine::Image>();
    }
    Velorn::UITemplates::StretchedNode("Title", root)->gameObject()->AddComponent<engine::Text>()->text =
        "Panel";
}

void FreshWorld() {
    engine::Engine::ResetWorld();
    engine::FrameModules::Reset();
    engine::FrameModules::Install();
    engine::ResetHooks::ResetAll();
    engine::Resources::Reset();
    engine::Debug::SetConsoleLevel(engine::Debug::ConsoleLevel::None);
}

// A world with kPanels panels open and the cached one closed, settled.
Velorn::UIMgr* OpenPanels() {
    FreshWorld();
    Velorn::RegisterFrameworkUITemplates();
    Velorn::PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    for (int id = 1; id <= kCachedPanel; ++id) {
        std::string path = "Bench/Panel" + std::to_string(id);
        engine::Resources::RegisterTemplate("UI/Panels/" + path, BuildPanel);
        Velorn::UIDataTable::AddPanelData(id, nullptr, path, true, id == kCachedPanel ? 1 : 0);
    }
    Velorn::UIMgr* mgr = Velorn::UIMgr::S();
    for (int id = 1; id <= kCachedPanel; ++id)
        mgr->OpenPanel(id);
    engine::Engine::StepFrames(3, kFrame);
    mgr->ClosePanelAsUIID(kCachedPanel);
    engine::Engine::StepFrames(3, kFrame);
    return mgr;
}

// The manager's per-frame update, which re-sorts when asked to, called on its own.
struct ReSortAccess : Velorn::UIMgr {
    static void ReSort(Velorn::UIMgr* mgr) { (mgr->*&ReSortAccess::Update)(); }
};

// The panel in the middle of the list, hidden in each round.
int MiddlePanel(Velorn::UIMgr* mgr) {
    return mgr->activePanelInfoList()[kPanels / 2]->m_UIID;
}

using Clock = std::chrono::steady_clock;

void BM_PanelReSort(benchmark::State& state) {
    Velorn::UIMgr* mgr = OpenPanels();
    size_t open = 0, shown = 0;
    for (auto _ : state) {
        const int hidden = MiddlePanel(mgr);
        mgr->OpenPanel(mgr->activePanelInfoList().front()->m_UIID);
        mgr->SetPanelVisible(hidden, false);
        mgr->OpenPanel(kCachedPanel);
        Clock::time_point t0 = Clock::now();
        ReSortAccess::ReSort(mgr);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        open = mgr->activePanelInfoList().size();
        shown = 0;
        for (const auto& info : mgr->activePanelInfoList())
            shown += info->panel() && info->panel()->gameObject()->layer == 5;
        mgr->SetPanelVisible(hidden, true);
        mgr->ClosePanelAsUIID(kCachedPanel);
        engine::Engine::Step(kFrame);
    }
    // Shows that the round did what it says: all 21 open, 20 of them on the shown layer.
    state.counters["open"] = static_cast<double>(open);
    state.counters["shown"] = static_cast<double>(shown);
}
BENCHMARK(BM_PanelReSort)->UseManualTime();

// One open record as plain code keeps it.
struct PlainRecord {
    int sortIndex;
    engine::GameObject* root;
    std::vector<engine::Canvas*> canvases;
};

void HideInPlainCode(engine::GameObject* go, engine::Vector3 parking) {
    go->transform()->localPosition(parking);
    std::vector<engine::GameObject*> stack{go};
    while (!stack.empty()) {
        engine::GameObject* at = stack.back();
        stack.pop_back();
        at->layer = 10;
        for (size_t i = 0; i < at->childCount(); ++i)
            stack.push_back(at->GetChild(i));
    }
}

void BM_PlainReSort(benchmark::State& state) {
    Velorn::UIMgr* mgr = OpenPanels();
    mgr->OpenPanel(kCachedPanel);
    engine::Engine::StepFrames(2, kFrame);
    // The records in the order a raise leaves them: the first one now has the highest index.
    std::vector<PlainRecord> records;
    int index = 20;
    for (const auto& info : mgr->activePanelInfoList()) {
        engine::GameObject* root = info->panel()->gameObject();
        records.push_back({index, root, root->GetComponentsInChildren<engine::Canvas>(true)});
        index += 10;
    }
    records.front().sortIndex = index;
    engine::GameObject* hidden = records[kPanels / 2].root;
    const engine::Vector3 home = hidden->transform()->localPosition();
    std::vector<PlainRecord> sorted;
    for (auto _ : state) {
        Clock::time_point t0 = Clock::now();
        sorted = records;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const PlainRecord& a, const PlainRecord& b) { return a.sortIndex < b.sortIndex; });
        int order = 0;
        for (size_t i = 0; i < sorted.size(); ++i) {
            sorted[i].root->SetSiblingIndex(static_cast<int>(i));
            for (engine::Canvas* canvas : sorted[i].canvases) {
                canvas->overrideSorting = true;
                canvas->sortingOrder(order);
                order += Velorn::UIMgr::CANVAS_OFFSET;
            }
        }
        HideInPlainCode(hidden, {5000, 6000, 0});
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        hidden->transform()->localPosition(home);
    }
}
BENCHMARK(BM_PlainReSort)->UseManualTime();

// The manager's bookkeeping (records, hide masks, hooks through the guarded runner) stays within a
// few times the plain work.
const bench_support::Aim kReSortAim("BM_PanelReSort", "BM_PlainReSort", 5);

}  // namespace

int main(int argc, char** argv) {
    int status = bench_support::RunAndReport(argc, argv);
    // The last world goes while the engine and the pools still exist.
    FreshWorld();
    return status;
}
