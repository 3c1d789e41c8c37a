/*
 * Copies the value and both sets of counters out of the slot, so the record stays as it was when
 * later weeks refresh the player.
 */
#include "model/grelt_player_historical_week.h"

#include "model/team_block.h"

grelt_player_historical_week::grelt_player_historical_week(const player_slot& slot,
                                                           std::int32_t league_week,
                                                           std::int32_t season)
    : value(slot.value), season_stats(slot.season_stats), career_stats(slot.career_stats),
      week(league_week), season(season) {}
