/*
 * Clicks headers and rows of the main window's list as a user would and checks the row order, the
 * selection, the status bar and the player profile. Each test loads two weeks first and then reads
 * the list back by row, so a row number holds only until the next sort or fill. Column 1 is the
 * text read throughout: the player's name in a player table, the coach in a team table. Names are
 * therefore looked up again after a sort or a change of table.
 */
#include "window_fixture.h"

#include "model/grelt_player.h"

#include <QHeaderView>
#include <QTest>
#include <QToolButton>

using SortingSelection = window_fixture;

// The direction belongs to the list and not to a column: every header click flips it. The four
// clicks here go value descending, name ascending, attempts descending, coach ascending.
TEST_F(SortingSelection, HeaderClicksShareOneDirectionAcrossColumnsAndTables) {
    add_two_weeks();
    stats_list_view& list = *this->list();

    click_header(list, column_of("value")); // first click: largest first
    EXPECT_EQ(column_texts(1), QStringList({"Bob", "Ann", "Cyd", "Gone"}));
    EXPECT_EQ(list.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    click_header(list, column_of("name")); // next: ascending
    EXPECT_EQ(column_texts(1), QStringList({"Ann", "Bob", "Cyd", "Gone"}));

    // Dragged to the front, "attempts" still sorts by its own figures.
    list.horizontalHeader()->moveSection(
        list.horizontalHeader()->visualIndex(column_of("attempts")), 0);
    click_header(list, column_of("attempts")); // descending
    EXPECT_EQ(column_texts(1).front(), "Ann");
    // The indicator is compared by logical index, which moving a section does not change, although
    // the column now stands first on screen.
    EXPECT_EQ(list.horizontalHeader()->sortIndicatorSection(), column_of("attempts"));
    EXPECT_EQ(list.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

    button("team_season_stats_button")->click(); // a new table keeps the direction
    click_header(list, column_of("coach"));      // ascending, letters folded
    const QStringList coaches = column_texts(1);
    EXPECT_EQ(coaches.front(), "Amy Coach");
    EXPECT_EQ(coaches.back(), "Zed Coach");
    EXPECT_EQ(list.horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
}

TEST_F(SortingSelection, TheStatusBarNamesTheRowWhoseSelectionChanged) {
    add_two_weeks();
    stats_list_view& list = *this->list();
    const QStringList names = column_texts(1);

    click_row(list, 2);
    EXPECT_EQ(status_text(), names[2] + " (3)");
    click_row(list, 0, Qt::ControlModifier);
    EXPECT_EQ(status_text(), names[0] + " (1)");
    // The row named is the one whose state flipped, not the one still selected, so taking row 2
    // out of the selection gives "(3)".
    click_row(list, 2, Qt::ControlModifier); // unselected, row 0 still selected
    EXPECT_EQ(status_text(), names[2] + " (3)");
    // The last click left row 2 current even though it unselected it, so Down goes to row 3 and
    // the text ends in "(4)".
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(status_text(), names[3] + " (4)");
    click_row(list, 1, Qt::ShiftModifier);
    EXPECT_EQ(status_text(), names[1] + " (2)");

    // Nothing selected any more: the text stays.
    list.clearSelection();
    EXPECT_EQ(status_text(), names[1] + " (2)");

    button("team_season_stats_button")->click();
    click_row(list, 1);
    EXPECT_EQ(status_text(), column_texts(1)[1] + " (2)");
}

TEST_F(SortingSelection, TheSelectionFollowsItsRowsThroughASort) {
    add_two_weeks();
    stats_list_view& list = *this->list();
    const int cyd = static_cast<int>(column_texts(1).indexOf("Cyd"));
    click_row(list, cyd);
    click_header(list, column_of("value"));
    const QModelIndexList selected = list.selectionModel()->selectedRows(1);
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].data().toString(), "Cyd");
    // Descending by value the order is Bob, Ann, Cyd, Gone, which puts Cyd at row 2.
    EXPECT_EQ(selected[0].row(), 2);
}

TEST_F(SortingSelection, ADoubleClickOpensTheProfileOfTheFirstMatchingPlayer) {
    add_two_weeks();
    stats_list_view& list = *this->list();
    // A second record with Ann's name, race and team, after her in the list.
    const grelt_player_ptr ann = league()->players.front();
    ASSERT_EQ(ann->name, "Ann");
    league()->players.push_back(new grelt_player(*ann));
    // The table is filled again so that the added record gets a row of its own.
    button("player_season_stats_button")->click();

    const int second_ann = static_cast<int>(column_texts(1).lastIndexOf("Ann"));
    click_row(list, second_ann);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                       row_centre(list, second_ann));
    // The single click before wrote the name with a row number; the bare name shows that the
    // double click replaced it.
    EXPECT_EQ(status_text(), "Ann");
    EXPECT_TRUE(forms->player_profile.isVisible());
    // Both records read alike, so only comparing the pointers tells that the first one was opened
    // and not the one clicked.
    EXPECT_EQ(forms->player_profile.player, ann);
}

TEST_F(SortingSelection, ADoubleClickOnATeamRowOnlyWritesTheStatusBar) {
    add_two_weeks();
    stats_list_view& list = *this->list();
    button("team_season_stats_button")->click();
    click_row(list, 0);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, row_centre(list, 0));
    EXPECT_EQ(status_text(), column_texts(1)[0]);
    EXPECT_FALSE(forms->player_profile.isVisible());
}
