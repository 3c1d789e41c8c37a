#pragma once

#include "model/counters.h"
#include "model/model_pointers.h"

#include <cstdint>

struct player_slot;

// One week of a player as the team file reported it; never changed once made.
class grelt_player_historical_week : public reference_count {
public:
    grelt_player_historical_week() = default;
    grelt_player_historical_week(const player_slot& slot, std::int32_t league_week,
                                 std::int32_t season);

    std::int16_t value = 0;
    player_counters season_stats;
    player_counters career_stats;
    std::int32_t week = 0;
    std::int32_t season = 0;
};
