// The benchmarks' main (a benchmark with its own main does without it): runs the benchmarks, then
// tears the world down explicitly while everything its objects point into still lives.
#include <benchmark/benchmark.h>

#include "engine/core/frame_loop.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    engine::Engine::ResetWorld();
    return 0;
}
