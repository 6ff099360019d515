// Jobs printed on 1, 4, 16 and 64 threads at once against a control of the
// same length that takes no lock: N threads each print a few 4-page jobs,
// and N threads each run lock-free arithmetic as long as one such job takes
// on one thread. The ratio is the jobs' throughput over the control's.
// ThreadsPrintingFake does the same with the tests' fake plug-in through the
// same core: what the core and the machine allow a plug-in that does almost
// nothing.
#include <pthread.h>
#include <sched.h>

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

// The processors this process may run on.
std::vector<int> Processors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> out;
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &set)) out.push_back(cpu);
    return out;
}

// Runs `f` on a thread of its own, bound to processor `cpu`.
template <class F>
void OnProcessor(int cpu, F&& f) {
    std::thread t([&] {
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(cpu, &set);
        pthread_setaffinity_np(pthread_self(), sizeof(set), &set);
        f();
    });
    t.join();
}

// Measured again for every thread count, so that the control follows the
// machine's load of the moment. A job's length is taken on every processor
// in turn: on a virtual machine whose processors share cores with others,
// one job takes up to twice as long on some of them as on the rest, and
// which ones changes from minute to minute, while the control's arithmetic
// takes the same time everywhere. One processor's figure would make the
// control's unit whatever that processor happened to give.
Calibration Calibrate(const driverhost::MachineProfile& profile) {
    Calibration out;
    std::vector<double> jobs, spins;
    for (int cpu : Processors())
        OnProcessor(cpu, [&] {
            for (int j = 0; j < kWarmUpJobs; ++j) bench::PrintJob(profile, kPages);
            for (int i = 0; i < 5; ++i) jobs.push_back(bench::TimeUs([&] { bench::PrintJob(profile, kPages); }));
        });
    std::thread t([&] {
        for (int i = 0; i < 11; ++i) spins.push_back(bench::TimeUs([] { benchmark::DoNotOptimize(Spin(10000000)); }));
    });
    t.join();
    out.jobUs = bench::Median(jobs);
    out.roundsPerUs = 10000000.0 / bench::Median(spins);
    return out;
}

void PrintOnThreads(benchmark::State& state, const driverhost::MachineProfile& profile) {
    const int threads = static_cast<int>(state.range(0));
    const Calibration c = Calibrate(profile);
    const uint64_t rounds = static_cast<uint64_t>(c.jobUs * c.roundsPerUs);
    std::vector<double> jobWall, controlWall;
    for (auto _ : state) {
        jobWall.push_back(RunTogether(
            threads,
            [&] {
                for (int j = 0; j < kJobsPerThread; ++j) bench::PrintJob(profile, kPages);
            },
            [&] {
                for (int j = 0; j < kWarmUpJobs; ++j) bench::PrintJob(profile, kPages);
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
void ThreadsPrinting(benchmark::State& state) { PrintOnThreads(state, bench::Machine().real); }
void ThreadsPrintingFake(benchmark::State& state) { PrintOnThreads(state, bench::Machine().fake); }
BENCHMARK(ThreadsPrinting)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond)->Iterations(5)
    ->UseRealTime();
BENCHMARK(ThreadsPrintingFake)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond)->Iterations(5)
    ->UseRealTime();

}  // namespace
