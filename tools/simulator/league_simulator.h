#pragma once

#include "team_file/team_file_writer.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

// Plays a league of twelve teams week after week and hands out each week's
// twelve team blocks as the game would write them to its team file. Seasons
// last a set number of weeks: at each new season the season counters fall
// back while the career counters keep growing. Players die and are replaced,
// move to other teams, gain value; some slots stay empty. Names keep to the
// league file's limits and use some Windows-1252 bytes above 0x7F.
//
// The same seed gives the same league on every machine: only std::mt19937
// and our own mapping of its output to ranges are used.
class league_simulator {
public:
    // A player who changed teams, and the week he first played for the new
    // one; a player who moved twice in a week moved once, from the first
    // team to the last.
    struct player_move {
        int week = 0;
        std::string name;
        std::string from;
        std::string to;
    };

    static constexpr int default_weeks_per_season = 8;
    // Of each thousand players on the pitch, how many die in a week.
    static constexpr int default_deaths_per_thousand = 8;

    // weeks_per_season below 2 is taken as 2 (a season needs a week to grow).
    // A bloodier league (more deaths) sees more players come and go.
    explicit league_simulator(std::uint32_t seed, int weeks_per_season = default_weeks_per_season,
                              int deaths_per_thousand = default_deaths_per_thousand);

    // Plays one more week and returns the team file written after it.
    team_blocks next_week();

    // Of the week last played: its index from 0, its season from 1, and its
    // week within that season from 0.
    int league_week() const noexcept { return m_league_week; }
    int season() const noexcept { return m_league_week / m_weeks_per_season + 1; }
    int season_week() const noexcept { return m_league_week % m_weeks_per_season; }
    // Every move so far, in the order made.
    const std::vector<player_move>& moves() const noexcept { return m_moves; }

private:
    struct player {
        std::string name;
        std::int8_t race = 0;
        std::uint8_t action_points = 0, reflexes = 0, jump = 0, checking = 0, strength = 0,
                     toughness = 0, hands = 0, dodge = 0;
        std::int16_t value = 0;
        std::int16_t points_to_spend = 0;
        player_counters season_stats;
        player_counters career_stats;
    };

    struct team {
        std::string name;
        std::string coach;
        std::int8_t primary_color_code = 0;
        std::int8_t secondary_color_code = 0;
        team_counters season_stats;
        team_counters career_stats;
        std::array<std::optional<player>, slots_per_team> slots;
    };

    // One side's figures from one game, before they are added to the team.
    struct game_sheet {
        team_counters figures;
        int goals = 0;
    };

    int pick(int low, int high); // uniform in [low, high]
    bool chance(int per_thousand);

    std::string new_player_name();
    player new_player();
    void start_season();
    void change_rosters();
    void note_move(const std::string& name, const std::string& from, const std::string& to);
    void forget_move(const std::string& name);
    std::vector<player_move>::iterator move_this_week(const std::string& name);
    void play_games();
    game_sheet play_for(team& side);
    team_blocks write_blocks() const;

    std::mt19937 m_random;
    int m_weeks_per_season;
    int m_deaths_per_thousand;
    int m_league_week = -1;
    std::array<team, teams_per_file> m_teams;
    std::set<std::string> m_names_used;
    std::vector<player_move> m_moves;
};

// The team files of the first weeks of a simulated league, in order.
std::vector<team_blocks>
simulate_weeks(std::uint32_t seed, int weeks,
               int weeks_per_season = league_simulator::default_weeks_per_season);
