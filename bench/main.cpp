// The benchmarks' main (a benchmark with its own main does without it): runs the benchmarks and
// reports the ratios of the aims declared beside them.
#include "bench/ratio_report.h"

int main(int argc, char** argv) {
    return bench_support::RunAndReport(argc, argv);
}
