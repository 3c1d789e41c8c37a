#pragma once

#include "model/counters.h"
#include "model/figure_catalogue.h"
#include "model/model_pointers.h"
#include "story/transfers.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The league's story, told from its weekly histories: standings with their
// movement and form, the finished seasons, the all-time records, each week's
// news and every player's and team's career season by season.
//
// Seasons are the league's own: a week in which the merge saw the season
// totals fall back is the first week of the new season (its records still
// carry the old season's number, as the merge made them before counting the
// new season).
//
// A weekly gain is a season figure's rise since the holder's previous record
// of the same season; at the first record of a season the figure itself, as
// the game's season totals start again from nothing. The first record of a
// player or team that joined during a season, and every record of the
// league's first week, have no gain: what came before them is unknown.
//
// A player who moved to another team is one player to the story, though
// the league holds a record for each team (see transfers.h): the move is
// told as a transfer, not a death, and records and leaders count him once.
//
// The story points at the league's players and teams: it is valid while the
// league lives and is not changed.

enum class game_result : char { none = 0, win = 'W', loss = 'L', tie = 'T' };

// A figure reached by a player or by a team: who, how much, when.
struct feat {
    const grelt_player* player = nullptr; // the holder when a player, else null
    const grelt_team* team = nullptr;     // the holder's team (null when not in the league)
    int amount = 0;
    int season = 0;
    int week = 0; // league week
    // How many holders reached the same amount; above one the holder stands
    // for all of them and is not named ("shared by 5 players").
    int shared_by = 1;
};

// A figure that more than this many holders share is no distinction: such a
// record or tie is left out of the story.
constexpr int crowded_tie = 10;

constexpr std::size_t form_length = 5;

struct standing {
    int position = 0; // 1 = first
    const grelt_team* team = nullptr;
    int wins = 0;
    int losses = 0;
    int ties = 0;
    std::int32_t value = 0;
    // Places gained since the week before (negative: places lost); none when
    // the team had no place that week (the first week of a season).
    std::optional<int> change;
    std::string form; // the last results of the season, oldest first, at most five: "WLTWW"
};

struct team_result {
    const grelt_team* team = nullptr;
    game_result result = game_result::none; // none: no game known that week
};

// A career figure that reached a round number this week, among the first of
// the league to reach it.
struct milestone {
    figure_id figure;
    feat holder;  // amount: the figure now
    int mark = 0; // the round number passed (the highest when several were)
};

enum class record_kind : unsigned char { week, season, career };

// A figure of this week that beat the league's best so far: any best week;
// a best season when it beats another holder or another season; a best
// career when it beats another holder (a moved player is the same holder).
struct record_set {
    record_kind kind = record_kind::week;
    figure_id figure;
    feat now;
    feat before; // the record it beat
};

struct week_news {
    int week = 0; // league week
    int season = 0;
    int season_week = 0;              // from 0 at the season's first week
    std::vector<team_result> results; // in the order of the standings
    std::vector<standing> standings;  // after this week
    // Per player figure (player_figures() order): the week's largest gains,
    // best first, at most three (a tie at the third as one shared entry).
    std::vector<std::vector<feat>> top_performers;
    std::vector<const grelt_player*> new_players; // first seen this week, not by a move
    std::vector<const grelt_player*> deaths;      // missing from this week on, not by a move
    std::vector<transfer> transfers;              // the moves of this week
    std::vector<milestone> milestones;            // the highest marks first
    std::vector<record_set> records;
    // The teams that climbed most, then those that fell most (both may be
    // several when tied; none when nobody moved).
    std::vector<standing> biggest_movers;
};

struct player_season_line {
    int season = 0;
    int week = 0; // the player's last week of that season
    std::int16_t value = 0;
    player_counters season_stats; // as of that week
    player_counters career_stats;
};

struct player_career {
    const grelt_player* player = nullptr;
    std::vector<player_season_line> seasons; // oldest first
    // The week a dead player went missing other than by a move; -1 for the
    // living, for a record that only moved on, or when unknown.
    int died_week = -1;
    std::vector<transfer> moves; // to and from this record, oldest first
};

// The week a dead player is said to have died: the week it went missing,
// else the week after the last it played.
int death_week(const player_career& career);
// Whether the player's latest move took him from this record to another,
// which carries his career on.
bool moved_on(const player_career& career);

struct team_season_line {
    int season = 0;
    int week = 0;     // the team's last week of that season
    int position = 0; // in that week's standings
    std::int32_t value = 0;
    team_counters season_stats;
    team_counters career_stats;
};

struct team_career {
    const grelt_team* team = nullptr;
    std::vector<team_season_line> seasons;
};

struct season_summary {
    int season = 0;
    int first_week = 0;
    int last_week = 0;
    std::vector<standing> standings; // after its last week
    const grelt_team* champion = nullptr;
    // Per player figure: the season's best players, best first, at most five
    // (a tie at the fifth as one shared entry).
    std::vector<std::vector<feat>> leaders;
};

// For one figure: the best week, season and career ever, and the best
// careers (a moved player's newest record only). A best of 1, which nearly
// anybody reaches, or one that a crowd shares, is no record: amount 0 and no
// holder, as when nobody has any.
struct figure_records {
    figure_id figure;
    feat best_week;
    feat best_season;
    feat best_career;
    std::vector<feat> career_leaders; // best first, at most ten
};

constexpr std::size_t season_leaders_kept = 5;
constexpr std::size_t week_performers_kept = 3;
constexpr std::size_t career_leaders_kept = 10;

struct league_story {
    int last_week = -1;                         // the league's latest week
    int season = 1;                             // the season of that week
    std::vector<int> season_of_week;            // by league week
    std::vector<week_news> weeks;               // by league week
    std::vector<season_summary> seasons;        // the finished ones, oldest first
    std::vector<figure_records> player_records; // player_figures() order
    std::vector<figure_records> team_records;   // team_figures() order
    std::vector<player_career> players;         // the league's players order
    std::vector<team_career> teams;             // the league's teams order

    // The standings after the latest week; empty for an empty league.
    const std::vector<standing>& standings() const;
    // The news of a week of the league; null when there is no such week.
    const week_news* news(int week) const;
};

// Tells the league's story in one pass over its histories.
league_story tell_story(const grelt_statistics& league);
