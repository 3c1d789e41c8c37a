/*
 * Compares two leagues through gtest's EXPECT macros, which carry on after a mismatch, so one run
 * can show several differing fields. expect_same_league walks the players and then the teams of
 * both leagues in step and hands each pair to the matching check. Order counts: the same records
 * in another order are reported as different.
 */
#pragma once

#include "model/grelt_player.h"
#include "model/grelt_player_historical_week.h"
#include "model/grelt_statistics.h"
#include "model/grelt_team.h"
#include "model/grelt_team_historical_week.h"
#include "model/player_color_container.h"

#include <gtest/gtest.h>
#include <iterator>

// Every stored field of two leagues, record by record (colours excepted: a
// read league gets fresh containers).

inline void expect_same_player(const grelt_player& a, const grelt_player& b) {
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.last_position, b.last_position);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.team_name, b.team_name);
    EXPECT_EQ(a.first_week_played, b.first_week_played);
    EXPECT_EQ(a.first_season_played, b.first_season_played);
    EXPECT_EQ(a.last_week_played, b.last_week_played);
    EXPECT_EQ(a.last_season_played, b.last_season_played);
    EXPECT_EQ(a.dead, b.dead);
    EXPECT_EQ(a.primary_color_code, b.primary_color_code);
    EXPECT_EQ(a.secondary_color_code, b.secondary_color_code);
    // The extra parentheses keep the macro from taking the commas inside the braces as its own. A
    // mismatch in one of the eight values prints both arrays.
    EXPECT_EQ((std::array{a.action_points, a.checking, a.strength, a.toughness, a.reflexes, a.jump,
                          a.hands, a.dodge}),
              (std::array{b.action_points, b.checking, b.strength, b.toughness, b.reflexes, b.jump,
                          b.hands, b.dodge}));
    EXPECT_EQ(a.value, b.value);
    EXPECT_EQ(a.points_to_spend, b.points_to_spend);
    EXPECT_EQ(a.race, b.race);
    EXPECT_EQ(a.best_stats, b.best_stats);
    EXPECT_EQ(a.season_stats, b.season_stats);
    EXPECT_EQ(a.career_stats, b.career_stats);
    // The loop watches only the end of the first list, so with unequal sizes the second iterator
    // could run past its end. ASSERT_EQ returns from this function alone, not from its caller.
    ASSERT_EQ(a.history.size(), b.history.size());
    for (auto i = a.history.begin(), j = b.history.begin(); i != a.history.end(); ++i, ++j) {
        // The entries are pointers, and two leagues have their own objects, so the fields behind
        // them are compared instead of the addresses.
        EXPECT_EQ((*i)->value, (*j)->value);
        EXPECT_EQ((*i)->season_stats, (*j)->season_stats);
        EXPECT_EQ((*i)->career_stats, (*j)->career_stats);
        EXPECT_EQ((*i)->week, (*j)->week);
        EXPECT_EQ((*i)->season, (*j)->season);
    }
}

inline void expect_same_team(const grelt_team& a, const grelt_team& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.coach, b.coach);
    EXPECT_EQ(a.value, b.value);
    EXPECT_EQ(a.primary_color_code, b.primary_color_code);
    EXPECT_EQ(a.secondary_color_code, b.secondary_color_code);
    EXPECT_EQ(a.best_stats, b.best_stats);
    EXPECT_EQ(a.season_stats, b.season_stats);
    EXPECT_EQ(a.career_stats, b.career_stats);
    // Equal sizes are required before the walk for the same reason as with a player's history.
    ASSERT_EQ(a.history.size(), b.history.size());
    for (auto i = a.history.begin(), j = b.history.begin(); i != a.history.end(); ++i, ++j) {
        EXPECT_EQ((*i)->week, (*j)->week);
        EXPECT_EQ((*i)->value, (*j)->value);
        EXPECT_EQ((*i)->season_stats, (*j)->season_stats);
        EXPECT_EQ((*i)->career_stats, (*j)->career_stats);
    }
}

inline void expect_same_league(const grelt_statistics& a, const grelt_statistics& b) {
    EXPECT_EQ(a.league_week, b.league_week);
    EXPECT_EQ(a.season_week, b.season_week);
    EXPECT_EQ(a.season, b.season);
    // Both counts are checked before either list is walked, so a missing team also stops the
    // comparison of the players.
    ASSERT_EQ(a.players.size(), b.players.size());
    ASSERT_EQ(a.teams.size(), b.teams.size());
    std::size_t index = 0;
    for (auto i = a.players.begin(), j = b.players.begin(); i != a.players.end(); ++i, ++j) {
        // Failures in the helper carry the same source line for whichever player is compared; the
        // trace adds the place in the list, from 0, and lasts until the end of this pass.
        SCOPED_TRACE("player " + std::to_string(index++));
        // A history of another length ends only this call, and the loop goes on to the next
        // player.
        expect_same_player(**i, **j);
    }
    // Teams are numbered from 0 again, so "team 0" is the first in its own list.
    index = 0;
    for (auto i = a.teams.begin(), j = b.teams.begin(); i != a.teams.end(); ++i, ++j) {
        SCOPED_TRACE("team " + std::to_string(index++));
        expect_same_team(**i, **j);
    }
}
