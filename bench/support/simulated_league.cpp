#include "support/simulated_league.h"

#include "files/league_file.h"
#include "model/grelt_statistics.h"

#include <map>

namespace {

constexpr std::uint32_t seed = 2024;

} // namespace

simulated_league fresh_league(int seasons) {
    simulated_league made{new grelt_statistics,
                          std::make_unique<league_simulator>(seed, bench_weeks_per_season,
                                                             bench_deaths_per_thousand)};
    for (int week = 0; week < seasons * bench_weeks_per_season; ++week) {
        const team_blocks blocks = made.simulator->next_week();
        made.league->merge_week(blocks.data(), blocks.size());
    }
    return made;
}

grelt_statistics& shared_league(int seasons) {
    static std::map<int, grelt_statistics_ptr> leagues;
    grelt_statistics_ptr& league = leagues[seasons];
    if (!league) {
        // As the program holds it after opening its file: read back, its
        // records lie in memory in file order rather than week by week.
        std::vector<std::uint8_t> bytes;
        serialize_league(*fresh_league(seasons).league, bytes);
        league = new grelt_statistics;
        parse_league(bytes, *league);
    }
    return *league;
}
