/*
 * Folds the calendar, which holds one season number per week, into runs of equal neighbours: 1, 1,
 * 2 gives season 1 weeks 0 to 1, season 2 week 2.
 */
#include "views/league_seasons.h"

#include "model/grelt_statistics.h"
#include "story/season_calendar.h"

std::vector<season_weeks> league_seasons(const grelt_statistics& league) {
    std::vector<season_weeks> seasons;
    const std::vector<int> calendar = season_calendar(league);
    for (std::size_t w = 0; w < calendar.size(); ++w) {
        const int week = static_cast<int>(w);
        if (seasons.empty() || seasons.back().season != calendar[w])
            seasons.push_back({calendar[w], week, week});
        else
            seasons.back().last_week = week;
    }
    return seasons;
}
