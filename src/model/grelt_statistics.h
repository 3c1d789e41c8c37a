#pragma once

#include "model/color.h"
#include "model/model_pointers.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

struct team_block;
class player_roster;

// How a merge of a week ended: merged, or refused for a reason in words for a
// person.
struct week_merge {
    std::string refusal; // "" when merged

    explicit operator bool() const noexcept { return refusal.empty(); }
};

// The league: every player and team ever seen, their colour pictures, and
// where the league stands in time.
class grelt_statistics : public reference_count {
public:
    grelt_statistics();
    ~grelt_statistics() override;

    // Merges one week of team blocks. Refused, with the league untouched,
    // when a counter is at the largest number it can hold (as only a damaged
    // league file can set it), so that no further week can be counted.
    week_merge merge_week(const team_block* blocks, std::size_t count);
    // Empties players, teams and colours; the week and season counters stay.
    void clear();

    // Makes a colour container, appends it to colors and returns it.
    player_color_container_ptr add_player_color(color_value outer, color_value inner);

    // Removes every entry of players that is this very player (by identity).
    void remove_player(const grelt_player_ptr& player);
    // To be called after any change to players made other than through this
    // class: merges keep what they know of the list from one week to the next.
    void players_changed() noexcept;

    std::int32_t league_week = -1;
    std::int32_t season_week = -1;
    std::int32_t season = 1;
    grelt_player_list players;
    grelt_team_list teams;
    player_color_list colors;

private:
    std::unique_ptr<player_roster> m_roster;
};
