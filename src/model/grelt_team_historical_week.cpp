/*
 * Copies the week's team value and counters, so later refreshes of the team do not reach back into
 * its history.
 */
#include "model/grelt_team_historical_week.h"

#include "model/team_block.h"

grelt_team_historical_week::grelt_team_historical_week(const team_header& header,
                                                       std::int32_t league_week,
                                                       std::int32_t team_value)
    : week(league_week), value(team_value), season_stats(header.season_stats),
      career_stats(header.career_stats) {}
