#pragma once

#include <vector>

class grelt_statistics;

// The league weeks of one season, first to last.
struct season_weeks {
    int season = 0;
    int first_week = 0;
    int last_week = 0;

    bool holds(int week) const noexcept { return week >= first_week && week <= last_week; }
    bool operator==(const season_weeks&) const = default;
};

// The league's seasons, oldest first, each with the weeks that belong to it
// by the league's season calendar. Empty for a league of no weeks.
std::vector<season_weeks> league_seasons(const grelt_statistics& league);
