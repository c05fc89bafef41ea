// The panel manager's share of a frame: with 20 open panels (each a canvas with a few graphics),
// what a frame in which a re-sort was requested (sorting, numbering, the visibility pass, the open
// steps, the update hooks) costs over a frame in which nothing changed, and the same for a frame in
// which the bottom panel is raised to the top (every canvas renumbered, its open hook run again);
// against the engine's empty frame in the same run. The summary gives each extra cost as a
// multiple of the empty frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/debug_log.h"
#include "engine/core/frame_loop.h"
#include "engine/core/reset_hooks.h"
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

// A world with kPanels panels open, opened and settled.
void OpenPanels() {
    FreshWorld();
    Velorn::RegisterFrameworkUITemplates();
    Velorn::PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    for (int id = 1; id <= kPanels; ++id) {
        std::string path = "Bench/Panel" + std::to_string(id);
        engine::Resources::RegisterTemplate("UI/Panels/" + path, BuildPanel);
        Velorn::UIDataTable::AddPanelData(id, nullptr, path, true, 0);
        Velorn::UIMgr::S()->OpenPanel(id);
    }
    engine::Engine::StepFrames(3, kFrame);
}

void BM_EmptyFrame(benchmark::State& state) {
    FreshWorld();
    engine::Engine::StepFrames(3, kFrame);
    for (auto _ : state)
        engine::Engine::Step(kFrame);
}

// Frames with 20 panels, in turns: an idle frame, then a frame of the kind measured. Taking turns
// cancels the drift of the machine, which is larger than the manager's share of a frame.
enum class Kind { ReSort, RaiseOne };

void BM_PanelFrames(benchmark::State& state, Kind kind) {
    OpenPanels();
    Velorn::UIMgr* mgr = Velorn::UIMgr::S();
    using Clock = std::chrono::steady_clock;
    Clock::duration idle{}, measured{};
    for (auto _ : state) {
        Clock::time_point t0 = Clock::now();
        engine::Engine::Step(kFrame);
        Clock::time_point t1 = Clock::now();
        if (kind == Kind::ReSort) {
            mgr->SetPanelSortingOrderDirty();
        } else {
            // The bottom panel goes to the top: every canvas is renumbered and its open hook runs.
            mgr->OpenPanel(mgr->activePanelInfoList().front()->m_UIID);
        }
        engine::Engine::Step(kFrame);
        Clock::time_point t2 = Clock::now();
        idle += t1 - t0;
        measured += t2 - t1;
    }
    auto ns = [&state](Clock::duration d) {
        return std::chrono::duration<double, std::nano>(d).count() / static_cast<double>(state.iterations());
    };
    state.counters["idle_ns"] = ns(idle);
    state.counters["extra_ns"] = ns(measured) - ns(idle);
}

// Prints, after the usual table, the manager's extra work per frame against the empty frame
// (medians of the repetitions).
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
            const std::string& name = run.run_name.function_name;
            if (name == "BM_EmptyFrame") empty_ = run.GetAdjustedRealTime();
            if (auto it = run.counters.find("extra_ns"); it != run.counters.end()) extra_[name] = it->second;
            if (auto it = run.counters.find("idle_ns"); it != run.counters.end()) idle_ = it->second;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (empty_ <= 0) return;
        std::printf("empty frame %.0f ns; frame with %d idle panels %.0f ns\n", empty_, kPanels, idle_);
        for (auto& [name, extra] : extra_)
            std::printf("  %-28s adds %7.0f ns = %6.2f x the empty frame\n", name.c_str(), extra,
                        extra / empty_);
    }

  private:
    double empty_ = 0;
    double idle_ = 0;
    std::map<std::string, double> extra_;
};

}  // namespace

BENCHMARK(BM_EmptyFrame)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_PanelFrames, ReSort, Kind::ReSort)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_PanelFrames, RaiseOne, Kind::RaiseOne)->Repetitions(7)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The last world goes while the engine and the pools still exist.
    FreshWorld();
    return 0;
}
