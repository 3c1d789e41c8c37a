/*
 * Pins down which columns build_table makes, in what order, and with what captions, widths and
 * sort kinds. captions_of builds a table and keeps its captions, the constant lists hold the
 * expected ones, and the first two tests compare them, first under default options and then with
 * switches changed. The last test derives the expected width and sort kind from the caption. No
 * players or teams are added, because the columns follow from the view, the set and the options
 * alone.
 */
#include "model/grelt_statistics.h"
#include "views/table_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using captions = std::vector<std::string>;

// The league is empty, so the table has no rows, yet its columns are complete. The call needs a
// decimal separator, but captions do not depend on it.
captions captions_of(table_view view, column_set set, const table_options& options = {}) {
    const grelt_statistics league;
    captions result;
    for (const table_column& column : build_table(league, view, set, options, '.').columns)
        result.push_back(column.caption);
    return result;
}

// One list serves the season, best and career views: they differ in their figures, not in the
// columns of this set.
const captions player_rushing = {"race",     "name",  "team name", "value",
                                 "attempts", "tiles", "average",   "goals scored"};
// The narrow sets say thrown and landed where the full set, with several kinds of figures side by
// side, says checks thrown and checks landed.
const captions player_checking = {"race",   "name",   "team name",        "value",
                                  "thrown", "landed", "checking average", "sacks for"};
// This set has the total in all three player views, whereas under the full set only the best view
// has it.
const captions player_carnage = {"race",      "name",         "team name", "value",
                                 "kills for", "injuries for", "total for"};
// Shared by season and career. The points to spend appear under the full set only.
const captions player_all = {"race",
                             "name",
                             "team name",
                             "value",
                             "points to spend",
                             "rushing attempts",
                             "rushing tiles",
                             "rushing average",
                             "goals scored",
                             "kills for",
                             "injuries for",
                             "checks thrown",
                             "checks landed",
                             "checking average",
                             "sacks for"};
// Equals player_all plus one column, the total straight after the injuries. What follows sits one
// place further right, so the checking average moves from column 13 to 14.
const captions player_best_all = {"race",
                                  "name",
                                  "team name",
                                  "value",
                                  "points to spend",
                                  "rushing attempts",
                                  "rushing tiles",
                                  "rushing average",
                                  "goals scored",
                                  "kills for",
                                  "injuries for",
                                  "total for",
                                  "checks thrown",
                                  "checks landed",
                                  "checking average",
                                  "sacks for"};
// Team tables begin with two text columns where player tables have three, so the first figure is
// in column 2.
const captions team_rushing = {"team name",      "coach",        "attempts",     "tiles",
                               "activated pads", "ball control", "balls fumbled"};
const captions team_checking = {"team name", "coach",         "thrown",
                                "landed",    "sacks against", "sacks for"};
// For and against alternate, and the two totals come after both pairs that they sum up.
const captions team_carnage = {"team name",     "coach",        "kills for",
                               "kills against", "injuries for", "injuries against",
                               "total for",     "total against"};
// Has the record and the value between the coach and the figures. All three team views share it,
// with no variant for the best view such as players have.
const captions team_all = {"team name",        "coach",         "wins",
                           "losses",           "ties",          "value",
                           "rushing attempts", "rushing tiles", "activated pads",
                           "ball control",     "balls fumbled", "kills for",
                           "kills against",    "injuries for",  "injuries against",
                           "total for",        "total against", "checks thrown",
                           "checks landed",    "sacks against", "sacks for"};

