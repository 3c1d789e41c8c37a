/*
 * Checks what the list shows for a league: the pictures and texts in its cells, the widths of its
 * columns, the rows and columns the options leave, and the page in front. A test usually builds a
 * week, adds it, and then presses a view button or picks a tab, which fills the table anew. The
 * model, the captions and the header have to be read after that fill, since changed options wait
 * for it. In the player tables the first three columns are race, name and team name, and the
 * figures start at column 3.
 */
#include "window_fixture.h"

#include "model/grelt_player.h"
#include "model/player_color_container.h"
#include "views/row_players.h"
#include "views/table_pictures.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QIcon>
#include <QLocale>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

using TableViewWindow = window_fixture;

namespace {

// The image list picture a cell shows, checked against the icon it hands
// the list; -1 when it shows none.
int shown_picture(const stats_table_model& model, const image_list& images, int row, int column) {
    const int picture = model.picture_of(row, column);
    const QVariant decoration = model.index(row, column).data(Qt::DecorationRole);
    // A cell without a picture must hand over no decoration at all, not an empty icon.
    if (picture < 0) {
        EXPECT_FALSE(decoration.isValid());
        return -1;
    }
    // Equal cache keys mean the very same icon, so one that only looks alike would fail.
    EXPECT_EQ(decoration.value<QIcon>().cacheKey(), images.icon(picture).cacheKey());
    return picture;
}

// Searches column 1 and gives the first match, or -1 when the name is not shown; callers must
// check for that before using the row.
int row_named(stats_table_model& model, const QString& name) {
    for (int r = 0; r < model.rowCount(); ++r)
        if (model.index(r, 1).data().toString() == name)
            return r;
    return -1;
}

} // namespace

TEST_F(TableViewWindow, CellsShowTheirPictures) {
    add_two_weeks();
    const image_list& images = tables()->pictures();
    const int value = column_of("value");
    const struct {
        const char* name;
        int race_picture;
        int name_picture;
        int value_picture;
    } players[] = {
        {"Bob", 7, -1, table_images::rank_up},
        {"Ann", 0, -1, table_images::rank_down},
        {"Gone", 3, table_images::skull, table_images::rank_same},
    };
    for (const auto& p : players) {
        SCOPED_TRACE(p.name);
        const int row = row_named(model(), p.name);
        ASSERT_GE(row, 0);
        EXPECT_EQ(shown_picture(model(), images, row, 0), p.race_picture);
        EXPECT_EQ(shown_picture(model(), images, row, 1), p.name_picture);
        EXPECT_EQ(shown_picture(model(), images, row, value), p.value_picture);
        // The team name cell shows the player's own colour picture.
        const grelt_player_ptr player = player_of_row(league(), model().row(row));
        // The expected colour picture is read from this player, so a row that leads to no player
        // has to stop the test here.
        ASSERT_TRUE(player);
        EXPECT_EQ(shown_picture(model(), images, row, 2), player->color->image_index);
        // The colour pictures stand behind the fixed ones in the image list, so a lower index
        // would show one of the fixed pictures instead.
        EXPECT_GE(player->color->image_index, image_list::fixed_image_count);
    }

    button("team_season_stats_button")->click();
    for (int row = 0; row < model().rowCount(); ++row)
        EXPECT_EQ(shown_picture(model(), images, row, 0), table_images::team_emblem);
}

TEST_F(TableViewWindow, ARaceTheGameDoesNotKnowShowsNoPicture) {
    team_file_builder week;
    // One race number lies above those with a picture and the next one below zero, so both ends of
    // the range are tried.
    week.add_player(0, "Odd", 10, 9);
    week.add_player(0, "Neg", 10, -3);
    add_week(week);
    ASSERT_EQ(model().rowCount(), 2);
    for (int row = 0; row < 2; ++row)
        EXPECT_FALSE(model().index(row, 0).data(Qt::DecorationRole).isValid());
    // Drawing the rows must not reach for a picture either.
    EXPECT_FALSE(list()->grab().isNull());
}

