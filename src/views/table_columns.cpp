#include "views/table_columns.h"

#include <initializer_list>

namespace {

using source = cell_source;

void append(std::vector<column_layout>& columns, std::initializer_list<column_layout> more) {
    columns.insert(columns.end(), more);
}

std::vector<column_layout> player_columns(table_view view, column_set set,
                                          const table_options& options) {
    std::vector<column_layout> columns = {
        {"race", source::race}, {"name", source::name}, {"team name", source::team_name}};
    if (set == column_set::all || options.show_player_value)
        columns.push_back({"value", source::value});
    switch (set) {
    case column_set::rushing:
        append(columns, {{"attempts", source::rushing_attempts},
                         {"tiles", source::rushing_tiles},
                         {"average", source::rushing_average},
                         {"goals scored", source::goals_scored}});
        break;
    case column_set::checking:
        append(columns, {{"thrown", source::checks_thrown},
                         {"landed", source::checks_landed},
                         {"checking average", source::checking_average},
                         {"sacks for", source::sacks_for}});
        break;
    case column_set::carnage:
        append(columns, {{"kills for", source::kills_for},
                         {"injuries for", source::injuries_for},
                         {"total for", source::total_for}});
        break;
    case column_set::all:
        append(columns, {{"points to spend", source::points_to_spend},
                         {"rushing attempts", source::rushing_attempts},
                         {"rushing tiles", source::rushing_tiles},
                         {"rushing average", source::rushing_average},
                         {"goals scored", source::goals_scored},
                         {"kills for", source::kills_for},
                         {"injuries for", source::injuries_for}});
        // Only the best figures get their sum in the "All" table.
        if (view == table_view::player_best)
            columns.push_back({"total for", source::total_for});
        append(columns, {{"checks thrown", source::checks_thrown},
                         {"checks landed", source::checks_landed},
                         {"checking average", source::checking_average},
                         {"sacks for", source::sacks_for}});
        break;
    }
    return columns;
}

std::vector<column_layout> team_columns(column_set set, const table_options& options) {
    std::vector<column_layout> columns = {{"team name", source::team_name},
                                          {"coach", source::coach}};
    if (set == column_set::all || options.show_wins_losses_ties)
        append(columns,
               {{"wins", source::wins}, {"losses", source::losses}, {"ties", source::ties}});
    switch (set) {
    case column_set::rushing:
        append(columns, {{"attempts", source::rushing_attempts},
                         {"tiles", source::rushing_tiles},
                         {"activated pads", source::activated_pads},
                         {"ball control", source::ball_control},
                         {"balls fumbled", source::balls_fumbled}});
        break;
    case column_set::checking:
        append(columns, {{"thrown", source::checks_thrown},
                         {"landed", source::checks_landed},
                         {"sacks against", source::sacks_against},
                         {"sacks for", source::sacks_for}});
        break;
    case column_set::carnage:
        append(columns, {{"kills for", source::kills_for},
                         {"kills against", source::kills_against},
                         {"injuries for", source::injuries_for},
                         {"injuries against", source::injuries_against},
                         {"total for", source::total_for},
                         {"total against", source::total_against}});
        break;
    case column_set::all:
        append(columns, {{"value", source::value},
                         {"rushing attempts", source::rushing_attempts},
                         {"rushing tiles", source::rushing_tiles},
                         {"activated pads", source::activated_pads},
                         {"ball control", source::ball_control},
                         {"balls fumbled", source::balls_fumbled},
                         {"kills for", source::kills_for},
                         {"kills against", source::kills_against},
                         {"injuries for", source::injuries_for},
                         {"injuries against", source::injuries_against},
                         {"total for", source::total_for},
                         {"total against", source::total_against},
                         {"checks thrown", source::checks_thrown},
                         {"checks landed", source::checks_landed},
                         {"sacks against", source::sacks_against},
                         {"sacks for", source::sacks_for}});
        break;
    }
    return columns;
}

} // namespace

bool is_player_view(table_view view) noexcept {
    return view == table_view::player_season || view == table_view::player_best ||
           view == table_view::player_career;
}

bool is_season_view(table_view view) noexcept {
    return view == table_view::player_season || view == table_view::team_season;
}

std::vector<column_layout> table_column_layouts(table_view view, column_set set,
                                                const table_options& options) {
    return is_player_view(view) ? player_columns(view, set, options) : team_columns(set, options);
}

table_column make_column(const column_layout& layout) {
    switch (layout.source) {
    case source::race:
    case source::name:
    case source::team_name:
    case source::coach:
        return {std::string(layout.caption), width_mode::fit_cells, sort_kind::text};
    case source::rushing_average:
    case source::checking_average:
        return {std::string(layout.caption), width_mode::fit_caption, sort_kind::decimal_number};
    default:
        return {std::string(layout.caption), width_mode::fit_caption, sort_kind::whole_number};
    }
}
