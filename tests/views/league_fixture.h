#pragma once

#include "model/grelt_player.h"
#include "model/grelt_statistics.h"
#include "model/grelt_team.h"

#include <string>

// Records appended straight to a league, for tests that need exact figures,
// positions and flags rather than a merged week.
inline grelt_player_ptr add_player(grelt_statistics& league, const std::string& name, int race,
                                   const std::string& team_name) {
    grelt_player_ptr player = new grelt_player();
    player->name = name;
    player->race = static_cast<std::int8_t>(race);
    player->team_name = team_name;
    league.players.push_back(player);
    return player;
}

inline grelt_team_ptr add_team(grelt_statistics& league, const std::string& name,
                               const std::string& coach) {
    grelt_team_ptr team = new grelt_team();
    team->name = name;
    team->coach = coach;
    league.teams.push_back(team);
    return team;
}
