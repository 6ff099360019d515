// Measuring a subject beside its baseline in the same run: every iteration
// times one run of each, and the benchmark reports the medians of both and
// their ratio as counters (subject_us, baseline_us, ratio).
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// Microseconds one call of `f` takes.
template <class F>
double TimeUs(F&& f) {
    const auto start = Clock::now();
    f();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

inline void Report(benchmark::State& state, const std::string& subject, double subjectUs, const std::string& baseline,
                   double baselineUs) {
    state.counters[subject + "_us"] = subjectUs;
    state.counters[baseline + "_us"] = baselineUs;
    state.counters["ratio"] = baselineUs > 0 ? subjectUs / baselineUs : 0.0;
}

// Times `subject` and `baseline` once per iteration, in turn.
template <class S, class B>
void Pair(benchmark::State& state, const std::string& subjectName, S&& subject, const std::string& baselineName,
          B&& baseline) {
    std::vector<double> s, b;
    for (auto _ : state) {
        s.push_back(TimeUs(subject));
        b.push_back(TimeUs(baseline));
    }
    Report(state, subjectName, Median(s), baselineName, Median(b));
}

}  // namespace bench
