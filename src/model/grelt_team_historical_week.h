#pragma once

#include "model/counters.h"
#include "model/model_pointers.h"

#include <cstdint>

struct team_header;

// One week of a team as the team file reported it; never changed once made.
class grelt_team_historical_week : public reference_count {
public:
    grelt_team_historical_week() = default;
    grelt_team_historical_week(const team_header& header, std::int32_t league_week,
                               std::int32_t team_value);

    std::int32_t week = 0;
    std::int32_t value = 0;
    team_counters season_stats;
    team_counters career_stats;
};
