#include "model/grelt_player.h"
#include "model/grelt_statistics.h"
#include "team_file/team_file_writer.h"

#include <benchmark/benchmark.h>

namespace {

std::string player_name(std::size_t i) {
    return "Player " + std::to_string(i);
}
std::string team_name(std::size_t i) {
    return "Team " + std::to_string(i % teams_per_file + 1);
}

// A league of the given size whose 420 players of the week lie evenly spread
// over the list, as in a league where old hands and newcomers play side by side.
struct league_and_week {
    grelt_statistics_ptr league = new grelt_statistics;
    team_file_builder week;

    explicit league_and_week(std::size_t players) {
        for (std::size_t i = 0; i < players; ++i) {
            grelt_player_ptr p = new grelt_player;
            p->name = player_name(i);
            p->team_name = team_name(i);
            p->value = static_cast<std::int16_t>(i % 500);
            league->players.push_back(p);
        }
        const std::size_t playing = teams_per_file * slots_per_team;
        const std::size_t stride = players / playing;
        for (std::size_t k = 0; k < playing; ++k) {
            // Player k * stride, rounded to a player of team t.
            const std::size_t t = k % teams_per_file;
            const std::size_t i = k * stride / teams_per_file * teams_per_file + t;
            week.add_player(t, player_name(i), static_cast<std::int16_t>(k));
        }
    }
};

void merge_one_week(benchmark::State& state) {
    league_and_week fixture(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        fixture.league->merge_week(fixture.week.blocks().data(), teams_per_file);
    if (fixture.league->players.size() != static_cast<std::size_t>(state.range(0)))
        state.SkipWithError("the week made new players: the fixture does not match");
}
BENCHMARK(merge_one_week)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

} // namespace
