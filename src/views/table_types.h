#pragma once

#include "views/display_options.h"

#include <cstdint>
#include <string>
#include <vector>

// Whose figures a table shows and which kind.
enum class table_view {
    player_season,
    player_best,
    player_career,
    team_season,
    team_best,
    team_career
};

// The column set is the tab index of the table tab control.
enum class column_set : int { rushing = 0, checking = 1, carnage = 2, all = 3 };

// How a column compares its cells when sorted.
enum class sort_kind : int { text = 0, whole_number = 1, decimal_number = 2 };

// List-view width codes: -1 fits the widest cell text, -2 fits the caption.
enum class width_mode : int { fit_cells = -1, fit_caption = -2 };

// The four options of the options dialog that the tables read at each fill,
// at the dialog's defaults unless set.
struct table_options {
    bool show_wins_losses_ties = display_option_of(display_flag::show_wins_losses_ties).by_default;
    bool show_player_value = display_option_of(display_flag::show_player_value).by_default;
    bool show_live_players = display_option_of(display_flag::show_live_players).by_default;
    bool show_dead_players = display_option_of(display_flag::show_dead_players).by_default;
};

struct table_column {
    std::string caption;
    width_mode width;
    sort_kind kind;
};

// A cell's text (Windows-1252 bytes) and picture (an image list index, or -1).
struct table_cell {
    std::string text;
    int image_index = -1;
};

// Column 0 is the caption; column k >= 1 is sub_items[k - 1].
struct table_row {
    table_cell caption;
    std::vector<table_cell> sub_items;

    const std::string& text(std::size_t column) const {
        return column == 0 ? caption.text : sub_items[column - 1].text;
    }
};

struct table {
    std::vector<table_column> columns;
    std::vector<table_row> rows; // in the order of a fresh fill
};
