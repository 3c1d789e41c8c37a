#pragma once

#include "model/counters.h"
#include "model/model_pointers.h"

#include <cstdint>
#include <string>

struct team_header;

class grelt_team : public reference_count {
public:
    // For the league file reader, which sets every field.
    grelt_team() = default;
    // A team seen for the first time; value is the sum of its players' values.
    grelt_team(const team_header& header, std::int32_t league_week, std::int32_t value);

    // The weekly refresh by the merge. True when the team's season rushing
    // tiles fell below last week's: the game has started a new season.
    bool update_from_header(const team_header& header, std::int32_t league_week,
                            std::int32_t team_value);

    std::string name;  // Windows-1252 bytes; the team's identity
    std::string coach; // Windows-1252 bytes
    std::int32_t value = 0;
    std::int8_t primary_color_code = 0;
    std::int8_t secondary_color_code = 0;
    grelt_team_historical_week_list history;
    team_counters season_stats;
    team_counters career_stats;
    team_counters best_stats;
};
