#pragma once

#include "model/team_block.h"
#include "model/week_order.h"

#include <cstddef>
#include <string>
#include <vector>

class grelt_statistics;

// Who played for each team in a week. Leagues of the game share team names,
// so a week of another league is told by its players: the teams the league
// knows keep (almost) none of the players they had in its last week.

struct team_players {
    std::string team;                 // Windows-1252 bytes
    std::vector<std::string> players; // by name, as the merge matches them
};
using week_players = std::vector<team_players>;

week_players players_of(const team_block* blocks, std::size_t count);
// The league's last week: the players who played in it, by team.
week_players players_of(const grelt_statistics& league);
// The league after week: its teams take the week's players.
week_players players_after(week_players league, const week_players& week);

// another_league (with the team that kept fewest of its players, its
// players in the week and how many of them the league knows) when the known
// teams keep fewer than one in ten of the league's players; next otherwise,
// also when there are too few players to tell.
week_comparison compare_players(const week_players& league, const week_players& week);
