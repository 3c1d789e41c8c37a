/*
 * Decides which columns a table has and in what order, from the view, the column set and the
 * options. Each layout pairs a caption with the place its cells come from; player and team tables
 * have separate lists, but take the figure families in the same order on the "All" tab.
 * make_column then turns a layout into the column the table keeps.
 */
#include "views/table_columns.h"

namespace {

using source = cell_source;

// The layout keeps a pointer to the entry, so the entry must outlive it: pass one from the
// catalogue, not a temporary.
column_layout figure_column(const figure_entry& figure) {
    return {figure.column, source::figure, &figure};
}

// A family's own tab shows its figures under their shorter captions; the
// "All" tab shows the families in this order, under the full ones.
void append_own_tab(std::vector<column_layout>& columns, figure_side side, column_set set) {
    // Whatever is neither rushing nor checking lands on carnage, so column_set::all must not come
    // here; both callers take the branch for it themselves.
    const figure_family family = set == column_set::rushing    ? figure_family::rushing
                                 : set == column_set::checking ? figure_family::checking
                                                               : figure_family::carnage;
    for (const figure_entry* figure : family_figures(side, family))
        columns.push_back({figure->short_column.empty() ? figure->column : figure->short_column,
                           source::figure, figure});
}

constexpr figure_family all_tab_families[] = {figure_family::rushing, figure_family::carnage,
                                              figure_family::checking};

std::vector<column_layout> player_columns(table_view view, column_set set,
                                          const table_options& options) {
    std::vector<column_layout> columns = {
        {"race", source::race}, {"name", source::name}, {"team name", source::team_name}};
    // The option matters on a family tab only: the "All" tab shows the value either way, just
    // before the points to spend.
    if (set == column_set::all || options.show_player_value)
        columns.push_back(figure_column(figure_named("value")));
    if (set != column_set::all) {
        append_own_tab(columns, figure_side::player, set);
        return columns;
    }
    columns.push_back(figure_column(figure_named("points_to_spend")));
    for (const figure_family family : all_tab_families)
        for (const figure_entry* figure : family_figures(figure_side::player, family))
            // Only the best figures get their sum in the "All" table.
            if (figure != &figure_named("total_for") || view == table_view::player_best)
                columns.push_back(figure_column(*figure));
    return columns;
}

std::vector<column_layout> team_columns(column_set set, const table_options& options) {
    std::vector<column_layout> columns = {{"team name", source::team_name},
                                          {"coach", source::coach}};
    // As with a player's value, "All" overrides the option and shows the three results regardless.
    if (set == column_set::all || options.show_wins_losses_ties)
        for (const figure_entry* figure :
             {&figure_named("wins"), &figure_named("losses"), &figure_named("ties")})
            columns.push_back(figure_column(*figure));
    if (set != column_set::all) {
        append_own_tab(columns, figure_side::team, set);
        return columns;
    }
    columns.push_back(figure_column(figure_named("value")));
    for (const figure_family family : all_tab_families)
        for (const figure_entry* figure : family_figures(figure_side::team, family))
            columns.push_back(figure_column(*figure));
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
    // The view is not passed on for teams: season, best and career tables of teams have the same
    // columns.
    return is_player_view(view) ? player_columns(view, set, options) : team_columns(set, options);
}

table_column make_column(const column_layout& layout) {
    // Text columns have a null figure, so they must leave here before its reading is looked at.
    if (layout.source != source::figure)
        return {std::string(layout.caption), width_mode::fit_cells, sort_kind::text};
    // A quotient's cells hold a decimal separator, as in 2.3333, so they need the decimal sort;
    // other figures are whole numbers.
    return {std::string(layout.caption), width_mode::fit_caption,
            layout.figure->reading == figure_reading::quotient ? sort_kind::decimal_number
                                                               : sort_kind::whole_number};
}
