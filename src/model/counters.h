#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// A player's eight counters, signed 16-bit as the game stores them. The same
// block holds season, best or career figures.
struct player_counters {
    std::int16_t rushing_tiles = 0;
    std::int16_t goals_scored = 0;
    std::int16_t kills_for = 0;
    std::int16_t injuries_for = 0;
    std::int16_t checks_thrown = 0;
    std::int16_t checks_landed = 0;
    std::int16_t rushing_attempts = 0;
    std::int16_t sacks_for = 0;

    // The counters in their fixed order, for loops over all of them.
    static constexpr std::array<std::int16_t player_counters::*, 8> fields = {
        &player_counters::rushing_tiles,    &player_counters::goals_scored,
        &player_counters::kills_for,        &player_counters::injuries_for,
        &player_counters::checks_thrown,    &player_counters::checks_landed,
        &player_counters::rushing_attempts, &player_counters::sacks_for};

    friend bool operator==(const player_counters&, const player_counters&) = default;
};

// A team's sixteen counters.
struct team_counters {
    std::int16_t rushing_tiles = 0;
    std::int16_t kills_for = 0;
    std::int16_t kills_against = 0;
    std::int16_t injuries_for = 0;
    std::int16_t injuries_against = 0;
    std::int16_t checks_thrown = 0;
    std::int16_t checks_landed = 0;
    std::int16_t activated_pads = 0;
    std::int16_t balls_fumbled = 0;
    std::int16_t rushing_attempts = 0;
    std::int16_t ball_control = 0;
    std::int16_t sacks_against = 0;
    std::int16_t sacks_for = 0;
    std::int16_t wins = 0;
    std::int16_t losses = 0;
    std::int16_t ties = 0;

    static constexpr std::array<std::int16_t team_counters::*, 16> fields = {
        &team_counters::rushing_tiles,    &team_counters::kills_for,
        &team_counters::kills_against,    &team_counters::injuries_for,
        &team_counters::injuries_against, &team_counters::checks_thrown,
        &team_counters::checks_landed,    &team_counters::activated_pads,
        &team_counters::balls_fumbled,    &team_counters::rushing_attempts,
        &team_counters::ball_control,     &team_counters::sacks_against,
        &team_counters::sacks_for,        &team_counters::wins,
        &team_counters::losses,           &team_counters::ties};

    friend bool operator==(const team_counters&, const team_counters&) = default;
};

// Raises every counter of best to the one of week where week's is strictly
// higher (signed comparison).
template <class Counters> void raise_best(Counters& best, const Counters& week) {
    for (auto field : Counters::fields)
        if (week.*field > best.*field)
            best.*field = week.*field;
}
