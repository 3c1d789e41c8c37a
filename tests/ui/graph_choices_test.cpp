/*
 * Tests the choices that change what graphs and tables show: one season or all, and one line
 * picked out of a graph. Leagues are built by adding weeks whose rushing tiles rise within a
 * season and fall at the start of the next. The season pickers on the graph and table tabs share
 * one choice, so a pick made in one is checked in the others. Later weeks, redrawing and switching
 * tables must keep that choice, and picking all seasons must bring the full history back.
 */
#include "window_fixture.h"

#include "ui/options_dialog.h"
#include "ui/window_sharing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>

#include <cstdlib>

using GraphChoices = window_fixture;

namespace {

// Every team's season rushing tiles that week; a fall starts a new season.
team_file_builder week_of_tiles(int tiles) {
    // Setting the same total for every team makes a fall between two weeks a fall for the whole
    // file.
    team_file_builder week = two_team_week(false);
    for (std::size_t team = 0; team < teams_per_file; ++team)
        week.header(team).season_stats.rushing_tiles = static_cast<std::int16_t>(tiles);
    return week;
}

QStringList picker_texts(QComboBox& picker) {
    QStringList texts;
    for (int i = 0; i < picker.count(); ++i)
        texts << picker.itemText(i);
    return texts;
}

std::vector<double> xs(const chart_series& series) {
    std::vector<double> values;
    for (const chart_point& p : series.points())
        values.push_back(p.x);
    return values;
}

// Looks through the menu's own actions before going into submenus, so an entry at the top wins
// over one with the same text further down. Gives null when no level has it.
QAction* action_named(QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions())
        if (action->text() == text)
            return action;
    for (QAction* action : menu.actions())
        if (action->menu() != nullptr)
            if (QAction* inner = action_named(*action->menu(), text))
                return inner;
    return nullptr;
}

} // namespace

TEST_F(GraphChoices, TheSeasonPickerShowsAllSeasonsOrOneWithItsOwnWeeks) {
    // Season 1: weeks 0-2; season 2: weeks 3-4.
    for (int tiles : {5, 9, 12, 2, 6})
        add_week(week_of_tiles(tiles));
    auto* team_picker = graph_tab()->findChild<QComboBox*>("season_picker");
    auto* player_picker = player_graph_tab()->findChild<QComboBox*>("season_picker");
    ASSERT_NE(team_picker, nullptr);
    ASSERT_NE(player_picker, nullptr);
    EXPECT_EQ(picker_texts(*team_picker), QStringList({"All seasons", "Season 1", "Season 2"}));
    EXPECT_EQ(team_picker->currentText(), "All seasons");

    button("team_season_graph_button")->click();
    EXPECT_EQ(xs(*stats_graph()->series(0)), (std::vector<double>{0, 1, 2, 3, 4}))
        << "all seasons by default";
    EXPECT_EQ(stats_graph()->title_lines(), QStringList{"rushing_tiles"});

    // Setting a combo box's index from code does not emit activated, so the signal is sent by
    // hand. Index 2 is Season 2, after "All seasons" and "Season 1".
    Q_EMIT team_picker->activated(2); // as a user's pick
    // Weeks are counted from the season's start: league weeks 3 and 4 become 0 and 1, and the
    // second point holds that week's 6 tiles.
    EXPECT_EQ(xs(*stats_graph()->series(0)), (std::vector<double>{0, 1}));
    EXPECT_EQ(stats_graph()->series(0)->point(1).label, "1");
    EXPECT_EQ(stats_graph()->series(0)->point(1).y, 6);
    EXPECT_EQ(stats_graph()->title_lines(), QStringList({"rushing_tiles", "Season 2"}));
    EXPECT_EQ(player_picker->currentText(), "Season 2") << "one choice for both graphs";

    // The player graph draws the same season.
    button("player_season_stats_button")->click();
    // The player graph draws the selected rows, so one selected row gives the single line expected
    // below.
    click_row(*list(), 0);
    button("player_season_graph_button")->click();
    ASSERT_EQ(player_graph()->series_count(), 1);
    EXPECT_EQ(xs(*player_graph()->series(0)), (std::vector<double>{0, 1}));

    // Another week of season 2 keeps the choice; all seasons again on request.
    add_week(week_of_tiles(8));
    // 8 tiles after 6 is no fall, so the week joins season 2, which then has three weeks, and the
    // league six.
    EXPECT_EQ(team_picker->currentText(), "Season 2");
    button("team_season_graph_button")->click();
    EXPECT_EQ(xs(*stats_graph()->series(0)), (std::vector<double>{0, 1, 2}));
    Q_EMIT team_picker->activated(0);
    EXPECT_EQ(xs(*stats_graph()->series(0)).size(), 6u);
}

