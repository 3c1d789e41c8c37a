/*
 * Builds tables from small in-memory leagues and checks their texts, pictures, row order and
 * refills, then the way back from a row to its player. A test fills a grelt_statistics through
 * add_player or add_team, calls build_table with a view, a column set, options and a decimal
 * separator, and reads the result mostly through the helpers below. Column positions shift with
 * the column set, so an index in a check is tied to the set used there. player_of_row and
 * players_of_rows depend on the texts and the race picture that build_table puts in a row.
 */
#include "views/table_builder.h"

#include "league_fixture.h"
#include "model/player_color_container.h"
#include "views/row_players.h"
#include "views/table_pictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> column_texts(const table& t, std::size_t column) {
    std::vector<std::string> texts;
    for (const table_row& row : t.rows)
        texts.push_back(row.text(column));
    return texts;
}

// Sub-items start at column 1, so the caption needs a branch of its own. Cells without a picture
// hold -1.
std::vector<int> column_images(const table& t, std::size_t column) {
    std::vector<int> images;
    for (const table_row& row : t.rows)
        images.push_back(column == 0 ? row.caption.image_index
                                     : row.sub_items[column - 1].image_index);
    return images;
}

// Flattens a row in column order, caption first, so that a whole row can be compared with one
// list.
std::vector<std::string> cells_of(const table_row& row) {
    std::vector<std::string> texts{row.caption.text};
    for (const table_cell& cell : row.sub_items)
        texts.push_back(cell.text);
    return texts;
}

TEST(TableBuilder, PlayerRowTakesItsFiguresFromTheViewsBlock) {
    grelt_statistics league;
    grelt_player_ptr ann = add_player(league, "Ann", 3, "Caf\xE9 Racers");
    ann->value = 120;
    ann->points_to_spend = 4;
    // The values are tiles, goals, the two carnage counts, thrown, landed, attempts and sacks, in
    // that order. So 7 tiles over 3 attempts give 2.3333, and 4 landed of 9 thrown give 0.44444:
    // five significant digits.
    ann->season_stats = {7, 1, 2, 3, 9, 4, 3, 5};
    // Each 20000 fits in a signed 16-bit number but their sum does not, as the limit is 32767, so
    // the total of 40000 has to be computed in a wider type.
    ann->best_stats = {10, 2, 20000, 20000, 8, 8, 5, 6};
    // The average keeps the sign of the tiles: -3 over 2 attempts gives -1.5.
    ann->career_stats = {-3, 0, 0, 0, 0, 0, 2, 0};

    const auto row = [&](table_view view, column_set set) {
        return cells_of(build_table(league, view, set, {}, '.').rows.at(0));
    };
    using texts = std::vector<std::string>;
    EXPECT_EQ(row(table_view::player_season, column_set::rushing),
              (texts{"dragoran", "Ann", "Caf\xE9 Racers", "120", "3", "7", "2.3333", "1"}));
    EXPECT_EQ(row(table_view::player_season, column_set::checking),
              (texts{"dragoran", "Ann", "Caf\xE9 Racers", "120", "9", "4", "0.44444", "5"}));
    EXPECT_EQ(row(table_view::player_best, column_set::carnage),
              (texts{"dragoran", "Ann", "Caf\xE9 Racers", "120", "20000", "20000", "40000"}));
    EXPECT_EQ(row(table_view::player_best, column_set::all),
              (texts{"dragoran", "Ann", "Caf\xE9 Racers", "120", "4", "5", "10", "2", "2", "20000",
                     "20000", "40000", "8", "8", "1", "6"}));
    // Under the full set the best view has a total after the two carnage counts and the career
    // view has none, so this row has 15 cells and the one above 16.
    EXPECT_EQ(row(table_view::player_career, column_set::all),
              (texts{"dragoran", "Ann", "Caf\xE9 Racers", "120", "4", "2", "-3", "-1.5", "0", "0",
                     "0", "0", "0", "0", "0"}));
}

TEST(TableBuilder, AveragesOfZeroDivisorsAndTheDesktopSeparator) {
    grelt_statistics league;
    // 12 tiles without an attempt and 5 landed without a throw: both divisors are zero while the
    // numerators are not, and the average must read 0 without any separator.
    add_player(league, "Bo", 0, "T")->season_stats = {12, 0, 0, 0, 0, 5, 0, 0};
    const table t = build_table(league, table_view::player_season, column_set::all, {}, ',');
    EXPECT_EQ(t.rows[0].text(7), "0");  // rushing average: no attempts
    EXPECT_EQ(t.rows[0].text(13), "0"); // checking average: nothing thrown
    add_player(league, "Cy", 0, "T")->season_stats = {7, 0, 0, 0, 0, 0, 3, 0};
    // Both players are of race 0, so list order holds and the new one is row 1. Column 6 is the
    // average, here 7 / 3 written with a comma.
    EXPECT_EQ(build_table(league, table_view::player_season, column_set::rushing, {}, ',')
                  .rows[1]
                  .text(6),
              "2,3333");
}

