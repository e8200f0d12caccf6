// The benchmarks of the program's paths, each registered beside its floor.
#pragma once

namespace bench {

struct RunConfig {
    /// Repetitions of each side (the table shows their median).
    int repetitions = 5;
    /// Google Benchmark's minimum time of one repetition (fast paths run many iterations in it).
    double minTime = 0.5;
    /// Seconds one side may spend in all: a side over it runs no further repetition (at least one runs).
    double budget = 120;
};

/// Registers every benchmark with Google Benchmark and declares its row of the table.
void registerBenchmarks(const RunConfig& config);

}  // namespace bench