TEST_F(GraphChoices, OneLineIsPickedOutFromTheMenuAndTheOptionRecoloursAtOnce) {
    add_two_weeks();
    list()->selectAll();
    button("player_season_graph_button")->click();
    chart_widget& graph = *player_graph();
    graph.resize(600, 437);
    ASSERT_GE(graph.series_count(), 3);
    auto* sharing = window().findChild<window_sharing*>();

    // The line under the pointer by name, and every line in a submenu.
    const QPoint on_line = graph.point_pixel(*graph.series(1), 1)->toPoint();
    // The caller owns the menu it gets, so it is held in a unique_ptr, and the later reset deletes
    // this one.
    std::unique_ptr<QMenu> menu(sharing->graph_menu(graph, on_line));
    QAction* pick = action_named(*menu, "Pick out " + graph.series(1)->title());
    ASSERT_NE(pick, nullptr);
    ASSERT_NE(action_named(*menu, graph.series(0)->title()), nullptr);
    // Nothing is picked out yet, so there is nothing to undo and the entry is greyed.
    EXPECT_FALSE(action_named(*menu, "Show all lines alike")->isEnabled());
    pick->trigger();
    EXPECT_EQ(graph.picked_out(), graph.series(1));

    // Drawing again (another tab) keeps the line picked out.
    pick_tab(player_graph_tab(), 10);
    // The pointer is read afresh from the graph, since drawing again may have replaced the series;
    // the choice itself is kept by title.
    EXPECT_EQ(graph.picked_out(), graph.series(1));
    menu.reset(sharing->graph_menu(graph));
    // The submenu holds one entry for each line and nothing else.
    EXPECT_EQ(action_named(*menu, "Pick out a line")->menu()->actions().size(),
              graph.series_count());
    action_named(*menu, "Show all lines alike")->trigger();
    EXPECT_EQ(graph.picked_out(), nullptr);

    // "different colours for players of one team" shows as soon as OK is pressed.
    const QColor team = graph.series(0)->color();
    Tfrm_stats_options& options = forms->frm_stats_options;
    when_shown(options, [&] {
        options.box(display_flag::player_own_colors)->setChecked(true);
        options.Button1->click();
    });
    button("options_button")->click();
    // No graph button is pressed after OK, so the new colours show that the option itself had the
    // graph updated.
    EXPECT_NE(graph.series(0)->color(), graph.series(1)->color());
    // With its own colour on the line, a player's team colour lives on in legend_color; with the
    // option off that colour is left invalid, as checked below.
    EXPECT_EQ(graph.series(0)->legend_color, team);
    when_shown(options, [&] {
        options.box(display_flag::player_own_colors)->setChecked(false);
        options.Button1->click();
    });
    button("options_button")->click();
    EXPECT_EQ(graph.series(0)->color(), team);
    EXPECT_FALSE(graph.series(0)->legend_color.isValid());

    // GRELT_SCREENSHOTS=DIR keeps a picture of a picked-out line to look at.
    if (const char* pictures = std::getenv("GRELT_SCREENSHOTS")) {
        graph.set_picked_title(graph.series(1)->title());
        window().resize(900, 640);
        QTest::qWait(50);
        window().grab().save(QString::fromLocal8Bit(pictures) + "/player-graph-picked-line.png");
    }
}