TEST(TableBuilder, PlayerPictures) {
    grelt_statistics league;
    // Race 0 throughout keeps the rows in the order of these calls, so the picture lists below can
    // be read by position.
    const auto ranked = [&](const char* name, int position, int last_position) {
        grelt_player_ptr player = add_player(league, name, 0, "T");
        player->position = position;
        player->last_position = last_position;
        return player;
    };
    ranked("Up", 3, 5);
    ranked("Down", 5, 3)->dead = true;
    ranked("Same", 4, 4);
    ranked("New", 1, 0);
    grelt_player_ptr painted = ranked("Paint", 2, 2);
    painted->color = new player_color_container(0xFFFFFF, 0x0000FF);
    painted->color->image_index = 17;
    grelt_player_ptr unpainted = ranked("Fresh", 6, 6);
    unpainted->color = new player_color_container(0, 0); // not in the image list yet

    const table t = build_table(league, table_view::player_season, column_set::rushing, {}, '.');
    EXPECT_EQ(column_texts(t, 1),
              (std::vector<std::string>{"Up", "Down", "Same", "New", "Paint", "Fresh"}));
    EXPECT_EQ(column_images(t, 0), (std::vector<int>{0, 0, 0, 0, 0, 0}));       // race
    EXPECT_EQ(column_images(t, 1), (std::vector<int>{-1, 9, -1, -1, -1, -1}));  // skull
    // The 17 comes from the container's image_index. Players without a container and the one whose
    // container has no index yet share the default 12.
    EXPECT_EQ(column_images(t, 2), (std::vector<int>{12, 12, 12, 12, 17, 12})); // colours
    // Moving from 5 to 3 shows 10, from 3 to 5 shows 11, and no change shows 12. The player called
    // New went from 0 to 1, which plain comparison counts as a drop.
    EXPECT_EQ(column_images(t, 3), (std::vector<int>{10, 11, 12, 11, 12, 12})); // ranking
    for (std::size_t column = 4; column < t.columns.size(); ++column)
        EXPECT_EQ(column_images(t, column), std::vector<int>(6, -1));
}

TEST(TableBuilder, ListedPlayersFollowTheLiveAndDeadOptions) {
    grelt_statistics league;
    add_player(league, "Live", 0, "T");
    add_player(league, "Dead", 0, "T")->dead = true;
    // Sets both switches explicitly, so no result depends on their defaults. The two players share
    // a race, which keeps them in list order.
    const auto names = [&](bool live, bool dead) {
        table_options options;
        options.show_live_players = live;
        options.show_dead_players = dead;
        return column_texts(
            build_table(league, table_view::player_career, column_set::carnage, options, '.'), 1);
    };
    using texts = std::vector<std::string>;
    EXPECT_EQ(names(true, true), (texts{"Live", "Dead"}));
    EXPECT_EQ(names(true, false), (texts{"Live"}));
    EXPECT_EQ(names(false, true), (texts{"Dead"}));
    EXPECT_EQ(names(false, false), texts{});

    // Hiding both kinds of players must leave team views alone, and a player table without rows
    // still has its full 15 columns.
    table_options none;
    none.show_live_players = none.show_dead_players = false;
    add_team(league, "Team", "Coach");
    const table teams =
        build_table(league, table_view::team_season, column_set::rushing, none, '.');
    EXPECT_EQ(teams.rows.size(), 1U);
    EXPECT_EQ(
        build_table(league, table_view::player_season, column_set::all, none, '.').columns.size(),
        15U);
}

TEST(TableBuilder, AFreshFillIsOrderedByCaptionKeepingListOrderAmongEquals) {
    grelt_statistics league;
    add_player(league, "p1", 4, "T"); // bug
    add_player(league, "p2", 0, "T"); // human
    add_player(league, "p3", 7, "T"); // bot
    add_player(league, "p4", 4, "T"); // bug
    add_player(league, "p5", 3, "T"); // dragoran
    add_player(league, "p6", 7, "T"); // bot
    add_player(league, "p7", 4, "T"); // bug
    // Captions are race names here, so the order is bot, bug, dragoran, human. Within bug, p1, p4
    // and p7 stay as they were added, which needs a stable sort or a tie-break on list position.
    const table players =
        build_table(league, table_view::player_best, column_set::checking, {}, '.');
    EXPECT_EQ(column_texts(players, 1),
              (std::vector<std::string>{"p3", "p6", "p1", "p4", "p7", "p5", "p2"}));

    add_team(league, "beta", "first");
    add_team(league, "ABC", "second");
    add_team(league, "Alpha", "third");
    add_team(league, "abc", "fourth");
    add_team(league, "\xC9lan", "fifth"); // above 0x7F: after every ASCII letter
    add_team(league, "Zed", "sixth");
    // Letter case is ignored: ABC and abc are equal and keep list order, followed by Alpha, beta
    // and Zed. Column 1 holds the coaches, who tell apart the teams that compare equal.
    const table teams = build_table(league, table_view::team_best, column_set::rushing, {}, '.');
    EXPECT_EQ(column_texts(teams, 1),
              (std::vector<std::string>{"second", "fourth", "third", "first", "sixth", "fifth"}));
}

