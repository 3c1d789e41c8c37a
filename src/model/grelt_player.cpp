/*
 * Fills a player from a team file's slot, when first seen and again in each later week the merge
 * finds it. Both paths append one record to the history, so it grows by one for each week played.
 * The merge then reads the last week played to tell who is dead, and the value to rank everyone.
 */
#include "model/grelt_player.h"

#include "model/grelt_player_historical_week.h"
#include "model/player_color_container.h"
#include "model/team_block.h"

// First and last week start out equal. Position 0 means not yet ranked, as ranking starts at 1.
grelt_player::grelt_player(const player_slot& slot, const std::string& team_name,
                           std::int8_t primary_color_code, std::int8_t secondary_color_code,
                           std::int32_t league_week, std::int32_t season)
    : first_week_played(league_week), first_season_played(season), last_week_played(league_week),
      last_season_played(season), dead(false), name(slot.name), team_name(team_name),
      primary_color_code(primary_color_code), secondary_color_code(secondary_color_code),
      action_points(slot.action_points), checking(slot.checking), strength(slot.strength),
      toughness(slot.toughness), reflexes(slot.reflexes), jump(slot.jump), hands(slot.hands),
      dodge(slot.dodge), value(slot.value), points_to_spend(slot.points_to_spend), race(slot.race),
      best_stats(slot.season_stats), season_stats(slot.season_stats),
      career_stats(slot.career_stats), position(0), last_position(0) {
    history.push_back(new grelt_player_historical_week(slot, league_week, season));
}

// Leaves name and team name alone, because the roster's index keys view those texts, and leaves
// dead alone, because a dead player is never revived.
void grelt_player::update_from_slot(const player_slot& slot, std::int8_t primary_color_code,
                                    std::int8_t secondary_color_code, std::int32_t league_week,
                                    std::int32_t season) {
    value = slot.value;
    points_to_spend = slot.points_to_spend;
    this->primary_color_code = primary_color_code;
    this->secondary_color_code = secondary_color_code;
    // An alive player whose last week differs from the league's current week is marked dead at the
    // end of the merge.
    last_week_played = league_week;
    last_season_played = season;
    race = slot.race;
    raise_best(best_stats, slot.season_stats);
    season_stats = slot.season_stats;
    career_stats = slot.career_stats;
    history.push_back(new grelt_player_historical_week(slot, league_week, season));
}