TEST_F(TableViewWindow, TextsAreShownAsUnicodeAndAveragesInTheUsersLocale) {
    const QLocale before;
    // Has to be set before the week is added, because the figures take the locale in force at that
    // time.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    team_file_builder week;
    // The bytes are Windows-1252: E9 is é, 80 the euro sign and 93 an opening quote. Read as
    // Latin-1, the last two would be control characters.
    player_slot& slot = week.add_player(0, "R\xE9my \x80\x93", 10, 0);
    // 7 tiles in 3 attempts average 2.3333, shown with four decimals and, in German, a comma.
    slot.season_stats.rushing_attempts = 3;
    slot.season_stats.rushing_tiles = 7;
    add_week(week);
    // Put back before the cells are read, so the other tests keep their locale and the comma
    // expected below must come from the time of adding.
    QLocale::setDefault(before);

    EXPECT_EQ(column_texts(1), QStringList{QString::fromUtf8("Rémy €“")});
    EXPECT_EQ(column_texts(column_of("average")), QStringList{"2,3333"});
}

TEST_F(TableViewWindow, ColumnsAreWideEnoughForTheirCellsAndCaptions) {
    team_file_builder week;
    week.add_player(0, "A rather long player name", 10, 3).season_stats.rushing_attempts = 1234;
    week.add_player(0, "Al", 10000, 7);
    add_week(week);
    // The tab "All" also has value and points to spend, so more of the figure columns are
    // measured.
    pick_tab(table_tab(), 3);

    stats_list_view& list = *this->list();
    const QHeaderView* header = list.horizontalHeader();
    const int last = model().columnCount() - 1;
    for (int column = 0; column < last; ++column) {
        SCOPED_TRACE(captions()[column].toStdString());
        const int width = header->sectionSize(column);
        for (int row = 0; row < model().rowCount(); ++row) {
            // The delegate is asked how wide it would like the cell to be, with the list's own
            // font and icon size, and the column is held against that.
            QStyleOptionViewItem option;
            option.initFrom(&list);
            option.font = list.font();
            option.decorationSize = list.iconSize();
            option.features |= QStyleOptionViewItem::HasDisplay;
            const QModelIndex index = model().index(row, column);
            if (index.data(Qt::DecorationRole).isValid())
                option.features |= QStyleOptionViewItem::HasDecoration;
            // Text columns are capped; what they cut off is in the tooltip.
            if (width < list.itemDelegate()->sizeHint(option, index).width()) {
                // Only race, name and team name may be narrower than their cells. A figure cut
                // short could be misread as another number.
                EXPECT_LT(column, 3);
                EXPECT_EQ(index.data(Qt::ToolTipRole), index.data());
            }
        }
        // Number columns show every figure and are never narrower than their caption.
        if (column >= 3) {
            EXPECT_GE(width, header->sectionSizeHint(column));
        }
    }
}

// Follows the flags through three stages: boxes changed and rejected, boxes confirmed with OK, and
// the next fill of a table. Only the last changes what the list shows.
TEST_F(TableViewWindow, OptionsApplyAtTheNextFillAndOnlyAfterOk) {
    add_two_weeks();
    Tfrm_stats_options& options = forms->frm_stats_options;

    // Closed without OK: the flags keep their values.
    options.box(display_flag::show_player_value)->setChecked(false);
    options.box(display_flag::show_live_players)->setChecked(false);
    options.box(display_flag::show_dead_players)->setChecked(false);
    options.box(display_flag::show_wins_losses_ties)->setChecked(true);
    options.reject();
    // A fresh fill after the rejected dialog: value is still column 3 and all four players are
    // listed, so the flags were not touched.
    button("player_season_stats_button")->click();
    EXPECT_EQ(column_of("value"), 3);
    EXPECT_EQ(model().rowCount(), 4);

    // OK copies the boxes, but the table showing stays as it is.
    options.Button1->click();
    // The boxes still hold what was set before the dialog was rejected, so this OK takes over
    // those choices.
    EXPECT_FALSE(window().options()[display_flag::show_player_value]);
    EXPECT_EQ(model().rowCount(), 4);

    button("player_best_stats_button")->click();
    EXPECT_EQ(captions(), QStringList({"race", "name", "team name", "attempts", "tiles", "average",
                                       "goals scored"}));
    // With live and dead players both hidden no player is left, yet the captions are still set.
    EXPECT_EQ(model().rowCount(), 0);
    pick_tab(table_tab(), 3); // "All" keeps value and points to spend
    EXPECT_EQ(captions().mid(3, 2), QStringList({"value", "points to spend"}));

    button("team_season_stats_button")->click();
    // The flags for live and dead players do not thin out the teams.
    EXPECT_EQ(model().rowCount(), 12);
    pick_tab(table_tab(), 2);
    EXPECT_EQ(captions().mid(0, 5), QStringList({"team name", "coach", "wins", "losses", "ties"}));

    options.box(display_flag::show_dead_players)->setChecked(true);
    options.Button1->click();
    button("player_season_stats_button")->click();
    // Live players are still switched off, so only the dead one is listed.
    EXPECT_EQ(column_texts(1), QStringList{"Gone"});
}

