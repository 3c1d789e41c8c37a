#pragma once

#include <QPoint>
#include <QSize>

#include <array>
#include <string_view>

// Where the main window's parts stand at its design size: the toolbar band
// with its buttons, and the area the pages fill below it. The commands the
// buttons run are rows of their own (window_actions.h); a button stands here
// by its command's name.
namespace window_layout {

inline constexpr int toolbar_width = 643;
inline constexpr int toolbar_height = 40;
inline constexpr int button_top = 4;
inline constexpr QSize tab_area_size(620, 477);
inline constexpr QPoint tab_area_place(10, 46);
inline constexpr int tab_area_bottom_margin = 4;

struct button_place {
    std::string_view command;
    int left;
    int width;
    bool keep_to_right = false; // kept at its distance from the right edge
};

// Left to right. Options and help keep their distance from the right edge of
// a wider window; the League button came last and stands at the right end,
// so none of the others moved for it.
inline constexpr std::array toolbar{
    button_place{"import_button", 1, 32},
    button_place{"export_button", 34, 32},
    button_place{"add_button", 67, 32},
    button_place{"player_season_stats_button", 105, 34},
    button_place{"player_best_stats_button", 140, 34},
    button_place{"player_career_stats_button", 175, 34},
    button_place{"team_season_stats_button", 213, 34},
    button_place{"team_best_stats_button", 248, 34},
    button_place{"team_career_stats_button", 283, 34},
    button_place{"team_season_graph_button", 322, 34},
    button_place{"team_career_graph_button", 357, 34},
    button_place{"player_season_graph_button", 394, 34},
    button_place{"player_career_graph_button", 429, 34},
    button_place{"options_button", 466, 34, true},
    button_place{"help_button", 504, 34, true},
    button_place{"rotate_left", 542, 34},
    button_place{"rotate_right", 577, 34},
    button_place{"league_button", 612, 31, true},
};

// A button of the player graphs' outside the toolbar, below it by the pages'
// right edge: made hidden and never shown.
inline constexpr button_place hidden_button{"select_deselect_button", 608, 34, true};
inline constexpr int hidden_button_top = 489;

} // namespace window_layout
