// The league's story told from simulated leagues of 1, 10 and 100 seasons
// (the largest: 2,000 weeks, about 40,000 players, their histories left as
// read from the file), and written as the command line prints it.
#include "model/grelt_player.h"
#include "model/grelt_player_historical_week.h"
#include "model/grelt_statistics.h"
#include "model/grelt_team.h"
#include "model/grelt_team_historical_week.h"
#include "story/league_story.h"
#include "support/simulated_league.h"
#include "views/story_document.h"

#include <benchmark/benchmark.h>

namespace {

void tell_the_story(benchmark::State& state) {
    const grelt_statistics& league = shared_league(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(tell_story(league));
    state.counters["weeks"] = league.league_week + 1;
    state.counters["players"] = static_cast<double>(league.players.size());
}

// The baseline: one bare walk over every history, as the story makes.
void walk_every_history(benchmark::State& state) {
    const grelt_statistics& league = shared_league(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        long sum = 0;
        for (const grelt_player_ptr& player : league.players)
            player->history.for_each_week([&](const grelt_player_historical_week& week) {
                sum += week.career_stats.kills_for;
            });
        for (const grelt_team_ptr& team : league.teams)
            team->history.for_each_week(
                [&](const grelt_team_historical_week& week) { sum += week.career_stats.wins; });
        benchmark::DoNotOptimize(sum);
    }
}

// The three documents of the command line, from a story told once.
void write_the_documents(benchmark::State& state) {
    const league_story story = tell_story(shared_league(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(news_document(story.weeks.back()));
        benchmark::DoNotOptimize(seasons_document(story));
        benchmark::DoNotOptimize(records_document(story));
    }
}

} // namespace

BENCHMARK(walk_every_history)->Apply(league_sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(tell_the_story)->Apply(league_sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(write_the_documents)->ArgName("seasons")->Arg(100)->Unit(benchmark::kMillisecond);
