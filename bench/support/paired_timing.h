#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

// Times an operation and its baseline in turns within one benchmark, so both
// meet the same machine and the ratio between them holds even on a busy one.
// The benchmark runs on manual time: the operation's own.
class paired_timing {
public:
    template <class Operation> static double seconds(Operation&& operation) {
        const auto start = std::chrono::steady_clock::now();
        operation();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    void add(benchmark::State& state, double operation, double baseline) {
        m_operation += operation;
        m_baseline += baseline;
        state.SetIterationTime(operation);
    }

    // The baseline's mean time per iteration (ms) and the operation's time
    // as a multiple of it.
    void report(benchmark::State& state, const std::string& baseline_name) const {
        if (state.iterations() == 0 || m_baseline <= 0)
            return;
        state.counters[baseline_name + "_ms"] =
            1e3 * m_baseline / static_cast<double>(state.iterations());
        state.counters["x_" + baseline_name] = m_operation / m_baseline;
    }

private:
    double m_operation = 0;
    double m_baseline = 0;
};
