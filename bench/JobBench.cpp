// Whole jobs through the stand-in core, the real plug-in beside the tests'
// fake one: a later job on a thread that has printed before, the first job
// on a fresh thread (the library already loaded), and the cost of one more
// page (the slope between a 100-page and a 1000-page job).
#include <thread>

#include "BenchMachine.h"
#include "BenchSupport.h"

namespace {

using bench::Machine;
using bench::PrintJob;

void LaterJob(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    const bench::BenchMachine& m = Machine();
    PrintJob(m.real, pages);
    PrintJob(m.fake, pages);
    bench::Pair(
        state, "cadre", [&] { PrintJob(m.real, pages); }, "fake", [&] { PrintJob(m.fake, pages); });
}
BENCHMARK(LaterJob)->Arg(1)->Arg(4)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void OnFreshThread(const driverhost::MachineProfile& profile, int pages) {
    std::thread t([&] { PrintJob(profile, pages); });
    t.join();
}

void FirstJob(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    const bench::BenchMachine& m = Machine();
    bench::Pair(
        state, "cadre", [&] { OnFreshThread(m.real, pages); }, "fake", [&] { OnFreshThread(m.fake, pages); });
}
BENCHMARK(FirstJob)->Arg(1)->Arg(4)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void CostPerPage(benchmark::State& state) {
    const bench::BenchMachine& m = Machine();
    PrintJob(m.real, 100);
    PrintJob(m.fake, 100);
    std::vector<double> real, fake;
    for (auto _ : state) {
        const double r100 = bench::TimeUs([&] { PrintJob(m.real, 100); });
        const double r1000 = bench::TimeUs([&] { PrintJob(m.real, 1000); });
        const double f100 = bench::TimeUs([&] { PrintJob(m.fake, 100); });
        const double f1000 = bench::TimeUs([&] { PrintJob(m.fake, 1000); });
        real.push_back((r1000 - r100) / 900.0);
        fake.push_back((f1000 - f100) / 900.0);
    }
    bench::Report(state, "cadre_page", bench::Median(real), "fake_page", bench::Median(fake));
}
BENCHMARK(CostPerPage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
