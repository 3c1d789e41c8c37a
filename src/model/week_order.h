#pragma once

#include "model/team_block.h"

#include <cstddef>
#include <string>
#include <vector>

class grelt_statistics;

// The game's career counters only grow, so the career games of its teams
// (wins, losses and ties) tell which of two weeks came first. This is how a
// team file that is older than the league, or the league's last week again,
// or from another league, is told from the next week before it is merged.

struct team_games {
    std::string name; // Windows-1252 bytes, as the merge matches teams
    int games = 0;
};

// The career games of each team of a week, in file (or league) order.
using week_games = std::vector<team_games>;

int career_games(const team_counters& career) noexcept;
week_games games_of(const team_block* blocks, std::size_t count);
// Where the league's teams stood at the last week each played.
week_games games_of(const grelt_statistics& league);
// The league's teams after merging week: its teams take the week's games,
// new ones are appended.
week_games games_after(week_games league, const week_games& week);
// All teams' games together: later weeks have more.
long total_games(const week_games& week) noexcept;
// Whether week a was played before week b, told by the teams found in both:
// more of them have played more games in b than fewer. A team found in one
// only (replaced mid-league by another) tells nothing, nor does one of the
// same name that has started again with fewer games.
bool played_before(const week_games& a, const week_games& b);
// Whether a week may be missing before the league's last week: every team
// that played in it and was known before it (at before, games_of the league
// then) has played two or more games since. The game plays one a week.
bool week_may_be_missing(const week_games& before, const grelt_statistics& after);

enum class week_order {
    next,    // at least one known team has played since: a new week
    older,   // a known team has played fewer games than in the league
    repeat,  // every known team has played exactly as many games
    foreign, // the league has teams and the week none of them
    // The week's teams bear the league's names but not its players (see
    // week_players.h); never from compare_week.
    another_league,
};

struct week_comparison {
    week_order order = week_order::next;
    // For older: the first such team in the week's order, and its games in
    // the week and in the league.
    std::string team;
    int games_in_week = 0;
    int games_in_league = 0;
    // For another_league: that team's players in the week, and how many of
    // them are the league's.
    int players = 0;
    int players_kept = 0;
    // For older: more of the known teams have played on than gone back, which
    // no file from before the league shows; the team behind has most likely
    // started again under its name. (A file from before such a restart has
    // the one team ahead and the others behind.)
    bool others_played = false;
};

week_comparison compare_week(const week_games& league, const week_games& week);
