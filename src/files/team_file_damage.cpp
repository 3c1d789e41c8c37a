/*
 * Goes through twelve teams already read into memory and refuses at the first one that has no name
 * or a game count below zero. The name is tested before the counters, so a team with both faults
 * is reported as nameless. An empty result means that no team was refused.
 */
#include "files/team_file_damage.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// team counts from 0 here and is shown from 1, so index 6 reads as "team 7".
file_result damaged(std::size_t team, std::string what) {
    return file_result::failure(file_problem::damaged, "is damaged (team " +
                                                           std::to_string(team + 1) + " " +
                                                           std::move(what) + ")");
}

std::string count(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// "has -2 career wins" for the first count of games below zero; "" when
// there is none.
std::string negative_games(const team_counters& counters, const char* kind) {
    // Wins, then losses, then ties: with several below zero the first in this order is the one
    // named.
    const std::pair<std::int16_t, const char*> games[] = {
        {counters.wins, "wins"}, {counters.losses, "losses"}, {counters.ties, "ties"}};
    for (const auto& [n, what] : games)
        if (n < 0)
            return "has " + std::to_string(n) + " " + kind + " " + what;
    return {};
}

} // namespace

file_result check_written_whole(std::span<const team_block, teams_per_file> teams) {
    for (std::size_t t = 0; t < teams.size(); ++t) {
        const team_block& team = teams[t];
        if (team.header.name.empty()) {
            // The header follows the slots in a file, so one whose filling stopped within a team
            // can have players and no name. Counting them lets the reason say so, as in "has 3
            // players but no name".
            const auto players = std::count_if(team.slots.begin(), team.slots.end(),
                                               [](const player_slot& s) { return !s.name.empty(); });
            return damaged(t, players == 0 ? "has no name"
                                           : "has " +
                                                 count(static_cast<int>(players), "player",
                                                       "players") +
                                                 " but no name");
        }
        // The pairs hold pointers so that the counters are not copied into the list; season is
        // looked at before career.
        for (const auto& [counters, kind] : {std::pair{&team.header.season_stats, "season"},
                                             std::pair{&team.header.career_stats, "career"}})
            if (std::string negative = negative_games(*counters, kind); !negative.empty())
                return damaged(t, std::move(negative));
    }
    return {};
}
