#include "views/league_seasons.h"
#include "views/table_builder.h"

#include "model/grelt_player.h"
#include "model/grelt_statistics.h"
#include "model/grelt_team.h"
#include "model/grelt_team_historical_week.h"
#include "team_file/team_file_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Four weeks of two seasons (weeks 0-1 and 2-3: the teams' season tiles
// fall back in week 2). Ann plays every week, Bob the first season only (he
// is dead after it), Cyd the second only. Figures and values change weekly.
grelt_statistics_ptr two_season_league() {
    grelt_statistics_ptr league = new grelt_statistics;
    const int tiles[] = {5, 9, 2, 6};
    for (int week = 0; week < 4; ++week) {
        team_file_builder file;
        for (std::size_t team = 0; team < teams_per_file; ++team)
            file.header(team).season_stats.rushing_tiles = static_cast<std::int16_t>(tiles[week]);
        file.header(0).season_stats.wins = static_cast<std::int16_t>(week % 2 + 1);
        const auto in_season = static_cast<std::int16_t>(week % 2 + 1);
        player_slot& ann = file.add_player(0, "Ann", static_cast<std::int16_t>(10 * (week + 1)));
        ann.season_stats.rushing_attempts = in_season;
        ann.season_stats.rushing_tiles = static_cast<std::int16_t>(7 * in_season);
        if (week < 2)
            file.add_player(0, "Bob", 50).season_stats.rushing_attempts = in_season;
        else
            file.add_player(1, "Cyd", 60).season_stats.rushing_attempts = in_season;
        EXPECT_TRUE(league->merge_week(file.blocks().data(), teams_per_file));
    }
    return league;
}

struct shown_row {
    std::vector<std::string> texts;
    std::vector<int> pictures;
    bool operator==(const shown_row&) const = default;
};

std::vector<shown_row> rows_of(const table& t) {
    std::vector<shown_row> rows;
    for (const table_row& row : t.rows) {
        shown_row shown{{row.caption.text}, {row.caption.image_index}};
        for (const table_cell& cell : row.sub_items) {
            shown.texts.push_back(cell.text);
            shown.pictures.push_back(cell.image_index);
        }
        rows.push_back(shown);
    }
    return rows;
}

std::vector<std::string> names_of(const table& t) {
    std::vector<std::string> names;
    for (const table_row& row : t.rows)
        names.push_back(row.text(1));
    return names;
}

} // namespace

TEST(SeasonTables, OneSeasonShowsWhoPlayedInItAsTheSeasonEnded) {
    const grelt_statistics_ptr league = two_season_league();
    const std::vector<season_weeks> seasons = league_seasons(*league);
    ASSERT_EQ(seasons.size(), 2u);
    const auto season_table = [&](const season_weeks* season) {
        return build_table(*league, table_view::player_season, column_set::rushing, {}, '.',
                           season);
    };

    // Season 1 as it ended in week 1: Ann's figures and value of that week,
    // without a trend picture (her ranking moved on since); Bob's last week
    // is his latest, so his value keeps his trend, and his skull stays.
    const table first = season_table(&seasons[0]);
    EXPECT_EQ(names_of(first), (std::vector<std::string>{"Ann", "Bob"}));
    const table all = season_table(nullptr);
    const std::size_t value = 3;
    EXPECT_EQ(first.rows[0].text(value), "20");
    EXPECT_EQ(first.rows[0].sub_items[value - 1].image_index, -1);
    EXPECT_EQ(first.rows[0].text(4), "2") << "attempts";
    EXPECT_EQ(first.rows[0].text(6), "7") << "average";
    ASSERT_EQ(all.rows[1].text(1), "Bob");
    EXPECT_EQ(rows_of(first)[1], rows_of(all)[1]) << "Bob's season 1 is all he played";

    // The last season ends with the league's latest week: the rows of the
    // players who played in it are those of the whole table.
    const table last = season_table(&seasons[1]);
    EXPECT_EQ(names_of(last), (std::vector<std::string>{"Ann", "Cyd"}));
    EXPECT_EQ(rows_of(last), (std::vector<shown_row>{rows_of(all)[0], rows_of(all)[2]}));

    // A season nobody played in leaves the columns and no rows.
    const season_weeks none{9, 40, 50};
    const table empty = season_table(&none);
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_EQ(empty.columns.size(), all.columns.size());
}

TEST(SeasonTables, TeamsShowTheSeasonsLastWeekAndOtherTablesIgnoreTheSeason) {
    const grelt_statistics_ptr league = two_season_league();
    const std::vector<season_weeks> seasons = league_seasons(*league);
    const table first =
        build_table(*league, table_view::team_season, column_set::all, {}, '.', &seasons[0]);
    ASSERT_EQ(first.rows.size(), teams_per_file);
    const grelt_team& team = *league->teams.front();
    ASSERT_EQ(first.rows[0].text(0), team.name); // "Team 1" sorts first
    // "wins", then the team's value, both of week 1.
    EXPECT_EQ(first.rows[0].text(2), "2");
    EXPECT_EQ(first.rows[0].text(5), std::to_string(team.history[1]->value));
    EXPECT_NE(team.history[1]->value, team.value) << "the fixture tells the weeks apart";

    for (const table_view view : {table_view::player_best, table_view::player_career,
                                  table_view::team_best, table_view::team_career}) {
        SCOPED_TRACE(static_cast<int>(view));
        EXPECT_EQ(rows_of(build_table(*league, view, column_set::all, {}, '.', &seasons[0])),
                  rows_of(build_table(*league, view, column_set::all, {}, '.')));
    }
}
