/*
 * Compares table_source with build_table, two ways to the same table: one makes single rows on
 * request, the other all of them at once. fill_mixed sets up a league with repeated figures,
 * unnamed races and ranking changes. The first test reads the rows by index, and the second checks
 * that the walk over distinct cells reports what the full table shows and leaves nothing out.
 */
#include "views/table_source.h"

#include "league_fixture.h"
#include "views/table_builder.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Column 0 is the caption, so column n is found at sub_items[n - 1].
const table_cell& cell_of(const table_row& row, std::size_t column) {
    return column == 0 ? row.caption : row.sub_items[column - 1];
}

// Players of several races (two the game does not know), with figures that
// repeat, some dead, some ranked up or down.
void fill_mixed(grelt_statistics& league) {
    // 9 and -1 share the text unknown but differ as pictures, so equal texts do not make equal
    // cells here.
    const int races[] = {4, 9, 0, -1, 7, 4, 9, 3, 0, 7, -1, 4};
    for (int i = 0; i < 12; ++i) {
        grelt_player_ptr p = add_player(league, "P" + std::to_string(i), races[i], "T");
        p->dead = i % 3 == 0;
        p->value = static_cast<std::int16_t>(10 * (i % 4));
        // Positions 0, 1 and 2 against a last position of 1 give a rise, no change and a fall.
        p->position = i % 3;
        p->last_position = 1;
        p->season_stats.rushing_attempts = static_cast<std::int16_t>(i % 2 + 1);
        p->season_stats.rushing_tiles = static_cast<std::int16_t>(i % 5 - 1);
        // With the injuries the total is 60000 or 59999, past the signed 16-bit limit of 32767.
        p->season_stats.kills_for = 30000;
        p->season_stats.injuries_for = static_cast<std::int16_t>(30000 - i % 2);
    }
    add_team(league, "Reds", "Ann");
    add_team(league, "blues", "Bob");
}

} // namespace

TEST(TableSource, RowsFollowTheRaceNamesKeepingListOrderAmongEqualNames) {
    grelt_statistics league;
    fill_mixed(league);
    const table_source source(league, table_view::player_season, column_set::rushing, {}, '.');
    std::vector<std::string> names;
    // One row object is filled again and again, so make_row has to replace whatever the previous
    // call left in it.
    table_row row;
    for (std::size_t r = 0; r < source.row_count(); ++r) {
        source.make_row(r, row);
        names.push_back(row.text(0) + " " + row.text(1));
    }
    // bot, bug, dragoran, human, then "unknown" for races 9 and -1 alike.
    EXPECT_EQ(names, (std::vector<std::string>{"bot P4", "bot P9", "bug P0", "bug P5", "bug P11",
                                               "dragoran P7", "human P2", "human P8", "unknown P1",
                                               "unknown P3", "unknown P6", "unknown P10"}));
}

// A column's width needs every text of a text column, and each text (with
// its picture) of a number column once, from a row that shows it.
TEST(TableSource, DistinctCellsAreThoseOfTheTable) {
    grelt_statistics league;
    fill_mixed(league);
    // Enough different averages to outgrow any first table of them.
    for (int i = 0; i < 150; ++i) {
        grelt_player_ptr p = add_player(league, "Q" + std::to_string(i % 40), i % 8, "U");
        p->season_stats.rushing_tiles = static_cast<std::int16_t>(i * 7 - 300);
        // Attempts are zero whenever i is a multiple of 13, which mixes averages with a zero
        // divisor in with the others.
        p->season_stats.rushing_attempts = static_cast<std::int16_t>(i % 13);
        p->season_stats.checks_thrown = static_cast<std::int16_t>(i % 11);
        p->season_stats.checks_landed = static_cast<std::int16_t>(i);
    }
    for (const table_view view :
         {table_view::player_best, table_view::player_season, table_view::team_season}) {
        for (const column_set set : {column_set::rushing, column_set::carnage, column_set::all}) {
            SCOPED_TRACE(static_cast<int>(view) * 10 + static_cast<int>(set));
            const table built = build_table(league, view, set, {}, ',');
            const table_source source(league, view, set, {}, ',');
            ASSERT_EQ(source.row_count(), built.rows.size());
            using cell_key = std::pair<std::string, int>;
            // Counts visits per column by text and picture together: the same number beside
            // another picture is a different cell.
            std::vector<std::map<cell_key, int>> visits(built.columns.size());
            source.for_each_distinct_cell(
                [&](std::size_t r, std::size_t c, std::string_view text, int image) {
                    ASSERT_LT(c, built.columns.size());
                    const table_cell& shown = cell_of(built.rows.at(r), c);
                    EXPECT_EQ(shown.text, text);
                    EXPECT_EQ(shown.image_index, image);
                    // The text is copied into the key, because the map is still read after the
                    // walk has ended.
                    ++visits[c][{std::string(text), image}];
                });
            for (std::size_t c = 0; c < built.columns.size(); ++c) {
                std::set<cell_key> distinct;
                for (const table_row& row : built.rows)
                    distinct.insert({cell_of(row, c).text, cell_of(row, c).image_index});
                // The callback has matched each visited cell against the built table, so equal
                // counts mean that both sets are the same.
                EXPECT_EQ(visits[c].size(), distinct.size()) << c;
                if (built.columns[c].kind == sort_kind::text)
                    continue; // a text may come again after others
                for (const auto& [key, count] : visits[c])
                    EXPECT_EQ(count, 1) << c << " " << key.first;
            }
        }
    }
}
