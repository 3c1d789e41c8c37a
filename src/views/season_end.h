#pragma once

#include "model/counters.h"
#include "views/league_seasons.h"

#include <cstdint>
#include <optional>

class grelt_player;
class grelt_team;

// A player as one season ended: the last weekly record within the season's
// weeks. The history keeps no points to spend, so those stay the player's own.
struct player_season_end {
    player_counters stats; // the season figures of that week
    std::int16_t value = 0;
    bool latest = false; // the record is the player's latest, so his ranking trend is its own
};

// A team as one season ended, the same way.
struct team_season_end {
    team_counters stats;
    std::int32_t value = 0;
};

// Empty when the player or team played no week of the season.
std::optional<player_season_end> season_end(const grelt_player& player, const season_weeks& season);
std::optional<team_season_end> season_end(const grelt_team& team, const season_weeks& season);
