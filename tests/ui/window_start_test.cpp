/*
 * Checks the window as it first opens: its pages, tabs, sizes, toolbar and pictures, with no
 * league loaded except in the last test. Measurements are taken from the live widgets, and after a
 * resize the pending events are run before anything is measured again. Pictures are compared by
 * their raw pixels, gathered in a set whose size tells whether two of them are equal.
 */
#include "window_fixture.h"

#include <QSet>
#include <QStatusBar>
#include <QTest>

namespace {

// Reads the captions from the tab bar itself, so they are the texts on screen in their order from
// left to right.
QStringList tab_captions(const tab_control& tab) {
    QStringList captions;
    for (int i = 0; i < tab.tab_bar()->count(); ++i)
        captions << tab.tab_bar()->tabText(i);
    return captions;
}

// The toolbar buttons from left to right.
const char* const toolbar[] = {
    "import_button", "export_button", "add_button", "player_season_stats_button",
    "player_best_stats_button", "player_career_stats_button", "team_season_stats_button",
    "team_best_stats_button", "team_career_stats_button", "team_season_graph_button",
    "team_career_graph_button", "player_season_graph_button", "player_career_graph_button",
    "options_button", "help_button", "rotate_left", "rotate_right",
};

} // namespace

using WindowStart = window_fixture;