TEST_F(TableViewWindow, WithoutALeagueTabsAndButtonsFillNothing) {
    button("player_best_stats_button")->click();
    EXPECT_EQ(table_tab()->tab_index(), 0); // moved from "All" to the remembered tab
    // Without a league a picked tab is only noted: the list stays hidden and the model has no
    // columns.
    pick_tab(table_tab(), 2);
    EXPECT_TRUE(list()->isHidden());
    EXPECT_EQ(model().columnCount(), 0);
    // The picked tab is remembered for the view buttons.
    button("team_season_stats_button")->click();
    EXPECT_EQ(table_tab()->tab_index(), 2);
}

// A page is enabled when it comes to the front and disabled when another takes its place. The
// clicks go from table to team graph, to player graph and back to the table.
TEST_F(TableViewWindow, GraphButtonsBringTheirPageForwardAndTableButtonsReturn) {
    add_week(two_team_week(true));
    button("team_career_graph_button")->click();
    EXPECT_EQ(front_tab(), graph_tab());
    EXPECT_TRUE(graph_tab()->isEnabled());
    EXPECT_FALSE(table_tab()->isEnabled());

    button("player_season_graph_button")->click();
    EXPECT_EQ(front_tab(), player_graph_tab());
    EXPECT_TRUE(player_graph_tab()->isEnabled());
    EXPECT_FALSE(graph_tab()->isEnabled());

    button("team_career_stats_button")->click();
    EXPECT_EQ(front_tab(), table_tab());
    EXPECT_TRUE(table_tab()->isEnabled());
    EXPECT_FALSE(graph_tab()->isEnabled());
    EXPECT_EQ(captions()[0], "team name");
}

TEST_F(TableViewWindow, RebuildingThePicturesTwiceKeepsOnePerColourContainer) {
    add_two_weeks();
    // All players wear the same colours; a picture changed since it was made
    // must still get a picture of its own at the next rebuild.
    league()->colors.back()->bitmap[0] = make_color(1, 2, 3);
    // Adding a week rebuilds the pictures a second time, after the colour was changed.
    add_week(two_team_week(false));
    // A rebuild replaces the earlier colour pictures. With two containers the count is 15 and
    // their indices are 13 and 14, in the order of the league's colours; adding to the old ones
    // would make the count grow.
    ASSERT_EQ(tables()->pictures().count(), 13 + static_cast<int>(league()->colors.size()));
    int expected = 13;
    for (const player_color_container_ptr& color : league()->colors) {
        EXPECT_EQ(color->image_index, expected);
        const QImage picture = tables()->pictures().pixmap(expected).toImage();
        for (const QPoint p : {QPoint(0, 0), QPoint(16, 16), QPoint(4, 16)}) {
            const color_value c = color->pixel(p.x(), p.y());
            // qRgb gives full opacity, so the picture must be opaque at these points as well as of
            // the right colour.
            EXPECT_EQ(picture.pixel(p), qRgb(color_red(c), color_green(c), color_blue(c)));
        }
        ++expected;
    }
}

