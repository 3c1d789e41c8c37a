// Filling and sorting the largest table, the player season "All" table, for
// leagues of 1,000, 10,000 and 40,000 players.
#include "model/grelt_player.h"
#include "model/grelt_statistics.h"
#include "views/row_sorting.h"
#include "views/table_builder.h"

#include <benchmark/benchmark.h>

#include <map>
#include <random>

namespace {

// A league of count players with varied names, races, teams and figures,
// appended directly (merging that many players week by week would take far
// longer than the table itself).
const grelt_statistics& league_of(int count) {
    static std::map<int, grelt_statistics_ptr> leagues;
    grelt_statistics_ptr& league = leagues[count];
    if (league)
        return *league;
    league = new grelt_statistics();
    std::mt19937 random(static_cast<std::uint32_t>(count));
    const auto number = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int i = 0; i < count; ++i) {
        grelt_player_ptr player = new grelt_player();
        for (int letter = 0, length = 3 + number(6); letter < length; ++letter)
            player->name += static_cast<char>((letter == 0 ? 'A' : 'a') + number(26));
        player->team_name = "Team " + std::to_string(number(12));
        player->race = static_cast<std::int8_t>(number(8));
        player->dead = number(3) == 0;
        player->value = static_cast<std::int16_t>(40 + number(400));
        player->points_to_spend = static_cast<std::int16_t>(number(5));
        player->position = 1 + number(count);
        player->last_position = 1 + number(count);
        for (auto field : player_counters::fields)
            player->season_stats.*field = static_cast<std::int16_t>(number(300));
        league->players.push_back(player);
    }
    return *league;
}

void fill_player_season_all(benchmark::State& state) {
    const grelt_statistics& league = league_of(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            build_table(league, table_view::player_season, column_set::all, {}, '.'));
}

// The window refills the table it keeps, reusing the rows' storage.
void refill_player_season_all(benchmark::State& state) {
    const grelt_statistics& league = league_of(static_cast<int>(state.range(0)));
    table t;
    for (auto _ : state) {
        build_table(t, league, table_view::player_season, column_set::all, {}, '.');
        benchmark::DoNotOptimize(t.rows.data());
    }
}

// Each round sorts the rows the previous round left, the other way round,
// as repeated clicks on one column header do.
void sort_column(benchmark::State& state, int column) {
    const grelt_statistics& league = league_of(static_cast<int>(state.range(0)));
    table t = build_table(league, table_view::player_season, column_set::all, {}, '.');
    const sort_kind kind = t.columns.at(static_cast<std::size_t>(column)).kind;
    int direction = 1;
    for (auto _ : state) {
        direction = -direction;
        sort_rows(t.rows, {direction, column}, kind);
        benchmark::DoNotOptimize(t.rows.data());
    }
}

void sort_by_value(benchmark::State& state) {
    sort_column(state, 3);
} // whole numbers
void sort_by_name(benchmark::State& state) {
    sort_column(state, 1);
} // text
void sort_by_average(benchmark::State& state) {
    sort_column(state, 7);
} // decimals

} // namespace

BENCHMARK(fill_player_season_all)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(refill_player_season_all)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(sort_by_value)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(sort_by_name)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(sort_by_average)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
