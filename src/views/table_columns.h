#pragma once

#include "model/figure_catalogue.h"
#include "views/table_types.h"

#include <string_view>
#include <vector>

// Where a column takes its cells from: a text of the player or team, or one
// of its figures.
enum class cell_source { race, name, team_name, coach, figure };

struct column_layout {
    std::string_view caption;
    cell_source source = cell_source::figure;
    const figure_entry* figure = nullptr; // of a figure column
};

bool is_player_view(table_view view) noexcept;
// The player and team season tables, which can show one season alone.
bool is_season_view(table_view view) noexcept;

// The columns of one of the 24 tables, left to right, as the options shape it.
std::vector<column_layout> table_column_layouts(table_view view, column_set set,
                                                const table_options& options);

// The list-view column of a layout: its width mode and sort kind follow from
// whether it holds text, a whole number or an average.
table_column make_column(const column_layout& layout);
