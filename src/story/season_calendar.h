#pragma once

#include "model/model_pointers.h"

#include <vector>

// The season of every week of the league, by league week: the season in
// force after the week's merge, so that the week in which the merge saw a
// new season begin is that season's first week.
std::vector<int> season_calendar(const grelt_statistics& league);
