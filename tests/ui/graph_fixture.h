/*
 * Builds league records directly in memory, so that graph tests need no team files. A test starts
 * with a grelt_statistics, adds teams and players to it, and uses the returned pointers to reach
 * the same records later. History is stored in the order given, without sorting or checking for
 * duplicates.
 */
#pragma once

#include "chart/chart_render.h"
#include "model/grelt_player.h"
#include "model/grelt_player_historical_week.h"
#include "model/grelt_statistics.h"
#include "model/grelt_team.h"
#include "model/grelt_team_historical_week.h"

#include <cstdint>
#include <string>
#include <vector>

// Small leagues built record by record.

inline grelt_team_ptr add_team(grelt_statistics& league, const std::string& name,
                               int primary_color_code, const std::vector<int>& weeks) {
    grelt_team_ptr team = new grelt_team();
    team->name = name;
    team->primary_color_code = static_cast<std::int8_t>(primary_color_code);
    for (int week : weeks) {
        grelt_team_historical_week_ptr record = new grelt_team_historical_week();
        record->week = week;
        // Every figure follows from the week, so a test can tell them apart: week 3 gives value
        // 103, 3 season tiles and 30 career tiles.
        record->value = 100 + week;
        record->season_stats.rushing_tiles = static_cast<std::int16_t>(week);
        record->career_stats.rushing_tiles = static_cast<std::int16_t>(10 * week);
        team->history.push_back(record);
    }
    league.teams.push_back(team);
    return team;
}

struct week_record {
    int week;
    int season;
    int value;
};

inline grelt_player_ptr add_player(grelt_statistics& league, const std::string& name,
                                   const std::string& team_name, int primary_color_code,
                                   int first_week_played, const std::vector<week_record>& weeks) {
    grelt_player_ptr player = new grelt_player();
    player->name = name;
    player->team_name = team_name;
    player->primary_color_code = static_cast<std::int8_t>(primary_color_code);
    player->first_week_played = first_week_played;
    // An empty list gives a player without history, who is still added to the league.
    for (const week_record& w : weeks) {
        grelt_player_historical_week_ptr record = new grelt_player_historical_week();
        record->week = w.week;
        record->season = w.season;
        // The record holds 16 bits, so values beyond 32767 do not survive the cast.
        record->value = static_cast<std::int16_t>(w.value);
        player->history.push_back(record);
    }
    league.players.push_back(player);
    return player;
}
