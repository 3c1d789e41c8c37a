/*
 * Finds the last weekly record of a player or team within one season and copies its season figures
 * and value. Both lookups share one walk over the history, which hands over each record of the
 * season in turn, so the last one handed over is the one that stays.
 */
#include "views/season_end.h"

#include "model/grelt_player.h"
#include "model/grelt_player_historical_week.h"
#include "model/grelt_team.h"
#include "model/grelt_team_historical_week.h"

namespace {

// The last record of the history within the season; walked without making
// the records of a history still as read. Weeks only grow along a history.
template <class History, class Take>
bool last_in_season(const History& history, const season_weeks& season, Take take) {
    bool found = false;
    std::size_t index = 0;
    history.for_each_week([&](const auto& week) {
        if (season.holds(week.week)) {
            // index counts the weeks outside the season too, so the flag is true only for the
            // history's final record: index 9 of 10.
            take(week, index + 1 == history.size());
            found = true;
        }
        ++index;
    });
    return found;
}

} // namespace

std::optional<player_season_end> season_end(const grelt_player& player,
                                            const season_weeks& season) {
    player_season_end end;
    if (!last_in_season(player.history, season,
                        [&](const grelt_player_historical_week& week, bool latest) {
                            end = {week.season_stats, week.value, latest};
                        }))
        return std::nullopt;
    return end;
}

std::optional<team_season_end> season_end(const grelt_team& team, const season_weeks& season) {
    team_season_end end;
    if (!last_in_season(team.history, season, [&](const grelt_team_historical_week& week, bool) {
            end = {week.season_stats, week.value};
        }))
        return std::nullopt;
    return end;
}
