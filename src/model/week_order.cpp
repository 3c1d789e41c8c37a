/*
 * Tells where a week stands against the league by comparing career game totals per team, matched
 * by name. The games_of overloads reduce a file's blocks or the league to name and total pairs,
 * and games_after carries such a list forward over a merged week. compare_week, played_before and
 * week_may_be_missing then read only those totals, apart from the last one's look at each team's
 * latest record. Nothing here changes the league.
 */
#include "model/week_order.h"

#include "model/grelt_statistics.h"
#include "model/grelt_team.h"
#include "model/grelt_team_historical_week.h"

#include <algorithm>

namespace {

// The result points into teams, so it holds only while that vector is neither changed nor
// destroyed; null means the name is not there.
const team_games* find_team(const week_games& teams, const std::string& name) {
    // The first of a name, as the merge finds it.
    const auto found = std::find_if(teams.begin(), teams.end(),
                                    [&](const team_games& team) { return team.name == name; });
    return found == teams.end() ? nullptr : &*found;
}

} // namespace

int career_games(const team_counters& career) noexcept {
    return int{career.wins} + int{career.losses} + int{career.ties};
}

week_games games_of(const team_block* blocks, std::size_t count) {
    week_games week;
    week.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        week.push_back({blocks[i].header.name, career_games(blocks[i].header.career_stats)});
    return week;
}

week_games games_of(const grelt_statistics& league) {
    week_games teams;
    for (const grelt_team_ptr& team : league.teams)
        teams.push_back({team->name, career_games(team->career_stats)});
    return teams;
}

// Takes the league by value, so the caller's list stays as it was. A name that comes twice in week
// ends with the games of its later entry, even when the first one has just been appended.
week_games games_after(week_games league, const week_games& week) {
    for (const team_games& team : week) {
        const auto known = std::find_if(league.begin(), league.end(), [&](const team_games& t) {
            return t.name == team.name;
        });
        if (known != league.end())
            known->games = team.games;
        else
            league.push_back(team);
    }
    return league;
}

long total_games(const week_games& week) noexcept {
    long total = 0;
    for (const team_games& team : week)
        total += team.games;
    return total;
}

// With two shared teams ahead in b and one behind, 2 > 1 gives true. A draw, or no shared team at
// all, gives false, so false does not prove that b came first.
bool played_before(const week_games& a, const week_games& b) {
    int later = 0;
    int earlier = 0;
    for (const team_games& team : a)
        if (const team_games* other = find_team(b, team.name)) {
            later += other->games > team.games ? 1 : 0;
            earlier += other->games < team.games ? 1 : 0;
        }
    return later > earlier;
}

// Walks both lists by position, not by name. Any team with a record in the last week and a growth
// under two settles it: from 10 to 11 games no week is missing, from 10 to 12 one may be. With no
// such team to judge by, the answer is false.
bool week_may_be_missing(const week_games& before, const grelt_statistics& after) {
    bool known = false;
    // The merge appends new teams, so those known before keep their places.
    auto was = before.begin();
    for (auto team = after.teams.begin(); team != after.teams.end() && was != before.end();
         ++team, ++was) {
        if ((*team)->history.empty() || (*team)->history.back()->week != after.league_week)
            continue;
        known = true;
        if (career_games((*team)->career_stats) - was->games < 2)
            return false;
    }
    return known;
}

// A team gone back outweighs everything else, then come foreign, repeat and next. With the league
// at 10 games for A, B and C and the week at 3, 11 and 11, the answer is older for A, with
// others_played set since 2 > 1.
week_comparison compare_week(const week_games& league, const week_games& week) {
    if (league.empty())
        return {};
    bool known = false;
    int ahead = 0;
    int back = 0;
    week_comparison behind;
    for (const team_games& team : week) {
        const team_games* before = find_team(league, team.name);
        if (before == nullptr)
            continue;
        known = true;
        // The increment runs only for a team that has gone back, so back counts them all while
        // behind keeps the first.
        if (team.games < before->games && back++ == 0)
            behind = {week_order::older, team.name, team.games, before->games, 0, 0};
        ahead += team.games > before->games ? 1 : 0;
    }
    const bool played = ahead > 0;
    if (back > 0) {
        behind.others_played = ahead > back;
        return behind;
    }
    if (!known)
        return {week_order::foreign, {}, 0, 0, 0, 0};
    if (!played)
        return {week_order::repeat, {}, 0, 0, 0, 0};
    return {};
}
