/*
 * Lists each team's players by name and measures how many of them stay from the league to a week.
 * players_of makes the lists from file blocks or from the league, players_after replaces the lists
 * of teams in a newer week, and compare_players turns the overlap into a verdict.
 */
#include "model/week_players.h"

#include "model/grelt_player.h"
#include "model/grelt_statistics.h"

#include <algorithm>
#include <set>

namespace {

// Fewer league players than this in the known teams tell nothing.
constexpr int fewest_to_tell = 5;

const team_players* find_team(const week_players& teams, const std::string& name) {
    const auto found = std::find_if(teams.begin(), teams.end(),
                                    [&](const team_players& t) { return t.team == name; });
    return found == teams.end() ? nullptr : &*found;
}

} // namespace

week_players players_of(const team_block* blocks, std::size_t count) {
    week_players week;
    for (std::size_t i = 0; i < count; ++i) {
        // A team whose slots are all empty still gets an entry, with no players.
        team_players team{blocks[i].header.name, {}};
        for (const player_slot& slot : blocks[i].slots)
            if (!slot.name.empty())
                team.players.push_back(slot.name);
        week.push_back(std::move(team));
    }
    return week;
}

week_players players_of(const grelt_statistics& league) {
    week_players teams;
    for (const grelt_player_ptr& player : league.players) {
        // Players who missed the last week are left out, so a team with none of them in it gets no
        // entry.
        if (player->last_week_played != league.league_week)
            continue;
        auto team = std::find_if(teams.begin(), teams.end(), [&](const team_players& t) {
            return t.team == player->team_name;
        });
        // Inserting may move the vector's storage, so the iterator is taken anew from insert.
        if (team == teams.end())
            team = teams.insert(teams.end(), team_players{player->team_name, {}});
        team->players.push_back(player->name);
    }
    return teams;
}

week_players players_after(week_players league, const week_players& week) {
    for (const team_players& team : week) {
        const auto known = std::find_if(league.begin(), league.end(), [&](const team_players& t) {
            return t.team == team.team;
        });
        if (known != league.end())
            known->players = team.players;
        else
            league.push_back(team);
    }
    return league;
}

week_comparison compare_players(const week_players& league, const week_players& week) {
    int in_league = 0;
    int kept = 0;
    week_comparison fewest;
    // -1 means no team noted yet, since 0 players kept is a real result.
    fewest.players_kept = -1;
    for (const team_players& team : week) {
        const team_players* before = find_team(league, team.team);
        if (before == nullptr || before->players.empty())
            continue;
        // As sets, a name listed twice in a team counts once.
        const std::set<std::string> known(before->players.begin(), before->players.end());
        const std::set<std::string> now(team.players.begin(), team.players.end());
        int team_kept = 0;
        for (const std::string& name : now)
            team_kept += known.count(name) > 0 ? 1 : 0;
        in_league += static_cast<int>(known.size());
        kept += team_kept;
        // A team with no players this week cannot be the one named, though its league players
        // already count in in_league. On equal numbers the earlier team stays.
        if (!now.empty() && (fewest.players_kept < 0 || team_kept < fewest.players_kept)) {
            fewest.team = team.team;
            fewest.players = static_cast<int>(now.size());
            fewest.players_kept = team_kept;
        }
    }
    // Of 30 league players, 3 kept gives 30 >= 30 and passes as next; 2 kept gives 20 and means
    // another league.
    if (in_league < fewest_to_tell || kept * 10 >= in_league || fewest.players_kept < 0)
        return {};
    fewest.order = week_order::another_league;
    return fewest;
}
