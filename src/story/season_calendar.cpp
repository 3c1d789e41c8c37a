/*
 * Works out the season in force after each league week from the few season numbers that player
 * records carry. First and last weeks of the players are marked straight away, then a greedy walk
 * picks the histories that together cover the weeks. Gaps are filled from the week before, and the
 * result is shifted by one week, because a record's season shows up in the calendar one week
 * earlier.
 */
#include "story/season_calendar.h"

#include "model/grelt_player.h"
#include "model/grelt_player_historical_week.h"
#include "model/grelt_statistics.h"

#include <algorithm>

std::vector<int> season_calendar(const grelt_statistics& league) {
    const int weeks = league.league_week + 1;
    if (weeks <= 0)
        return {};
    // The season each week's records carry (0: not known yet). Only player
    // records carry one; a few players whose careers together span the
    // league are enough, so only their histories are walked.
    std::vector<int> carried(static_cast<std::size_t>(weeks), 0);
    // The first season marked for a week stays; weeks outside the league are dropped, so callers
    // need not check the range.
    const auto mark = [&](int week, int season) {
        if (week >= 0 && week < weeks && carried[static_cast<std::size_t>(week)] == 0)
            carried[static_cast<std::size_t>(week)] = season;
    };
    std::vector<const grelt_player*> by_first;
    for (const grelt_player_ptr& player : league.players) {
        mark(player->first_week_played, player->first_season_played);
        mark(player->last_week_played, player->last_season_played);
        by_first.push_back(player.get());
    }
    std::stable_sort(by_first.begin(), by_first.end(), [](const auto* a, const auto* b) {
        return a->first_week_played < b->first_week_played;
    });
    std::size_t next_player = 0;
    for (int uncovered = 0; uncovered < weeks;) {
        const grelt_player* longest = nullptr;
        for (;
             next_player < by_first.size() && by_first[next_player]->first_week_played <= uncovered;
             ++next_player)
            if (longest == nullptr ||
                by_first[next_player]->last_week_played > longest->last_week_played)
                longest = by_first[next_player];
        // Players already passed over reach no further than the one walked, so when none covers
        // this week the walk jumps to the next player's first week.
        if (longest == nullptr || longest->last_week_played < uncovered) {
            if (next_player == by_first.size())
                break;
            uncovered = by_first[next_player]->first_week_played;
            continue;
        }
        longest->history.for_each_week(
            [&](const grelt_player_historical_week& record) { mark(record.week, record.season); });
        uncovered = longest->last_week_played + 1;
    }
    // A week no record tells of keeps the season of the week before.
    int known = 1;
    // Weeks before the first known season get 1: {0, 1, 0, 2} becomes {1, 1, 1, 2}.
    for (int& season : carried)
        season = season == 0 ? known : (known = season);

    std::vector<int> calendar(carried.size());
    // Carried {1, 1, 2} with league season 2 gives {1, 2, 2}.
    for (std::size_t week = 0; week < calendar.size(); ++week)
        calendar[week] = week + 1 < carried.size() ? carried[week + 1] : league.season;
    // A running maximum keeps the seasons from ever falling, whatever single records say.
    for (std::size_t week = 1; week < calendar.size(); ++week)
        calendar[week] = std::max(calendar[week], calendar[week - 1]);
    return calendar;
}
