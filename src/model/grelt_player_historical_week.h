#pragma once

#include "model/counters.h"
#include "model/model_pointers.h"
#include "model/record_pool.h"

#include <cstddef>
#include <cstdint>

struct player_slot;

// One week of a player as the team file reported it; never changed once made.
class grelt_player_historical_week : public reference_count {
public:
    grelt_player_historical_week() = default;
    grelt_player_historical_week(const player_slot& slot, std::int32_t league_week,
                                 std::int32_t season);

    // A league holds these by the million.
    static void* operator new(std::size_t size) {
        return record_pool<grelt_player_historical_week>::allocate(size);
    }
    static void operator delete(void* p, std::size_t size) noexcept {
        record_pool<grelt_player_historical_week>::free(p, size);
    }

    std::int16_t value = 0;
    player_counters season_stats;
    player_counters career_stats;
    std::int32_t week = 0;
    std::int32_t season = 0;
};
