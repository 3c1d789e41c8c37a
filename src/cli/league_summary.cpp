/*
 * Puts a league's season, week and head counts into one line of text, counting the dead afresh
 * from the player list on each call.
 */
#include "cli/league_summary.h"

#include "model/grelt_player.h"

#include <algorithm>

std::size_t dead_player_count(const grelt_statistics& league) {
    return static_cast<std::size_t>(
        std::count_if(league.players.begin(), league.players.end(),
                      [](const grelt_player_ptr& player) { return player->dead; }));
}

// The player total includes the dead: 402 players with 17 dead leaves 385 others.
std::string league_summary(const grelt_statistics& league) {
    return "season " + std::to_string(league.season) + " week " +
           std::to_string(league.season_week) + ", " + std::to_string(league.players.size()) +
           " players (" + std::to_string(dead_player_count(league)) + " dead), " +
           std::to_string(league.teams.size()) + " teams";
}
