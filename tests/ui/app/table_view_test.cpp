/*
 * Drives the main window through its buttons, option boxes and tab bar, then reads the table model
 * and the front page to see what the user would see. The tests start from a window without a
 * league, so those that need rows add a week first. Buttons refill the one model in place, so
 * rows, columns and captions have to be read again after a click. Two helpers tie a cell's picture
 * to the image list and find a row by its name.
 */
#include "window_fixture.h"

#include "model/grelt_player.h"
#include "model/player_color_container.h"
#include "views/table_builder.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QIcon>
#include <QLocale>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

using table_view_window = window_fixture;

namespace {

// The image list picture a cell shows, checked against the icon it hands
// the list; -1 when it shows none.
int shown_picture(const stats_table_model& model, const image_list& images, int row, int column) {
    // The model states the picture twice, as an image list number and as an icon, and the two must
    // agree. Equal cache keys mean the same shared icon, not merely one that looks alike, so the
    // list must not make a new icon for each request.
    const int picture = model.picture_of(row, column);
    const QVariant decoration = model.index(row, column).data(Qt::DecorationRole);
    if (picture < 0) {
        EXPECT_FALSE(decoration.isValid());
        return -1;
    }
    EXPECT_EQ(decoration.value<QIcon>().cacheKey(), images.icon(picture).cacheKey());
    return picture;
}

// Compares column 1, which holds the name in the player tables, and returns the first match or -1.
// Callers have to rule out -1 before using the row.
int row_named(stats_table_model& model, const QString& name) {
    for (int r = 0; r < model.rowCount(); ++r)
        if (model.index(r, 1).data().toString() == name)
            return r;
    return -1;
}

} // namespace

TEST_F(table_view_window, cells_show_their_pictures) {
    add_two_weeks();
    const image_list& images = window().ImageList1;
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
        const grelt_player_ptr player = player_of_row(window().league.get(), model().row(row));
        ASSERT_TRUE(player);
        EXPECT_EQ(shown_picture(model(), images, row, 2), player->color->image_index);
        // Colour pictures follow the fixed ones in the image list, so a player's index can't fall
        // below fixed_image_count.
        EXPECT_GE(player->color->image_index, image_list::fixed_image_count);
    }

    window().team_season_stats_button->click();
    for (int row = 0; row < model().rowCount(); ++row)
        EXPECT_EQ(shown_picture(model(), images, row, 0), table_images::team_emblem);
}

TEST_F(table_view_window, a_race_the_game_does_not_know_shows_no_picture) {
    team_file_builder week;
    // The last argument is the race: one number is too high, the other negative, so both ends of
    // the range are tried.
    week.add_player(0, "Odd", 10, 9);
    week.add_player(0, "Neg", 10, -3);
    add_week(week);
    ASSERT_EQ(model().rowCount(), 2);
    for (int row = 0; row < 2; ++row)
        EXPECT_FALSE(model().index(row, 0).data(Qt::DecorationRole).isValid());
    // Drawing the rows must not reach for a picture either.
    EXPECT_FALSE(window().ListView1->grab().isNull());
}

TEST_F(table_view_window, texts_are_shown_as_unicode_and_averages_in_the_users_locale) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    team_file_builder week;
    // The three escaped bytes are é, € and “ in Windows-1252. Read as Latin-1, the last two would
    // become control characters, so the expected name tells the two encodings apart.
    player_slot& slot = week.add_player(0, "R\xE9my \x80\x93", 10, 0);
    slot.season_stats.rushing_attempts = 3;
    slot.season_stats.rushing_tiles = 7;
    add_week(week);
    // The default locale is shared by the whole process and would leak into later tests. It goes
    // back before the text is read, so the comma in 7 / 3 = 2,3333 must have been settled while
    // the week was added.
    QLocale::setDefault(before);

    EXPECT_EQ(column_texts(1), QStringList{QString::fromUtf8("Rémy €“")});
    EXPECT_EQ(column_texts(column_of("average")), QStringList{"2,3333"});
}

TEST_F(table_view_window, columns_are_wide_enough_for_their_cells_and_captions) {
    team_file_builder week;
    week.add_player(0, "A rather long player name", 10, 3).season_stats.rushing_attempts = 1234;
    week.add_player(0, "Al", 10000, 7);
    add_week(week);
    window().table_tab->tab_bar()->setCurrentIndex(3);

    stats_list_view& list = *window().ListView1;
    const QHeaderView* header = list.horizontalHeader();
    const int last = model().columnCount() - 1;
    for (int column = 0; column < last; ++column) {
        SCOPED_TRACE(captions()[column].toStdString());
        const int width = header->sectionSize(column);
        for (int row = 0; row < model().rowCount(); ++row) {
            QStyleOptionViewItem option;
            // initFrom copies general widget state but not the item fields, so the list's font and
            // icon size are set by hand. Otherwise the hint would measure something other than
            // what the list draws.
            option.initFrom(&list);
            option.font = list.font();
            option.decorationSize = list.iconSize();
            option.features |= QStyleOptionViewItem::HasDisplay;
            const QModelIndex index = model().index(row, column);
            if (index.data(Qt::DecorationRole).isValid())
                option.features |= QStyleOptionViewItem::HasDecoration;
            EXPECT_GE(width, list.itemDelegate()->sizeHint(option, index).width());
        }
        // Number columns are never narrower than their caption.
        if (column >= 3) {
            EXPECT_GE(width, header->sectionSizeHint(column));
        }
    }
}

