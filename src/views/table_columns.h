#pragma once

#include "views/table_types.h"

#include <string_view>
#include <vector>

// Where a column takes its cells from: a field of the player or team, a
// counter of the view's block, or a figure derived from that block.
enum class cell_source {
    race,
    name,
    team_name,
    coach,
    value,
    points_to_spend,
    rushing_attempts,
    rushing_tiles,
    rushing_average,
    goals_scored,
    kills_for,
    kills_against,
    injuries_for,
    injuries_against,
    total_for,
    total_against,
    checks_thrown,
    checks_landed,
    checking_average,
    sacks_for,
    sacks_against,
    activated_pads,
    ball_control,
    balls_fumbled,
    wins,
    losses,
    ties,
};

struct column_layout {
    std::string_view caption;
    cell_source source;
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
