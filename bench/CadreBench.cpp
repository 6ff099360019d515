// The benchmark program's entry: Google Benchmark's own, then the removal of
// the machine's files.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchMachine.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(bench::Machine().root, ec);
    return 0;
}