TEST(TableBuilder, TeamRows) {
    grelt_statistics league;
    grelt_team_ptr team = add_team(league, "Swamp Kings", "Ana");
    team->value = 70000; // a team's value is 32-bit
    team->season_stats.wins = 3;
    team->season_stats.losses = 2;
    team->season_stats.ties = 1;
    // With the injuries below this adds up to 60000 in the total against column, again more than a
    // signed 16-bit number can hold.
    team->season_stats.kills_against = 30000;
    team->season_stats.injuries_against = 30000;
    team->season_stats.sacks_against = 4;
    // The career and best blocks get figures of their own, so a table that read the wrong block
    // would show 0 in the two checks at the end.
    team->career_stats.rushing_tiles = 900;
    team->best_stats.activated_pads = 6;

    const table all = build_table(league, table_view::team_season, column_set::all, {}, '.');
    EXPECT_EQ(cells_of(all.rows.at(0)),
              (std::vector<std::string>{"Swamp Kings", "Ana", "3",     "2", "1", "70000", "0",
                                        "0",           "0",   "0",     "0", "0", "30000", "0",
                                        "30000",       "0",   "60000", "0", "0", "4",     "0"}));
    // The team name carries picture 8, the coach none.
    EXPECT_EQ(all.rows[0].caption.image_index, 8);
    EXPECT_EQ(all.rows[0].sub_items[0].image_index, -1);

    EXPECT_EQ(
        build_table(league, table_view::team_career, column_set::rushing, {}, '.').rows[0].text(3),
        "900");
    EXPECT_EQ(
        build_table(league, table_view::team_best, column_set::rushing, {}, '.').rows[0].text(4),
        "6");
}

TEST(TableBuilder, RaceOutsideTheTableIsUnknownWithTheRaceAsImage) {
    grelt_statistics league;
    // 9 lies past the end of the race names and -1 before their start, so both bounds of the
    // lookup are covered. The number itself still passes through as the picture index.
    add_player(league, "Odd", 9, "T");
    add_player(league, "Neg", -1, "T");
    const table t = build_table(league, table_view::player_season, column_set::rushing, {}, '.');
    EXPECT_EQ(column_texts(t, 0), (std::vector<std::string>{"unknown", "unknown"}));
    EXPECT_EQ(column_images(t, 0), (std::vector<int>{9, -1}));
}

// Whatever a kept table held before, a refill equals a fresh build.
TEST(TableBuilder, RefillingAKeptTableEqualsAFreshBuild) {
    grelt_statistics league;
    // Six different races, with every other player dead, give the rows differing captions,
    // pictures and figures, so a cell left over from an earlier fill would show up.
    for (int i = 0; i < 6; ++i) {
        grelt_player_ptr player = add_player(league, "P" + std::to_string(i), 6 - i, "T");
        player->dead = i % 2 == 0;
        player->season_stats.rushing_attempts = static_cast<std::int16_t>(i);
    }
    add_team(league, "Team", "Coach");
    // A failed ASSERT returns from this lambda only. That is enough to keep the loops from
    // indexing past the shorter table, and the test then goes on to its next refill.
    const auto same = [](const table& a, const table& b) {
        ASSERT_EQ(a.columns.size(), b.columns.size());
        for (std::size_t c = 0; c < a.columns.size(); ++c)
            EXPECT_EQ(a.columns[c].caption, b.columns[c].caption);
        ASSERT_EQ(a.rows.size(), b.rows.size());
        for (std::size_t r = 0; r < a.rows.size(); ++r) {
            EXPECT_EQ(cells_of(a.rows[r]), cells_of(b.rows[r]));
            EXPECT_EQ(a.rows[r].caption.image_index, b.rows[r].caption.image_index);
            ASSERT_EQ(a.rows[r].sub_items.size(), b.rows[r].sub_items.size());
            for (std::size_t c = 0; c < a.rows[r].sub_items.size(); ++c)
                EXPECT_EQ(a.rows[r].sub_items[c].image_index, b.rows[r].sub_items[c].image_index);
        }
    };
    // The refills change shape in both directions: 6 rows of 16 columns, then 3 of 6 with the dead
    // and the value hidden, then 1 of 21, then 6 of 8. Surplus rows and cells have to go, and
    // missing ones have to be added.
    table kept = build_table(league, table_view::player_best, column_set::all, {}, '.');
    table_options live_only;
    live_only.show_dead_players = false;
    live_only.show_player_value = false;
    // This overload overwrites the table passed first instead of returning a new one.
    build_table(kept, league, table_view::player_career, column_set::carnage, live_only, '.');
    same(kept, build_table(league, table_view::player_career, column_set::carnage, live_only, '.'));
    build_table(kept, league, table_view::team_season, column_set::all, {}, '.');
    same(kept, build_table(league, table_view::team_season, column_set::all, {}, '.'));
    build_table(kept, league, table_view::player_season, column_set::rushing, {}, '.');
    same(kept, build_table(league, table_view::player_season, column_set::rushing, {}, '.'));
}