TEST(TableColumns, EachOfTheTwentyFourTablesWithDefaultOptions) {
    struct table_case {
        table_view view;
        column_set set;
        // A reference avoids copying the list and stays valid, because the lists are
        // namespace-scope constants that outlive the cases.
        const captions& expected;
    };
    // Six views by four sets. Only the full set of player_best departs from its season and career
    // counterparts.
    const table_case cases[] = {
        {table_view::player_season, column_set::rushing, player_rushing},
        {table_view::player_season, column_set::checking, player_checking},
        {table_view::player_season, column_set::carnage, player_carnage},
        {table_view::player_season, column_set::all, player_all},
        {table_view::player_best, column_set::rushing, player_rushing},
        {table_view::player_best, column_set::checking, player_checking},
        {table_view::player_best, column_set::carnage, player_carnage},
        {table_view::player_best, column_set::all, player_best_all},
        {table_view::player_career, column_set::rushing, player_rushing},
        {table_view::player_career, column_set::checking, player_checking},
        {table_view::player_career, column_set::carnage, player_carnage},
        {table_view::player_career, column_set::all, player_all},
        {table_view::team_season, column_set::rushing, team_rushing},
        {table_view::team_season, column_set::checking, team_checking},
        {table_view::team_season, column_set::carnage, team_carnage},
        {table_view::team_season, column_set::all, team_all},
        {table_view::team_best, column_set::rushing, team_rushing},
        {table_view::team_best, column_set::checking, team_checking},
        {table_view::team_best, column_set::carnage, team_carnage},
        {table_view::team_best, column_set::all, team_all},
        {table_view::team_career, column_set::rushing, team_rushing},
        {table_view::team_career, column_set::checking, team_checking},
        {table_view::team_career, column_set::carnage, team_carnage},
        {table_view::team_career, column_set::all, team_all},
    };
    // The streamed numbers tell which combination failed, since all of them go through this one
    // check.
    for (const auto& c : cases)
        EXPECT_EQ(captions_of(c.view, c.set), c.expected)
            << "view " << int(c.view) << " set " << int(c.set);
    // Keeps the two long lists from being edited into one: the best view must retain its extra
    // column.
    EXPECT_EQ(player_best_all.size(), 16U);
    EXPECT_EQ(player_all.size(), 15U);
}

TEST(TableColumns, OptionsAddOrDropTheValueAndRecordColumnsOutsideAll) {
    // Both switches are turned away from their defaults together: the value leaves the narrow
    // player tables, and the record enters the narrow team tables.
    table_options options;
    options.show_player_value = false;
    options.show_wins_losses_ties = true;
    EXPECT_EQ(
        captions_of(table_view::player_season, column_set::rushing, options),
        (captions{"race", "name", "team name", "attempts", "tiles", "average", "goals scored"}));
    EXPECT_EQ(captions_of(table_view::player_career, column_set::carnage, options),
              (captions{"race", "name", "team name", "kills for", "injuries for", "total for"}));
    // The full set ignores the switch: the value stays although it is turned off.
    EXPECT_EQ(captions_of(table_view::player_best, column_set::all, options), player_best_all);
    // The record goes in directly after the coach, ahead of the set's own figures, so thrown moves
    // from column 2 to column 5.
    EXPECT_EQ(captions_of(table_view::team_best, column_set::checking, options),
              (captions{"team name", "coach", "wins", "losses", "ties", "thrown", "landed",
                        "sacks against", "sacks for"}));
    // The full set contains the record already, and the option must not add it a second time.
    EXPECT_EQ(captions_of(table_view::team_season, column_set::all, options), team_all);
}

TEST(TableColumns, WidthAndSortKindFollowTheKindOfCell) {
    const grelt_statistics league;
    // Together these two full tables contain each caption tested for below: race and name come
    // from the players, coach from the teams.
    const table player = build_table(league, table_view::player_best, column_set::all, {}, '.');
    const table team = build_table(league, table_view::team_season, column_set::all, {}, '.');
    for (const table* t : {&player, &team}) {
        for (const table_column& column : t->columns) {
            const std::string& c = column.caption;
            // Text captions are matched whole and averages by the word they contain. Whatever
            // remains is expected to be a whole number, so a new text column has to be added here.
            const bool text = c == "race" || c == "name" || c == "team name" || c == "coach";
            const bool average = c.find("average") != std::string::npos;
            EXPECT_EQ(column.width, text ? width_mode::fit_cells : width_mode::fit_caption) << c;
            // Averages can hold a fraction, such as 2.3333, and need a decimal comparison, unlike
            // the counts and totals.
            EXPECT_EQ(column.kind, text      ? sort_kind::text
                                   : average ? sort_kind::decimal_number
                                             : sort_kind::whole_number)
                << c;
        }
    }
}

} // namespace
