#pragma once
// Starts Google Benchmark with this tree's defaults for noisy shared machines: `repetitions` randomly
// interleaved runs of every case, aggregates only. Flags on the command line come later and win.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

inline void InitializeInterleaved(int argc, char** argv, int repetitions) {
    std::vector<std::string> defaults = {"--benchmark_repetitions=" + std::to_string(repetitions),
                                         "--benchmark_enable_random_interleaving=true",
                                         "--benchmark_report_aggregates_only=true"};
    std::vector<char*> args = {argv[0]};
    for (std::string& flag : defaults) args.push_back(flag.data());
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
}
