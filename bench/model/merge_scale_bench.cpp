// Merging the next week into simulated leagues of 1, 10 and 100 seasons,
// against merging the same week into an empty league. The ratio tells how
// much a merge slows as the league grows.
#include "files/league_file.h"
#include "model/grelt_statistics.h"
#include "support/paired_timing.h"
#include "support/simulated_league.h"

#include <map>

namespace {

// The league saved, and the two weeks a user would add next.
struct league_and_next_weeks {
    std::vector<std::uint8_t> saved;
    team_blocks first, second;
};

const league_and_next_weeks& fixture(int seasons) {
    static std::map<int, league_and_next_weeks> made;
    auto found = made.find(seasons);
    if (found == made.end()) {
        simulated_league league = fresh_league(seasons);
        league_and_next_weeks fixture;
        serialize_league(*league.league, fixture.saved);
        fixture.first = league.simulator->next_week();
        fixture.second = league.simulator->next_week();
        found = made.emplace(seasons, std::move(fixture)).first;
    }
    return found->second;
}

grelt_statistics_ptr read_league(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
    grelt_statistics_ptr league = new grelt_statistics;
    if (const file_result read = parse_league(bytes, *league); !read)
        state.SkipWithError(read.reason.c_str());
    return league;
}

// One round: the week merged into the league, and into an empty league.
void time_merge(benchmark::State& state, paired_timing& timing, grelt_statistics& league,
                const team_blocks& week) {
    grelt_statistics_ptr empty = new grelt_statistics;
    const double baseline =
        paired_timing::seconds([&] { empty->merge_week(week.data(), week.size()); });
    const double merge =
        paired_timing::seconds([&] { league.merge_week(week.data(), week.size()); });
    timing.add(state, merge, baseline);
}

// Each round reads the league from its file and merges two weeks: the
// first after reading learns the league's players, the second is every
// week after it. Only the second is timed, against the same week merged
// into an empty league.
void merge_next_week(benchmark::State& state) {
    const league_and_next_weeks& made = fixture(static_cast<int>(state.range(0)));
    paired_timing timing;
    std::size_t players = 0;
    for (auto _ : state) {
        grelt_statistics_ptr league = read_league(state, made.saved);
        league->merge_week(made.first.data(), made.first.size());
        players = league->players.size();
        time_merge(state, timing, *league, made.second);
    }
    timing.report(state, "empty");
    state.counters["players"] = static_cast<double>(players);
}

// The first week merged after reading the league, which also learns every
// player's names: a user's first add after starting the program.
void merge_first_week_after_reading(benchmark::State& state) {
    const league_and_next_weeks& made = fixture(static_cast<int>(state.range(0)));
    paired_timing timing;
    for (auto _ : state) {
        grelt_statistics_ptr league = read_league(state, made.saved);
        time_merge(state, timing, *league, made.first);
    }
    timing.report(state, "empty");
}

BENCHMARK(merge_next_week)
    ->Apply(league_sizes)
    ->Iterations(40) // each round also reads the league, which costs far more
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(merge_first_week_after_reading)
    ->Apply(league_sizes)
    ->Iterations(40) // each round also reads the league, which costs far more
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
