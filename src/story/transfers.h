#pragma once

#include "model/counters.h"
#include "model/model_pointers.h"

#include <vector>

// The game knows a player by name and team, so a player who changes teams
// becomes a second record of the league and the first is marked dead. The
// story tells such a pair as a move: a record that went missing in a week
// and one that appeared in the same week (new, or back after a gap), with
// the same name and race, on another team, whose career figures are each at
// least those the first record last had (the game carries the career over).
struct transfer {
    const grelt_player* left = nullptr;   // the record of the team left
    const grelt_player* joined = nullptr; // the record of the team joined
    int week = 0;                         // the first league week on the new team
};

// Where a record's run of weeks ends or starts, as a walk of its history
// sees it: the week it went missing with the career it last had, or the
// week it appeared with the career it then had.
struct roster_change {
    const grelt_player* player = nullptr;
    int week = 0;
    player_counters career;
};

// Pairs each arrival with the departure of the same week that the rule above
// makes it; each record's change is paired at most once. Where several
// departures fit one arrival, the one with the most career (the nearest
// below it) is taken. In the order of the arrivals.
std::vector<transfer> find_transfers(const std::vector<roster_change>& departures,
                                     const std::vector<roster_change>& arrivals);