TEST(RankingTrend, ComparesPositionWithLastPosition) {
    grelt_player player;
    // A smaller position is the better one, so 3 after 5 is a rise. A last position of 0 gets no
    // special treatment: 1 after 0 counts as a fall.
    const struct {
        int position, last_position, trend;
    } cases[] = {{3, 5, 1}, {5, 3, -1}, {4, 4, 0}, {1, 0, -1}, {0, 0, 0}};
    for (const auto& c : cases) {
        player.position = c.position;
        player.last_position = c.last_position;
        EXPECT_EQ(ranking_trend(player), c.trend) << c.position << " from " << c.last_position;
    }
}

TEST(PlayerOfRow, FindsTheFirstPlayerWithTheRowsNameRaceAndTeam) {
    grelt_statistics league;
    grelt_player_ptr first = add_player(league, "Ann", 2, "Frogs");
    // Has the same name, race and team as the first player and therefore the same key texts. A
    // lookup cannot tell the two apart and must settle on the earlier one.
    grelt_player_ptr twin = add_player(league, "Ann", 2, "Frogs");
    grelt_player_ptr other_race = add_player(league, "Ann", 5, "Frogs");
    // Differs from the first player only in the case of its name. The name check in the loop below
    // would fail if the lookup ignored case, since it would then find the first player for this
    // row.
    add_player(league, "ann", 2, "Frogs");
    add_team(league, "Frogs", "Ann");

    const table t = build_table(league, table_view::player_season, column_set::all, {}, '.');
    ASSERT_EQ(t.rows.size(), 4U);
    for (const table_row& row : t.rows) {
        grelt_player_ptr found = player_of_row(&league, row);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->name, row.text(1));
        // The caption's picture index doubles as the race number, which is what separates the
        // player of race 5 from the others.
        EXPECT_EQ(found->race, row.caption.image_index);
        EXPECT_FALSE(found == twin);
    }
    EXPECT_TRUE(player_of_row(&league, t.rows[0]) == first); // frog sorts first
    EXPECT_TRUE(player_of_row(&league, t.rows[3]) == other_race);
    EXPECT_FALSE(player_of_row(nullptr, t.rows[0]));

    table_row renamed = t.rows[0];
    renamed.sub_items[1].text = "Frogs "; // whole texts are compared
    EXPECT_FALSE(player_of_row(&league, renamed));

    // The team's name and coach repeat the players' team and name, so this row comes close to a
    // match and still must find nobody.
    const table teams = build_table(league, table_view::team_season, column_set::rushing, {}, '.');
    EXPECT_FALSE(player_of_row(&league, teams.rows.at(0)));

    // Many rows at once find what each row finds alone, in the rows' order,
    // rows repeated included; rows without a player are left out.
    std::vector<const table_row*> rows = {&t.rows[3], &renamed, &t.rows[0], &teams.rows.at(0),
                                          &t.rows[1], &t.rows[0], &t.rows[2]};
    // The expected list is five long: rows 3, 0, 1, 0 and 2 find a player, where row 1 belongs to
    // the twin and yields the first player again. The renamed row and the team row add nothing.
    std::vector<grelt_player_ptr> each;
    for (const table_row* row : rows)
        if (grelt_player_ptr player = player_of_row(&league, *row))
            each.push_back(player);
    EXPECT_EQ(players_of_rows(&league, rows), each);
    // Without a league the result is empty, in line with the null player that the single lookup
    // returns.
    EXPECT_TRUE(players_of_rows(nullptr, rows).empty());
}

} // namespace
