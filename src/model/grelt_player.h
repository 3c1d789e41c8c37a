#pragma once

#include "model/counters.h"
#include "model/model_pointers.h"
#include "model/record_pool.h"

#include <cstdint>
#include <string>

struct player_slot;

class grelt_player : public reference_count {
public:
    // For the league file reader, which sets every field.
    grelt_player() = default;
    // A player seen for the first time in a team file.
    grelt_player(const player_slot& slot, const std::string& team_name,
                 std::int8_t primary_color_code, std::int8_t secondary_color_code,
                 std::int32_t league_week, std::int32_t season);

    // The weekly refresh of a known player by the merge.
    void update_from_slot(const player_slot& slot, std::int8_t primary_color_code,
                          std::int8_t secondary_color_code, std::int32_t league_week,
                          std::int32_t season);

    // Large leagues hold tens of thousands, read and dropped together.
    static void* operator new(std::size_t size) { return record_pool<grelt_player>::allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept {
        record_pool<grelt_player>::free(p, size);
    }

    std::int32_t first_week_played = 0;
    std::int32_t first_season_played = 0;
    std::int32_t last_week_played = 0;
    std::int32_t last_season_played = 0;
    bool dead = false;
    std::string name;      // Windows-1252 bytes
    std::string team_name; // Windows-1252 bytes
    std::int8_t primary_color_code = 0;
    std::int8_t secondary_color_code = 0;
    std::uint8_t action_points = 0;
    std::uint8_t checking = 0;
    std::uint8_t strength = 0;
    std::uint8_t toughness = 0;
    std::uint8_t reflexes = 0;
    std::uint8_t jump = 0;
    std::uint8_t hands = 0;
    std::uint8_t dodge = 0;
    grelt_player_historical_week_list history;
    player_color_container_ptr color;
    std::int16_t value = 0;
    std::int16_t points_to_spend = 0;
    std::int8_t race = 0;
    player_counters best_stats;
    player_counters season_stats;
    player_counters career_stats;
    std::int32_t position = 0;
    std::int32_t last_position = 0;
};
