// The player season "All" table of a simulated league of 100 seasons (about
// 40,000 players, most of them dead), built fresh and refilled as the window
// does, and sorted by a number column.
#include "model/grelt_statistics.h"
#include "support/simulated_league.h"
#include "views/row_sorting.h"
#include "views/table_builder.h"

#include <benchmark/benchmark.h>

namespace {

void simulated_player_season_all(benchmark::State& state) {
    const grelt_statistics& league = shared_league(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            build_table(league, table_view::player_season, column_set::all, {}, '.'));
}

void simulated_refill_player_season_all(benchmark::State& state) {
    const grelt_statistics& league = shared_league(static_cast<int>(state.range(0)));
    table t;
    for (auto _ : state) {
        build_table(t, league, table_view::player_season, column_set::all, {}, '.');
        benchmark::DoNotOptimize(t.rows.data());
    }
    state.counters["rows"] = static_cast<double>(t.rows.size());
}

// Value, a column of whole numbers; each round undoes the last, as repeated
// clicks on its header do.
void simulated_sort_by_value(benchmark::State& state) {
    const grelt_statistics& league = shared_league(static_cast<int>(state.range(0)));
    table t = build_table(league, table_view::player_season, column_set::all, {}, '.');
    constexpr int column = 3;
    const sort_kind kind = t.columns.at(column).kind;
    int direction = 1;
    for (auto _ : state) {
        direction = -direction;
        sort_rows(t.rows, {direction, column}, kind);
        benchmark::DoNotOptimize(t.rows.data());
    }
}

} // namespace

BENCHMARK(simulated_player_season_all)->ArgName("seasons")->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(simulated_refill_player_season_all)
    ->ArgName("seasons")
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(simulated_sort_by_value)->ArgName("seasons")->Arg(100)->Unit(benchmark::kMillisecond);
