#include "bench/ratio_report.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

#include "engine/core/frame_loop.h"

namespace bench_support {

namespace {

std::vector<Aim>& Registry() {
    static std::vector<Aim> aims;
    return aims;
}

// Every repetition's value of every timing, by the names that aims use.
class MedianReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            // A benchmark that reports its aggregates only hands over their median instead.
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type != Run::RT_Iteration && !median) continue;
            std::string name = r.run_name.function_name;
            if (!r.run_name.args.empty()) name += "/" + r.run_name.args;
            auto& into = median ? medians_ : values_;
            // Work on other threads is what the caller waits for: wall time. Otherwise CPU time,
            // which load from other processes on the same core does not inflate.
            const bool wall = !r.run_name.time_type.empty();
            const double perIteration = wall ? r.GetAdjustedRealTime() : r.GetAdjustedCPUTime();
            into[name].push_back(perIteration * 1e9 / benchmark::GetTimeUnitMultiplier(r.time_unit));
            for (const auto& [counter, value] : r.counters)
                into[name + ":" + counter].push_back(value.value);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The median of a timing over its repetitions; negative when it did not run.
    double Median(const std::string& name) const {
        const std::map<std::string, std::vector<double>>& from = values_.count(name) ? values_ : medians_;
        auto it = from.find(name);
        if (it == from.end() || it->second.empty()) return -1;
        std::vector<double> v = it->second;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
  private:
    std::map<std::string, std::vector<double>> values_;
    std::map<std::string, std::vector<double>> medians_;
};

bool Given(int argc, char** argv, const std::string& flag) {
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]).rfind(flag, 0) == 0) return true;
    }
    return false;
}

}  // namespace

Aim::Aim(std::string measured, std::string baseline, double atMost)
    : measured_(std::move(measured)), baseline_(std::move(baseline)), atMost_(atMost) {
    Registry().push_back(*this);
}

Aim::Aim(std::string measured, double budgetNs) : measured_(std::move(measured)), atMost_(1), budgetNs_(budgetNs) {
    char text[64];
    std::snprintf(text, sizeof text, "a budget of %g ms", budgetNs / 1e6);
    baseline_ = text;
    Registry().push_back(*this);
}

Aim Aim::Within(std::string measured, double budgetNs) {
    return Aim(std::move(measured), budgetNs);
}

const std::vector<Aim>& Aims() {
    return Registry();
}

int RunAndReport(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5";
    // Repetitions of the two sides of a pair take turns, so that a spell of load falls on both.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    if (!Given(argc, argv, "--benchmark_repetitions")) args.push_back(repetitions.data());
    if (!Given(argc, argv, "--benchmark_enable_random_interleaving")) args.push_back(interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    for (const Aim& aim : Aims()) {
        const double measured = reporter.Median(aim.measured());
        const double baseline = aim.budgetNs() > 0 ? aim.budgetNs() : reporter.Median(aim.baseline());
        if (measured < 0 || baseline <= 0) continue;  // filtered out on the command line
        const double ratio = measured / baseline;
        std::printf("ratio | %s | %s | %.3g | %g | %s\n", aim.measured().c_str(), aim.baseline().c_str(), ratio,
                    aim.atMost(), ratio <= aim.atMost() ? "met" : "MISSED");
    }
    std::fflush(stdout);
    engine::Engine::ResetWorld();
    return 0;
}

}  // namespace bench_support
