#pragma once

#include "model/color.h"
#include "model/model_pointers.h"
#include "model/race.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct team_block;
class player_roster;

// The league: every player and team ever seen, their colour pictures, and
// where the league stands in time.
class grelt_statistics : public reference_count {
public:
    grelt_statistics();
    ~grelt_statistics() override;

    // Reads a team file and merges it as one new week. False, with the league
    // untouched, when the file cannot be opened or is not a whole team file,
    // or when merge_week refuses.
    bool add_team_file(const std::string& path);
    // Merges one week of team blocks. False, with the league untouched, when
    // a counter is at the largest number it can hold (as only a damaged
    // league file can set it), so that no further week can be counted.
    bool merge_week(const team_block* blocks, std::size_t count);
    // Empties players, teams and colours; the week and season counters stay.
    void clear();

    static color_value color_from_code(std::int8_t code) noexcept {
        return ::color_from_code(code);
    }
    static std::string_view race_name(int race) noexcept { return ::race_name(race); }
    // Makes a colour container, appends it to colors and returns it.
    player_color_container_ptr add_player_color(color_value outer, color_value inner);

    // Removes every entry of players that is this very player (by identity).
    void remove_player(const grelt_player_ptr& player);
    // To be called after any change to players made other than through this
    // class: merges keep what they know of the list from one week to the next.
    void players_changed() noexcept;

    // The league file. import_league appends to the lists (empty ones, as a
    // rule) and sets the counters only when the whole file reads; on false
    // the league is as it was. export_league replaces the file whole or, on
    // false, leaves it byte for byte as it was.
    bool import_league(const std::string& path);
    bool export_league(const std::string& path);

    // Why the last add_team_file, merge_week, import_league or export_league
    // failed, in words for a person ("" after a success).
    const std::string& last_error() const noexcept { return m_last_error; }

    std::int32_t league_week = -1;
    std::int32_t season_week = -1;
    std::int32_t season = 1;
    grelt_player_list players;
    grelt_team_list teams;
    player_color_list colors;

private:
    std::string m_last_error;
    std::unique_ptr<player_roster> m_roster;
};
