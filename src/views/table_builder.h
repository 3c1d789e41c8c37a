#pragma once

#include "model/model_pointers.h"
#include "views/table_types.h"

#include <cstdint>
#include <vector>

class grelt_statistics;
struct season_weeks;

// Builds one of the 24 tables from the league. Rows come in the order of a
// fresh fill: stably sorted by caption, bytes compared with a-z folded to A-Z.
// decimal_separator is used in the average cells. With a season, the season
// tables show that season alone (table_source).
table build_table(const grelt_statistics& league, table_view view, column_set set,
                  const table_options& options, char decimal_separator,
                  const season_weeks* season = nullptr);

// The same, refilling a table kept from an earlier fill: its rows' storage is
// reused, which spares a window that refills often most of the allocation.
void build_table(table& result, const grelt_statistics& league, table_view view, column_set set,
                 const table_options& options, char decimal_separator,
                 const season_weeks* season = nullptr);

// +1 when the player moved up the ranking, -1 when down, 0 when unchanged.
int ranking_trend(const grelt_player& player) noexcept;

// The image index of the player's colour picture, or 12 without one.
int color_image_index(const grelt_player& player) noexcept;

// The first player of the league whose name, race and team name match the
// row's sub-item 0, image and sub-item 1; empty when none does or no league.
grelt_player_ptr player_of_row(const grelt_statistics* league, const table_row& row);

// player_of_row of every row, in the order given, in one walk of the league's
// players: a selection of thousands of rows must not walk them once per row.
// Rows that match no player are left out.
std::vector<grelt_player_ptr> players_of_rows(const grelt_statistics* league,
                                              const std::vector<const table_row*>& rows);
