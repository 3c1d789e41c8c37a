#pragma once

#include "model/model_pointers.h"
#include "simulator/league_simulator.h"

#include <benchmark/benchmark.h>
#include <memory>

// Leagues as a user builds them: simulated seasons of twenty weeks merged one
// week after another, in a bloody league where players come and go: a
// hundred seasons come to about 40,000 players.
constexpr int bench_weeks_per_season = 20;
constexpr int bench_deaths_per_thousand = 48;

struct simulated_league {
    grelt_statistics_ptr league;
    // Goes on where the league stopped: its next_week() is the week a user
    // would add next.
    std::unique_ptr<league_simulator> simulator;
};

// Made anew on every call.
simulated_league fresh_league(int seasons);
// Made once per process for each number of seasons, saved and read back as
// the program holds it after opening the file, and shared: not to be changed
// (it is not const only because saving it records the last error).
grelt_statistics& shared_league(int seasons);

// The league sizes a benchmark runs for: 1, 10 and 100 seasons.
inline void league_sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("seasons")->Arg(1)->Arg(10)->Arg(100);
}