// The button alternates between clearing and setting: the first click leaves row 0 unchecked, the
// second checks every row, the third clears again.
TEST_F(TableViewWindow, SelectDeselectSetsEveryRowThenClears) {
    add_two_weeks();
    QToolButton* select_deselect = button("select_deselect_button");
    select_deselect->click();
    EXPECT_FALSE(model().is_checked(0));
    select_deselect->click();
    for (int row = 0; row < model().rowCount(); ++row)
        EXPECT_TRUE(model().is_checked(row));
    select_deselect->click();
    EXPECT_FALSE(model().is_checked(0));
}

TEST_F(TableViewWindow, AtTheFirstSizeFiveColumnsOfLongNamesShow) {
    team_file_builder week;
    week.add_player(0, "Bartholomew Maximilian Fitzgerald-Smythe", 10, 3);
    week.add_player(1, "Al", 10000, 7);
    add_week(week); // the player season table as it first shows
    const QHeaderView* header = list()->horizontalHeader();
    int whole = 0;
    // A column counts only when its right edge is inside the viewport: one that starts at 200 and
    // is 130 wide needs a viewport of at least 330.
    for (int column = 0; column < model().columnCount(); ++column)
        if (header->sectionViewportPosition(column) + header->sectionSize(column) <=
            list()->viewport()->width())
            ++whole;
    EXPECT_GE(whole, 5);
}

// A long name is whole in a wide window and cut only as far as a narrow one
// needs for the figures to stay in sight.
TEST_F(TableViewWindow, NamesAreCutOnlyWhenTheWindowIsTooNarrowForTheRow) {
    team_file_builder week;
    week.header(0).name = "Dreadnought XI";
    week.add_player(0, "Bartholomew Maximilian Fitzgerald-Smythe", 10, 3);
    add_week(week);
    const int name = column_of("name");
    // The width of the bare text without margins, so a column narrower than this surely cuts the
    // name.
    const int whole_name =
        list()->fontMetrics().horizontalAdvance("Bartholomew Maximilian Fitzgerald-Smythe");
    const auto row_width = [&] {
        int total = 0;
        for (int column = 0; column < model().columnCount(); ++column)
            total += list()->horizontalHeader()->sectionSize(column);
        return total;
    };

    window().resize(1600, 700);
    // Lets the resize reach the list and its columns; without it the widths read next could be
    // those from before.
    QCoreApplication::processEvents();
    EXPECT_GE(list()->horizontalHeader()->sectionSize(name), whole_name) << "nothing cut";

    // Narrower than the row: the name gives up what the figures need.
    window().resize(1000, 700);
    QCoreApplication::processEvents();
    const int cut = list()->horizontalHeader()->sectionSize(name);
    EXPECT_LT(cut, whole_name);
    // At this middle size the name gives up only part of its width and stays above the floor of
    // 130 reached further down.
    EXPECT_GT(cut, 130);
    EXPECT_LE(row_width(), list()->viewport()->width() + 1) << "the figures in sight";

    // At the first size it is cut to 130 pixels and no further; the team's
    // name beside it is read whole.
    window().resize(643, 574);
    QCoreApplication::processEvents();
    EXPECT_EQ(list()->horizontalHeader()->sectionSize(name), 130);
    // The text's own width would not be enough, because this cell also holds the player's colour
    // picture.
    EXPECT_GE(list()->horizontalHeader()->sectionSize(column_of("team name")),
              list()->fontMetrics().horizontalAdvance("Dreadnought XI") + 32);

    // Team names too, in the team tables.
    button("team_season_stats_button")->click();
    window().resize(1600, 700);
    QCoreApplication::processEvents();
    // Column 0 is the team name here, beside its emblem. The table was filled while the window was
    // still narrow, so the width must be right after widening too.
    EXPECT_GE(list()->horizontalHeader()->sectionSize(0),
              list()->fontMetrics().horizontalAdvance("Dreadnought XI") + 32);
}
