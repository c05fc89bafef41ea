// The benchmark programs compare pairs: a job done the framework's way against the same job done
// plainly. RunBest runs the benchmarks (five repetitions of each unless the command line says
// otherwise) and keeps each one's best CPU time per iteration over its repetitions, so that load
// from other processes between repetitions counts as little as possible; PrintRatio prints a pair.
#pragma once
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/frame_loop.h"

namespace bench_support {

// Best CPU time per iteration by benchmark name ("BM_Name", or "BM_Name/arg" with an argument).
using BestTimes = std::map<std::string, double>;

class BestTimeReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration) continue;
            std::string name = r.run_name.function_name;
            if (!r.run_name.args.empty()) name += "/" + r.run_name.args;
            auto it = best.find(name);
            double t = r.GetAdjustedCPUTime();
            if (it == best.end() || t < it->second) best[name] = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    BestTimes best;
};

inline BestTimes RunBest(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5";
    bool given = false;
    for (int i = 1; i < argc; ++i)
        given = given || std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0;
    if (!given) args.push_back(repetitions.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    BestTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.best;
}

// "measured / baseline = 1.5x (best CPU time of each)", when both ran.
inline void PrintRatio(const BestTimes& best, const std::string& measured, const std::string& baseline) {
    auto a = best.find(measured), b = best.find(baseline);
    if (a == best.end() || b == best.end() || b->second <= 0) return;
    std::cout << measured << " / " << baseline << " = " << a->second / b->second
              << "x (best CPU time of each)" << std::endl;
}

// A benchmark's main: runs the benchmarks, prints the ratio of each (measured, baseline) pair, then
// tears the world down while everything its objects point into still lives, as the shared main does.
inline int RunAndPrintRatios(int argc, char** argv,
                             std::initializer_list<std::pair<std::string, std::string>> pairs) {
    BestTimes best = RunBest(argc, argv);
    for (const auto& [measured, baseline] : pairs)
        PrintRatio(best, measured, baseline);
    engine::Engine::ResetWorld();
    return 0;
}

}  // namespace bench_support
