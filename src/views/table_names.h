#pragma once

#include "views/table_types.h"

#include <array>
#include <optional>
#include <string_view>

// The names a table goes by outside the window: on the command line and in
// file names ("player-season", "rushing"), and for a reader ("Player Season
// Stats", "Rushing": the toolbar hint and the tab caption).
constexpr std::array<table_view, 6> all_table_views = {
    table_view::player_season, table_view::player_best, table_view::player_career,
    table_view::team_season,   table_view::team_best,   table_view::team_career};
constexpr std::array<column_set, 4> all_column_sets = {column_set::rushing, column_set::checking,
                                                       column_set::carnage, column_set::all};

std::string_view view_key(table_view view) noexcept;
std::string_view set_key(column_set set) noexcept;
std::string_view view_title(table_view view) noexcept;
std::string_view set_caption(column_set set) noexcept;

std::optional<table_view> view_from_key(std::string_view key) noexcept;
std::optional<column_set> set_from_key(std::string_view key) noexcept;

// "Player Season Stats - Rushing".
std::string table_title(table_view view, column_set set);
