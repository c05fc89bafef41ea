// The benchmark programs compare pairs: a job done the framework's way against the same job done
// plainly, in the same run. Each pair is an Aim, declared next to the benchmarks it compares: the
// measured timing, its baseline and the most the ratio of the two should be. RunAndReport runs the
// benchmarks (five repetitions each, interleaved at random, unless the command line says
// otherwise), takes the median of each timing over the repetitions, and ends with one line per
// aim: "ratio | measured | baseline | ratio | aim | met", which scripts/bench gathers into one table.
//
// A timing names a benchmark's time per iteration, "BM_Name" or "BM_Name/arg" (CPU time, or wall
// time for a benchmark that uses real or manual time), or one of its counters, "BM_Name:counter".
#pragma once
#include <string>
#include <vector>

namespace bench_support {

class Aim {
  public:
    // measured / baseline should come to at most `atMost`.
    Aim(std::string measured, std::string baseline, double atMost);
    // measured should take at most `budgetNs` nanoseconds: the ratio is taken over that budget.
    static Aim Within(std::string measured, double budgetNs);

    const std::string& measured() const { return measured_; }
    const std::string& baseline() const { return baseline_; }
    double atMost() const { return atMost_; }
    double budgetNs() const { return budgetNs_; }

  private:
    Aim(std::string measured, double budgetNs);
    std::string measured_;
    std::string baseline_;
    double atMost_;
    double budgetNs_ = 0;
};

// Every aim made so far, in the order the program declared them.
const std::vector<Aim>& Aims();

// Runs the benchmarks and prints the aims' lines; the world is torn down at the end while
// everything its objects point into still lives. Answers the program's exit status.
int RunAndReport(int argc, char** argv);

}  // namespace bench_support
