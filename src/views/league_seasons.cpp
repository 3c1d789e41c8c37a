#include "views/league_seasons.h"

#include "model/grelt_player.h"
#include "model/grelt_player_historical_week.h"
#include "model/grelt_statistics.h"

#include <cstddef>
#include <optional>

std::vector<season_weeks> league_seasons(const grelt_statistics& league) {
    std::vector<season_weeks> seasons;
    if (league.league_week < 0)
        return seasons;
    const auto weeks = static_cast<std::size_t>(league.league_week) + 1;
    // The season each week's records carry; one record of a week tells it.
    std::vector<std::optional<int>> carried(weeks);
    std::size_t known = 0;
    for (const grelt_player_ptr& player : league.players) {
        if (known == weeks)
            break;
        player->history.for_each_week([&](const grelt_player_historical_week& record) {
            if (record.week < 0 || static_cast<std::size_t>(record.week) >= weeks)
                return;
            std::optional<int>& slot = carried[static_cast<std::size_t>(record.week)];
            if (!slot) {
                slot = record.season;
                ++known;
            }
        });
    }
    // From the last week back: a week is in the season the next week carries.
    std::vector<int> season_of(weeks);
    int next = league.season;
    for (std::size_t w = weeks; w-- > 0;) {
        season_of[w] = next;
        if (carried[w])
            next = *carried[w];
    }
    for (std::size_t w = 0; w < weeks; ++w) {
        const int week = static_cast<int>(w);
        if (seasons.empty() || seasons.back().season != season_of[w])
            seasons.push_back({season_of[w], week, week});
        else
            seasons.back().last_week = week;
    }
    return seasons;
}
