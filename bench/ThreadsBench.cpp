// Jobs printed on 1, 4, 16 and 64 threads at once against a control of the
// same length that takes no lock: N threads each print a few 4-page jobs,
// and N threads each run lock-free arithmetic as long as one such job takes
// on one thread. The ratio is the jobs' throughput over the control's.
#include <atomic>
#include <thread>

#include "BenchMachine.h"
#include "BenchSupport.h"

namespace {

constexpr int kPages = 4;
constexpr int kJobsPerThread = 4;
// Jobs a thread prints before the measured ones: its first job sets the
// thread up, the next ones fill what it keeps between jobs.
constexpr int kWarmUpJobs = 3;

// Runs `work` on `threads` threads at once; the microseconds from the start
// signal to the end of the last thread. Each thread first runs `warmUp`.
template <class W, class U>
double RunTogether(int threads, W&& work, U&& warmUp) {
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i)
        pool.emplace_back([&] {
            warmUp();
            ready.fetch_add(1);
            while (!go.load()) std::this_thread::yield();
            work();
        });
    while (ready.load() < threads) std::this_thread::yield();
    const auto start = bench::Clock::now();
    go.store(true);
    for (std::thread& t : pool) t.join();
    return std::chrono::duration<double, std::micro>(bench::Clock::now() - start).count();
}

// Lock-free work: `rounds` steps of a small generator on the thread's stack.
uint64_t Spin(uint64_t rounds) {
    uint64_t x = 88172645463325252ull;
    for (uint64_t i = 0; i < rounds; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
    }
    return x;
}

// Rounds of Spin per microsecond on one thread, and the median later 4-page
// job on one thread.
struct Calibration {
    double roundsPerUs = 0;
    double jobUs = 0;
};

// Measured again for every thread count, so that the control follows the
// machine's load of the moment.
Calibration Calibrate() {
    return [] {
        Calibration out;
        const bench::BenchMachine& m = bench::Machine();
        std::vector<double> jobs, spins;
        std::thread t([&] {
            bench::PrintJob(m.real, kPages);
            for (int i = 0; i < 31; ++i) jobs.push_back(bench::TimeUs([&] { bench::PrintJob(m.real, kPages); }));
            for (int i = 0; i < 11; ++i)
                spins.push_back(bench::TimeUs([] { benchmark::DoNotOptimize(Spin(10000000)); }));
        });
        t.join();
        out.jobUs = bench::Median(jobs);
        out.roundsPerUs = 10000000.0 / bench::Median(spins);
        return out;
    }();
}

void ThreadsPrinting(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    const bench::BenchMachine& m = bench::Machine();
    const Calibration c = Calibrate();
    const uint64_t rounds = static_cast<uint64_t>(c.jobUs * c.roundsPerUs);
    std::vector<double> jobWall, controlWall;
    for (auto _ : state) {
        jobWall.push_back(RunTogether(
            threads,
            [&] {
                for (int j = 0; j < kJobsPerThread; ++j) bench::PrintJob(m.real, kPages);
            },
            [&] {
                for (int j = 0; j < kWarmUpJobs; ++j) bench::PrintJob(m.real, kPages);
            }));
        controlWall.push_back(RunTogether(
            threads,
            [&] {
                for (int j = 0; j < kJobsPerThread; ++j) benchmark::DoNotOptimize(Spin(rounds));
            },
            [] {}));
    }
    const double jobs = static_cast<double>(threads) * kJobsPerThread;
    const double jobRate = jobs / (bench::Median(jobWall) / 1e6);
    const double controlRate = jobs / (bench::Median(controlWall) / 1e6);
    state.counters["jobs_per_s"] = jobRate;
    state.counters["control_per_s"] = controlRate;
    state.counters["ratio"] = controlRate > 0 ? jobRate / controlRate : 0.0;
    state.counters["job_1thread_us"] = c.jobUs;
}
BENCHMARK(ThreadsPrinting)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond)->Iterations(5)
    ->UseRealTime();

}  // namespace
