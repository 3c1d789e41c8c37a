/*
 * Keeps a team's current figures and adds one history record for each week merged. The merge finds
 * a known team by its name, which a refresh therefore leaves unchanged. The refresh also reports
 * whether the season has turned, from which the merge decides whether to advance the league's
 * season.
 */
#include "model/grelt_team.h"

#include "model/grelt_team_historical_week.h"
#include "model/team_block.h"

grelt_team::grelt_team(const team_header& header, std::int32_t league_week, std::int32_t value)
    : name(header.name), coach(header.coach), value(value),
      primary_color_code(header.primary_color_code),
      secondary_color_code(header.secondary_color_code), season_stats(header.season_stats),
      career_stats(header.career_stats), best_stats(header.season_stats) {
    history.push_back(new grelt_team_historical_week(header, league_week, value));
}

bool grelt_team::update_from_header(const team_header& header, std::int32_t league_week,
                                    std::int32_t team_value) {
    primary_color_code = header.primary_color_code;
    secondary_color_code = header.secondary_color_code;
    coach = header.coach;
    value = team_value;
    raise_best(best_stats, header.season_stats);
    // The game's season totals fall back when it starts a new season.
    const bool new_season = header.season_stats.rushing_tiles < season_stats.rushing_tiles;
    // Must follow the comparison, which needs last week's totals: 120 tiles then and 15 now give
    // true, equal totals give false.
    season_stats = header.season_stats;
    career_stats = header.career_stats;
    history.push_back(new grelt_team_historical_week(header, league_week, team_value));
    return new_season;
}