TEST_F(GraphChoices, TheSeasonTablesShowAllSeasonsOrOneAsItEnded) {
    // Season 1: weeks 0-1, with "Gone" and Ann at value 50; season 2: weeks
    // 2-3, without "Gone", Ann at 60.
    for (const auto& [tiles, with_gone] :
         std::vector<std::pair<int, bool>>{{5, true}, {9, true}, {2, false}, {6, false}}) {
        // Leaving "Gone" out of the last two files makes a player who belongs to season 1 but not
        // to season 2. The fall from 9 to 2 tiles separates the seasons.
        team_file_builder week = two_team_week(with_gone);
        for (std::size_t team = 0; team < teams_per_file; ++team)
            week.header(team).season_stats.rushing_tiles = static_cast<std::int16_t>(tiles);
        add_week(week);
    }
    auto* picker = table_tab()->findChild<QComboBox*>("season_picker");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker_texts(*picker), QStringList({"All seasons", "Season 1", "Season 2"}));
    EXPECT_TRUE(picker->isVisibleTo(&window())) << "by the player season table";
    // The full table's columns are kept for comparison, both with a single season and after the
    // return to all seasons at the end.
    const QStringList all_names = column_texts(1);
    const QStringList all_values = column_texts(3);
    EXPECT_EQ(all_names, QStringList({"Bob", "Cyd", "Gone", "Ann"})) << "as without a picker";

    Q_EMIT picker->activated(1); // season 1, as a user's pick
    EXPECT_EQ(column_texts(1), all_names);
    // Row 3 is Ann while "Gone" is still listed; with season 2 she moves up to row 2.
    EXPECT_EQ(column_texts(3)[3], "50") << "Ann's value as the season ended";
    Q_EMIT picker->activated(2);
    EXPECT_EQ(column_texts(1), QStringList({"Bob", "Cyd", "Ann"}));
    // Entry 2 of the full table belongs to "Gone" and is left out; the other players' values are
    // the same, because season 2 is also the latest one.
    EXPECT_EQ(column_texts(3), QStringList({all_values[0], all_values[1], all_values[3]}));
    EXPECT_EQ(graph_tab()->findChild<QComboBox*>("season_picker")->currentText(), "Season 2")
        << "one choice for graphs and tables";

    // Another table of the season keeps the choice; other tables ignore it.
    pick_tab(table_tab(), 2);
    EXPECT_EQ(column_texts(1), QStringList({"Bob", "Cyd", "Ann"}));
    button("player_best_stats_button")->click();
    EXPECT_FALSE(picker->isVisibleTo(&window()));
    // "Gone" is back although Season 2 is still chosen, since the best stats cover every season.
    EXPECT_EQ(column_texts(1), QStringList({"Bob", "Cyd", "Gone", "Ann"}));
    button("team_season_stats_button")->click();
    EXPECT_TRUE(picker->isVisibleTo(&window()));
    EXPECT_EQ(model().rowCount(), static_cast<int>(teams_per_file));

    // The exported table is named for its season.
    prompts.file_answers.push_back(folder.filePath("season.csv"));
    window().findChild<window_sharing*>()->export_shown_table();
    // The answer queued above is the path the prompt gives back; the name checked here is the one
    // the prompt proposed, with the season at its end.
    EXPECT_EQ(prompts.asked.back().initial_name, "team-season-stats-carnage-season-2.csv");

    // GRELT_SCREENSHOTS=DIR keeps a picture of a one-season table to look at.
    if (const char* pictures = std::getenv("GRELT_SCREENSHOTS")) {
        button("player_season_stats_button")->click();
        pick_tab(table_tab(), 0);
        Q_EMIT picker->activated(1);
        window().resize(900, 640);
        // Lets pending resize and paint events run before the picture is taken.
        QTest::qWait(50);
        window().grab().save(QString::fromLocal8Bit(pictures) + "/season-table-one-season.png");
    }

    // The choice outlives the switch to other tables, so it is undone before the original columns
    // are compared.
    Q_EMIT picker->activated(0);
    button("player_season_stats_button")->click();
    EXPECT_EQ(column_texts(1), all_names);
    EXPECT_EQ(column_texts(3), all_values);
}
