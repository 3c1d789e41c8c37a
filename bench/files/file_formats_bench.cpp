/*
 * Measures parsing one team file, and saving and reading league files of 20 and 100 weeks, all on
 * bytes in memory. league_bytes builds the input of both league benchmarks by merging simulated
 * weeks and serializing the result. Throughput is the number of rounds times the size of the bytes
 * handled.
 */
#include "files/league_file.h"
#include "files/team_file_reader.h"
#include "model/grelt_statistics.h"
#include "simulator/league_simulator.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

void parse_one_team_file(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = write_team_file(simulate_weeks(3, 1).front());
    // Made once, so that the rounds reuse the same blocks and their allocation stays out of the
    // measured time.
    auto blocks = std::make_unique<team_blocks>();
    for (auto _ : state)
        benchmark::DoNotOptimize(parse_team_file(bytes, *blocks));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(parse_one_team_file);

// A simulated league of the given number of weeks, saved.
std::vector<std::uint8_t> league_bytes(int weeks) {
    grelt_statistics_ptr league = new grelt_statistics;
    for (const team_blocks& week : simulate_weeks(5, weeks))
        league->merge_week(week.data(), teams_per_file);
    std::vector<std::uint8_t> bytes;
    serialize_league(*league, bytes);
    return bytes;
}

void save_league(benchmark::State& state) {
    grelt_statistics_ptr league = new grelt_statistics;
    parse_league(league_bytes(static_cast<int>(state.range(0))), *league);
    std::vector<std::uint8_t> bytes;
    for (auto _ : state)
        benchmark::DoNotOptimize(serialize_league(*league, bytes));
    // The size is taken after the loop because bytes is empty until serialize_league has filled
    // it.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["players"] = static_cast<double>(league->players.size());
}
BENCHMARK(save_league)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

void read_league(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = league_bytes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Each round parses into a new league, so nothing from the round before is in it; making
        // the league counts in the measured time.
        grelt_statistics_ptr league = new grelt_statistics;
        benchmark::DoNotOptimize(parse_league(bytes, *league));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(read_league)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
