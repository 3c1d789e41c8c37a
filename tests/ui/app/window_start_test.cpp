/*
 * Checks the main window as it is made, before a league is loaded: its pages, captions, positions,
 * toolbar buttons and fixed pictures. The fixture makes a new window for each test, so a click or
 * resize in one does not reach the next. Positions and sizes are compared as exact pixels, while
 * pictures only have to be drawn and differ from one another.
 */
#include "window_fixture.h"

#include "ui/chart/chart_widget.h"

#include "ui/background_picture.h"

#include <QButtonGroup>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace {

QStringList tab_captions(const tab_control& tab) {
    QStringList captions;
    for (int i = 0; i < tab.tab_bar()->count(); ++i)
        captions << tab.tab_bar()->tabText(i);
    return captions;
}

} // namespace

using window_start = window_fixture;

TEST_F(window_start, shows_an_empty_window_with_the_table_page_in_front) {
    Tfrm_stats_manager& w = window();
    EXPECT_EQ(w.windowTitle(), "Grelt Stats Manager");
    EXPECT_FALSE(w.league);
    EXPECT_EQ(w.current_table_tab, 0);
    EXPECT_EQ(w.sort_direction, 1);

    EXPECT_EQ(w.front_tab(), w.table_tab);
    EXPECT_TRUE(w.table_tab->isEnabled());
    // The bar starts on 3, "All", although current_table_tab is 0. The latter is the tab
    // remembered for views that leave "All", so the two numbers may differ.
    EXPECT_EQ(w.table_tab->tab_index(), 3);
    EXPECT_EQ(tab_captions(*w.table_tab), QStringList({"Rushing", "Checking", "Carnage", "All"}));
    EXPECT_EQ(w.table_tab->tab_bar()->shape(), QTabBar::RoundedSouth);
    EXPECT_FALSE(w.graph_tab->isEnabled());
    EXPECT_FALSE(w.player_graph_tab->isEnabled());
    EXPECT_EQ(tab_captions(*w.graph_tab).size(), 20);
    EXPECT_EQ(tab_captions(*w.graph_tab).front(), "Rushing Tiles");
    EXPECT_EQ(tab_captions(*w.graph_tab).back(), "Value");
    EXPECT_EQ(tab_captions(*w.player_graph_tab),
              QStringList({"rushing_tiles", "goals_scored", "kills_for", "injuries_for",
                           "checks_thrown", "checks_landed", "checking_average", "rushing_attempts",
                           "sacks_for", "value_changed", "value"}));
    EXPECT_EQ(w.graph_tab->page(), static_cast<QWidget*>(w.stats_graph));
    EXPECT_EQ(w.player_graph_tab->page(), static_cast<QWidget*>(w.player_graph));

    EXPECT_TRUE(w.ListView1->isHidden());
    // isVisible also requires the window itself to be shown, while isHidden looks only at the
    // widget's own state. The checks on hidden widgets would pass in an unshown window, and this
    // one would not.
    EXPECT_TRUE(w.table_image->isVisible());
    EXPECT_TRUE(w.player_season_stats_button->isChecked());
    EXPECT_TRUE(w.rotate_left->isHidden());
    EXPECT_TRUE(w.rotate_right->isHidden());
    EXPECT_TRUE(w.select_deselect_button->isHidden());
    EXPECT_EQ(w.status_text(), "");
    EXPECT_EQ(w.ImageList1.count(), 13);
}

TEST_F(window_start, keeps_the_design_sizes) {
    Tfrm_stats_manager& w = window();
    EXPECT_EQ(w.table_tab->size(), QSize(620, 477));
    // mapTo gives the place within the central widget, however deep the tab control is nested.
    EXPECT_EQ(w.table_tab->mapTo(w.centralWidget(), QPoint(0, 0)), QPoint(10, 46));
    EXPECT_EQ(w.centralWidget()->width(), 643);
    // The toolbar is found by its object name, so renaming it makes findChild return null.
    EXPECT_EQ(w.findChild<QWidget*>("toolbar")->size(), QSize(643, 40));
}