TEST_F(WindowStart, ShowsAnEmptyWindowWithTheTablePageInFront) {
    Tfrm_stats_manager& w = window();
    EXPECT_EQ(w.windowTitle(), "Grelt Stats Manager");
    EXPECT_FALSE(league());

    EXPECT_EQ(front_tab(), table_tab());
    EXPECT_TRUE(table_tab()->isEnabled());
    // Index 3 is the last tab, "All".
    EXPECT_EQ(table_tab()->tab_index(), 3);
    EXPECT_EQ(tab_captions(*table_tab()), QStringList({"Rushing", "Checking", "Carnage", "All"}));
    EXPECT_EQ(table_tab()->tab_bar()->shape(), QTabBar::RoundedSouth);
    EXPECT_FALSE(graph_tab()->isEnabled());
    EXPECT_FALSE(player_graph_tab()->isEnabled());
    EXPECT_EQ(tab_captions(*graph_tab()).size(), 20);
    EXPECT_EQ(tab_captions(*graph_tab()).front(), "Rushing Tiles");
    EXPECT_EQ(tab_captions(*graph_tab()).back(), "Value");
    EXPECT_EQ(tab_captions(*player_graph_tab()),
              QStringList({"rushing_tiles", "goals_scored", "kills_for", "injuries_for",
                           "checks_thrown", "checks_landed", "checking_average", "rushing_attempts",
                           "sacks_for", "value_changed", "value"}));
    EXPECT_EQ(graph_tab()->page(), static_cast<QWidget*>(stats_graph()));
    EXPECT_EQ(player_graph_tab()->page(), static_cast<QWidget*>(player_graph()));

    // isHidden tells whether the widget itself was hidden, while isVisible also needs every parent
    // to be shown; the picture can pass only because the fixture shows the window.
    EXPECT_TRUE(list()->isHidden());
    EXPECT_TRUE(find("table_image")->isVisible());
    // The empty pitch says what to do.
    auto* hint = find("table_image")->findChild<QLabel*>("empty_hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(hint->text().startsWith("Add a team file (F4) or import a league (F2)"));
    EXPECT_TRUE(button("player_season_stats_button")->isChecked());
    EXPECT_TRUE(button("rotate_left")->isHidden());
    EXPECT_TRUE(button("rotate_right")->isHidden());
    EXPECT_TRUE(button("select_deselect_button")->isHidden());
    EXPECT_EQ(status_text(), "");
    EXPECT_EQ(tables()->pictures().count(), 13);
}

TEST_F(WindowStart, OpensAtAboutTheDesignedSizeWithTheTablesFillingIt) {
    Tfrm_stats_manager& w = window();
    // What a user sees: a window of about 650 x 575, the tab area filling it
    // below the toolbar and above the status bar.
    EXPECT_NEAR(w.width(), 643, 10);
    EXPECT_NEAR(w.height(), 574, 40);
    // The tab area, toolbar and status bar may have different parents, so their positions are
    // mapped to the window before they are compared.
    const QRect tabs(table_tab()->mapTo(&w, QPoint(0, 0)), table_tab()->size());
    const QWidget* strip = find("toolbar");
    // The strip's height is one past its last pixel row, hence the - 1: a toolbar filling rows 0
    // to 31 lets the tabs start at 32.
    EXPECT_GT(tabs.top(), strip->mapTo(&w, QPoint(0, strip->height())).y() - 1);
    EXPECT_LT(tabs.bottom(), w.statusBar()->mapTo(&w, QPoint(0, 0)).y());
    // Whole-number arithmetic: for a width of 643 the tabs must be wider than 578.
    EXPECT_GT(tabs.width(), w.width() * 9 / 10);

    // The tab area grows with the window.
    const QSize before = table_tab()->size();
    w.resize(w.width() + 100, w.height() + 50);
    // The layout may answer the resize through posted events, so these are run before the new size
    // is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(table_tab()->size(), before + QSize(100, 50));
}

TEST_F(WindowStart, ToolbarButtonsStandInOrderWithoutOverlapAndDistinctPictures) {
    Tfrm_stats_manager& w = window();
    // The rotate buttons are hidden until a graph turns to 3-D; their places count.
    button("rotate_left")->show();
    // Hidden buttons need not get a place from the layout, so both are shown before any geometry
    // is read.
    button("rotate_right")->show();
    const QWidget* strip = find("toolbar");

    // An assertion that fails in here leaves only the lambda, not the test, so the checks after
    // the call still run.
    const auto check_layout = [&] {
        // A null rectangle marks that there is no button before the first one.
        QRect previous;
        QSet<QByteArray> pictures;
        for (const char* name : toolbar) {
            SCOPED_TRACE(name);
            const QToolButton* tool = button(name);
            ASSERT_NE(tool, nullptr);
            // The hint tells what the button does and the key that does the same.
            EXPECT_FALSE(tool->toolTip().isEmpty());
            // Buttons without a key skip the check of the hint's key text.
            const QKeySequence key = tool->defaultAction()->shortcut();
            if (!key.isEmpty()) {
                EXPECT_TRUE(tool->toolTip().contains(key.toString()))
                    << key.toString().toStdString();
            }
            EXPECT_GE(tool->width(), 32);
            EXPECT_EQ(tool->height(), 32);
            EXPECT_TRUE(strip->rect().contains(tool->geometry())) << "inside the toolbar";
            if (!previous.isNull()) {
                // right() is the last column inside the rectangle: a button at 0 with width 32
                // ends at 31, so a neighbour starting at 32 touches it without overlapping and
                // passes.
                EXPECT_GT(tool->x(), previous.right()) << "right of the one before";
            }
            previous = tool->geometry();
            ASSERT_FALSE(tool->icon().isNull());
            const QImage picture = tool->icon().pixmap(28, 28).toImage();
            // The byte array makes its own copy of the pixels, which is needed because the image
            // is gone at the end of the round. Equal pictures fall together in the set.
            pictures.insert(QByteArray(reinterpret_cast<const char*>(picture.constBits()),
                                       picture.sizeInBytes()));
        }
        // One picture for each of the 17 names in the toolbar array; a smaller number means that
        // two buttons look the same.
        EXPECT_EQ(pictures.size(), 17);
    };
    check_layout();

    // Wider: only options and help move with the right edge; the commands,
    // views and rotate buttons keep their places.
    const int import = button("import_button")->x();
    const int career_graph = button("player_career_graph_button")->x();
    const int options = button("options_button")->x();
    const int help = button("help_button")->x();
    const int rotate_left = button("rotate_left")->x();
    w.resize(w.width() + 100, w.height());
    QCoreApplication::processEvents();
    EXPECT_EQ(button("import_button")->x(), import);
    EXPECT_EQ(button("rotate_left")->x(), rotate_left);
    EXPECT_EQ(button("player_career_graph_button")->x(), career_graph);
    // The whole extra width of 100 goes into the gap before these two buttons.
    EXPECT_EQ(button("options_button")->x(), options + 100);
    EXPECT_EQ(button("help_button")->x(), help + 100);
}

TEST_F(WindowStart, ViewAndGraphButtonsFormOneExclusiveGroup) {
    const char* views[] = {"player_season_stats_button", "player_best_stats_button",
                           "player_career_stats_button", "team_season_stats_button",
                           "team_best_stats_button",     "team_career_stats_button",
                           "team_season_graph_button",   "team_career_graph_button",
                           "player_season_graph_button", "player_career_graph_button"};
    for (const char* clicked : views) {
        SCOPED_TRACE(clicked);
        // Twice: a click on the button that is down leaves it down.
        QTest::mouseClick(button(clicked), Qt::LeftButton);
        QTest::mouseClick(button(clicked), Qt::LeftButton);
        // Comparing the pointers is enough, since both names come from the same array. Exactly the
        // clicked button may be down, so the other nine must be up.
        for (const char* other : views)
            EXPECT_EQ(button(other)->isChecked(), other == clicked) << other;
    }
    // The command buttons are not part of it.
    for (const char* command : {"import_button", "options_button", "rotate_left"})
        EXPECT_FALSE(button(command)->isCheckable()) << command;
}

TEST_F(WindowStart, FixedPicturesAreDrawnAndDistinct) {
    const image_list& images = tables()->pictures();
    QSet<QByteArray> seen;
    for (int i = 0; i < image_list::fixed_image_count; ++i) {
        const QImage picture = images.pixmap(i).toImage();
        // All fixed pictures share one size, so their byte arrays are of comparable length and
        // differ by what is drawn.
        EXPECT_EQ(picture.size(), QSize(32, 32)) << i;
        // Something is drawn, and the corners stay see-through.
        EXPECT_GT(qAlpha(picture.pixel(16, 16)) + qAlpha(picture.pixel(16, 10)), 0) << i;
        // Pixel (0, 31) is the bottom left corner of the 32 by 32 picture.
        EXPECT_EQ(qAlpha(picture.pixel(0, 31)), 0) << i;
        seen.insert(
            QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()));
    }
    EXPECT_EQ(seen.size(), image_list::fixed_image_count);
}

TEST_F(WindowStart, ThePitchHintGivesWayToTheFirstTable) {
    add_week(two_team_week(false));
    auto* hint = find("table_image")->findChild<QLabel*>("empty_hint");
    EXPECT_FALSE(hint->isVisible());
    EXPECT_TRUE(list()->isVisible());
    // Undoing the only week leaves no league, which must bring back the starting page and not an
    // empty list.
    window().undo(); // back to no league: the pitch says it again
    EXPECT_TRUE(hint->isVisible());
    EXPECT_FALSE(list()->isVisible());
}
