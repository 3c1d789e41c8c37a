#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

// Times an operation and its baseline in turns within one benchmark, so both
// meet the same machine and the ratio between them holds even on a busy one.
// The benchmark runs on manual time: the operation's own. The ratio is taken
// between medians, so a round that met a page fault storm or another process
// does not decide it.
class paired_timing {
public:
    template <class Operation>
    static double seconds(Operation&& operation) {
        const auto start = std::chrono::steady_clock::now();
        operation();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    void add(benchmark::State& state, double operation, double baseline) {
        m_operation.push_back(operation);
        m_baseline.push_back(baseline);
        state.SetIterationTime(operation);
    }

    // The median times of the operation and the baseline (ms) and the
    // operation's as a multiple of the baseline's.
    void report(benchmark::State& state, const std::string& baseline_name) {
        if (m_baseline.empty())
            return;
        const double operation = median(m_operation), baseline = median(m_baseline);
        state.counters["median_ms"] = 1e3 * operation;
        state.counters[baseline_name + "_ms"] = 1e3 * baseline;
        if (baseline > 0)
            state.counters["x_" + baseline_name] = operation / baseline;
    }

private:
    static double median(std::vector<double>& times) {
        const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
        std::nth_element(times.begin(), middle, times.end());
        return *middle;
    }

    std::vector<double> m_operation;
    std::vector<double> m_baseline;
};