TEST_F(table_view_window, options_apply_at_the_next_fill_and_only_after_ok) {
    add_two_weeks();
    Tfrm_stats_options& options = forms->frm_stats_options;
    Tfrm_stats_manager& w = window();

    // Closed without OK: the flags keep their values.
    options.cb_show_player_value->setChecked(false);
    options.cb_show_live->setChecked(false);
    options.cb_show_dead->setChecked(false);
    options.cb_show_wins_losses_ties->setChecked(true);
    options.reject();
    w.player_season_stats_button->click();
    EXPECT_EQ(column_of("value"), 3);
    EXPECT_EQ(model().rowCount(), 4);

    // OK copies the boxes, but the table showing stays as it is.
    options.Button1->click();
    EXPECT_FALSE(options.show_player_value);
    EXPECT_EQ(model().rowCount(), 4);

    // This refill is the first to use the new flags. It also leaves "All" for the remembered tab
    // 0, so the captions are the rushing ones, and with live and dead both off no player is left.
    w.player_best_stats_button->click();
    EXPECT_EQ(captions(), QStringList({"race", "name", "team name", "attempts", "tiles", "average",
                                       "goals scored"}));
    EXPECT_EQ(model().rowCount(), 0);
    w.table_tab->tab_bar()->setCurrentIndex(3); // "All" keeps value and points to spend
    EXPECT_EQ(captions().mid(3, 2), QStringList({"value", "points to spend"}));

    w.team_season_stats_button->click();
    EXPECT_EQ(model().rowCount(), 12);
    w.table_tab->tab_bar()->setCurrentIndex(2);
    EXPECT_EQ(captions().mid(0, 5), QStringList({"team name", "coach", "wins", "losses", "ties"}));

    // Live stays off, so only the player missing from week 1 remains.
    options.cb_show_dead->setChecked(true);
    options.Button1->click();
    w.player_season_stats_button->click();
    EXPECT_EQ(column_texts(1), QStringList{"Gone"});
}

TEST_F(table_view_window, without_a_league_tabs_and_buttons_fill_nothing) {
    Tfrm_stats_manager& w = window();
    w.player_best_stats_button->click();
    EXPECT_EQ(w.table_tab->tab_index(), 0); // moved from "All" to the remembered tab
    w.table_tab->tab_bar()->setCurrentIndex(2);
    EXPECT_EQ(w.current_table_tab, 2);
    EXPECT_TRUE(w.ListView1->isHidden());
    EXPECT_EQ(model().columnCount(), 0);
}

TEST_F(table_view_window, graph_buttons_bring_their_page_forward_and_table_buttons_return) {
    add_week(two_team_week(true));
    Tfrm_stats_manager& w = window();
    w.team_career_graph_button->click();
    EXPECT_EQ(w.front_tab(), w.graph_tab);
    EXPECT_TRUE(w.graph_tab->isEnabled());
    EXPECT_FALSE(w.table_tab->isEnabled());
    // season_graph tells season from career, whichever graph page is in front.
    EXPECT_FALSE(w.season_graph);

    w.player_season_graph_button->click();
    EXPECT_EQ(w.front_tab(), w.player_graph_tab);
    EXPECT_TRUE(w.player_graph_tab->isEnabled());
    EXPECT_FALSE(w.graph_tab->isEnabled());
    EXPECT_TRUE(w.season_graph);

    // A tab change while a graph button is down fills nothing.
    w.table_tab->set_tab_index(1);
    w.table_tabChange();
    EXPECT_EQ(w.front_tab(), w.player_graph_tab);

    w.team_career_stats_button->click();
    EXPECT_EQ(w.front_tab(), w.table_tab);
    EXPECT_TRUE(w.table_tab->isEnabled());
    EXPECT_FALSE(w.graph_tab->isEnabled());
    EXPECT_EQ(captions()[0], "team name");
}

TEST_F(table_view_window, rebuilding_the_pictures_twice_keeps_one_per_colour_container) {
    add_two_weeks();
    Tfrm_stats_manager& w = window();
    w.rebuild_color_images();
    // All players wear the same colours; a picture changed since it was made
    // must still get a picture of its own.
    w.league->colors.back()->bitmap[0] = make_color(1, 2, 3);
    w.rebuild_color_images();
    // A rebuild replaces the colour pictures instead of adding to them, so after two the count is
    // still the 13 fixed pictures plus one per container.
    ASSERT_EQ(w.ImageList1.count(), 13 + static_cast<int>(w.league->colors.size()));
    int expected = 13;
    for (const player_color_container_ptr& color : w.league->colors) {
        EXPECT_EQ(color->image_index, expected);
        const QImage picture = w.ImageList1.pixmap(expected).toImage();
        for (const QPoint p : {QPoint(0, 0), QPoint(16, 16), QPoint(4, 16)}) {
            const color_value c = color->pixel(p.x(), p.y());
            // qRgb gives full alpha, so a see-through pixel would fail here even with the right
            // colour.
            EXPECT_EQ(picture.pixel(p), qRgb(color_red(c), color_green(c), color_blue(c)));
        }
        ++expected;
    }
}

TEST_F(table_view_window, select_deselect_sets_every_row_then_clears) {
    add_two_weeks();
    Tfrm_stats_manager& w = window();
    // Each click applies next_check_state to the rows and then flips it: the first clears, the
    // second ticks them all, and the flag is false again for a third.
    w.select_deselect_buttonClick();
    EXPECT_FALSE(model().is_checked(0));
    w.select_deselect_buttonClick();
    for (int row = 0; row < model().rowCount(); ++row)
        EXPECT_TRUE(model().is_checked(row));
    EXPECT_FALSE(w.next_check_state);
}