TEST_F(window_start, lays_out_the_toolbar_buttons_with_their_hints_and_pictures) {
    Tfrm_stats_manager& w = window();
    // Left edge, width and hint of each button. Within a group neighbours stand one pixel apart: 1
    // + 32 = 33, so the second starts at 34. Wider gaps part the groups.
    const struct {
        QToolButton* button;
        int left;
        int width;
        const char* hint;
    } buttons[] = {
        {w.import_button, 1, 32, "Import Stats Manager League (F2)"},
        {w.export_button, 34, 32, "Export Stats Manager League (F3)"},
        {w.add_button, 67, 32, "Add Grelt TMS File (F4)"},
        {w.player_season_stats_button, 105, 34, "Player Season Stats"},
        {w.player_best_stats_button, 140, 34, "Player Best Stats"},
        {w.player_career_stats_button, 175, 34, "Player Career Stats"},
        {w.team_season_stats_button, 213, 34, "Team Season Stats"},
        {w.team_best_stats_button, 248, 34, "Team Best Stats"},
        {w.team_career_stats_button, 283, 34, "Team Career Stats"},
        {w.team_season_graph_button, 322, 34, "Team Season Graph"},
        {w.team_career_graph_button, 357, 34, "Team Career Graph"},
        {w.player_season_graph_button, 394, 34, "Player Season Graph"},
        {w.player_career_graph_button, 429, 34, "Player Career Graph"},
        {w.options_button, 466, 34, "options"},
        {w.help_button, 504, 34, "options"},
        {w.rotate_left, 542, 34, "rotate left"},
        {w.rotate_right, 577, 34, "rotate right"},
    };
    QSet<QByteArray> pictures;
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.hint);
        EXPECT_EQ(b.button->x(), b.left);
        EXPECT_EQ(b.button->size(), QSize(b.width, 32));
        EXPECT_EQ(b.button->toolTip(), b.hint);
        ASSERT_FALSE(b.button->icon().isNull());
        const QImage picture = b.button->icon().pixmap(28, 28).toImage();
        // The set keeps a copy of each picture's bytes, as the image is gone after the round. Two
        // buttons with the same picture would leave fewer than 17 entries.
        pictures.insert(
            QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()));
    }
    EXPECT_EQ(pictures.size(), 17);

    // Wider window: options, help and the rotate buttons keep to the right.
    w.resize(w.width() + 100, w.height());
    // Lets pending layout work finish before positions are read. The 100 extra pixels move options
    // from 466 to 566 and help from 504 to 604.
    QCoreApplication::processEvents();
    EXPECT_EQ(w.import_button->x(), 1);
    EXPECT_EQ(w.player_career_graph_button->x(), 429);
    EXPECT_EQ(w.options_button->x(), 566);
    EXPECT_EQ(w.help_button->x(), 604);
}

TEST_F(window_start, view_and_graph_buttons_form_one_exclusive_group) {
    Tfrm_stats_manager& w = window();
    // Three player tables, three team tables and four graphs make ten, which leaves no place for
    // the other toolbar buttons.
    EXPECT_EQ(w.view_buttons->buttons().size(), 10);
    QTest::mouseClick(w.team_best_stats_button, Qt::LeftButton);
    EXPECT_TRUE(w.team_best_stats_button->isChecked());
    EXPECT_FALSE(w.player_season_stats_button->isChecked());
    // A click on the button that is down leaves it down.
    QTest::mouseClick(w.team_best_stats_button, Qt::LeftButton);
    EXPECT_TRUE(w.team_best_stats_button->isChecked());
    QTest::mouseClick(w.player_career_graph_button, Qt::LeftButton);
    EXPECT_EQ(w.view_buttons->checkedButton(), w.player_career_graph_button);
}

TEST_F(window_start, fixed_pictures_are_drawn_and_distinct) {
    const image_list& images = window().ImageList1;
    QSet<QByteArray> seen;
    for (int i = 0; i < image_list::fixed_image_count; ++i) {
        const QImage picture = images.pixmap(i).toImage();
        EXPECT_EQ(picture.size(), QSize(32, 32)) << i;
        // Something is drawn, and the corners stay see-through.
        EXPECT_GT(qAlpha(picture.pixel(16, 16)) + qAlpha(picture.pixel(16, 10)), 0) << i;
        EXPECT_EQ(qAlpha(picture.pixel(0, 31)), 0) << i;
        seen.insert(
            QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()));
    }
    EXPECT_EQ(seen.size(), image_list::fixed_image_count);
}
