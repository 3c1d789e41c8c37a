/*
 * Drives the ways a table or graph leaves the window: clipboard, exported file, saved picture and
 * published report, along with the menus that offer them. The export tests build the expected
 * table straight from the league, write it with the table writers and compare the bytes with the
 * file the window wrote. Paths come from the scripted prompts, so each answer is queued before the
 * command that asks for it. Menus returned by the sharing object belong to the caller, and the
 * tests delete them.
 */
#include "window_fixture.h"

#include "ui/display_text.h"
#include "ui/graph_drawing.h"
#include "ui/options_dialog.h"
#include "ui/team_graph.h"
#include "ui/window_sharing.h"
#include "views/row_sorting.h"
#include "views/table_builder.h"
#include "views/table_writers.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <sstream>

using WindowSharing = window_fixture;

namespace {

// Takes over the menu: it is deleted once the texts are copied, so a caller can pass a fresh menu
// straight in but must not use it afterwards.
QStringList action_texts(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    delete menu;
    return texts;
}

// A file that cannot be opened reads as an empty string, so a missing export shows up as a failed
// comparison in the caller.
std::string read_all(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll().toStdString();
}

} // namespace

TEST_F(WindowSharing, CtrlCCopiesTheSelectedRowsOrTheWholeTableAsTabSeparatedText) {
    add_two_weeks();
    window().show();
    window().activateWindow();
    // Key events reach the list dependably only once the window is active and the list has the
    // focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
    // Fresh order by race name: bot (Bob), bug (Cyd), dragoran (Gone), human (Ann).
    const QStringList all = QApplication::clipboard()->text().split('\n');
    // One caption line and four players, each ended by a newline, split into six parts, the last
    // of them empty.
    ASSERT_EQ(all.size(), 6) << QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(all[0], "race\tname\tteam name\tvalue\tattempts\ttiles\taverage\tgoals scored");
    EXPECT_TRUE(all[1].startsWith("bot\tBob\tTeam 1\t70\t")) << all[1].toStdString();
    EXPECT_EQ(all[5], "");

    auto* selection = list()->selectionModel();
    // Row 3 is selected before row 1 on purpose: the copied text must follow the order of the
    // list, not the order of selection.
    selection->select(model().index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->select(model().index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
    const QStringList chosen = QApplication::clipboard()->text().split('\n');
    // Captions, two rows and the empty part after the last newline.
    ASSERT_EQ(chosen.size(), 4);
    EXPECT_TRUE(chosen[1].startsWith("bug\tCyd\t"));
    EXPECT_EQ(chosen[2], "human\tAnn\tTeam 1\t60\t3\t7\t2.3333\t0");
}

TEST_F(WindowSharing, ExportWritesWhatTheCommandLineWritesInTheFormOfTheSuffix) {
    add_two_weeks();
    pick_tab(table_tab(), 3);
    auto* sharing = window().findChild<window_sharing*>();
    ASSERT_NE(sharing, nullptr);
    // Adding the weeks has already put requests in the log, so the first export request is found
    // by its position rather than at the front.
    const std::size_t first_request = prompts.asked.size();
    const table expected = build_table(*league(), table_view::player_season, column_set::all,
                                       table_flags(window().options()), '.');
    // The suffix in capitals checks that the form is chosen whatever the case of the letters.
    for (const char* name : {"t.csv", "t.HTML", "t.md"}) {
        const QString path = folder.filePath(name);
        prompts.file_answers.push_back(path);
        sharing->export_shown_table();
        std::ostringstream bytes;
        // suffix() keeps the case of the name, which is why the comparison below is with "HTML"
        // and not "html".
        const std::string suffix = QFileInfo(path).suffix().toStdString();
        if (suffix == "csv")
            write_table_csv(expected, bytes);
        else if (suffix == "HTML")
            write_table_html(expected, "Player Season Stats - All", bytes);
        else
            write_table_markdown(expected, bytes);
        EXPECT_EQ(read_all(path), bytes.str()) << name;
    }
    // The proposed name is made from the view and the tab, Player Season Stats and All, whatever
    // path the script then answers.
    EXPECT_EQ(prompts.asked.at(first_request).initial_name, "player-season-stats-all.csv");
    EXPECT_EQ(prompts.asked.at(first_request).filter,
              "CSV (*.csv);;Markdown (*.md *.markdown);;HTML (*.html *.htm)");
    // The folder "missing" does not exist, so the file cannot be created and the export has to
    // report the system's reason.
    prompts.file_answers.push_back(folder.filePath("missing/t.csv"));
    sharing->export_shown_table();
    EXPECT_TRUE(prompts.log().last().startsWith("message: Failed to export the table"));
    EXPECT_TRUE(
        prompts.asked.back().text.endsWith("\n\ncannot be created (No such file or directory)"))
        << prompts.asked.back().text.toStdString();
}

// The list shows the desktop's decimal comma; the file holds what grelt-stats
// writes, rows in the order the list shows them.
TEST_F(WindowSharing, ExportWritesADecimalPointInTheShownOrderWhateverTheDesktop) {
    // The destructor puts the C locale back even when an assertion leaves the test early;
    // otherwise later tests in the process would format numbers the German way.
    struct locale_back {
        ~locale_back() { QLocale::setDefault(QLocale::c()); }
    } restore;
    // Set before the weeks are added, so that the list is filled with the decimal comma already in
    // force.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    add_two_weeks();
    pick_tab(table_tab(), 3);
    const std::vector<table_column>& columns = model().contents().columns;
    // Finds the first column whose kind is decimal_number. If there is none, find returns the end
    // and the index equals the column count, which the next assertion catches before the index is
    // used.
    const auto average = static_cast<std::size_t>(
        std::ranges::find(columns, sort_kind::decimal_number, &table_column::kind) -
        columns.begin());
    ASSERT_LT(average, columns.size());
    const sort_request by_average{-1, static_cast<int>(average)};
    model().sort_by(by_average);
    // Makes sure the list really shows a comma; with only whole numbers the file would match under
    // either separator.
    ASSERT_TRUE(std::ranges::any_of(model().contents().rows, [&](const table_row& row) {
        return row.text(average).find(',') != std::string::npos;
    }));

    const QString path = folder.filePath("t.csv");
    prompts.file_answers.push_back(path);
    window().findChild<window_sharing*>()->export_shown_table();
    // A fresh table with a decimal point, put in order by the same request as the list, so that a
    // difference in either the separator or the row order shows in the bytes.
    table expected = build_table(*league(), table_view::player_season, column_set::all,
                                 table_flags(window().options()), '.');
    sort_rows(expected.rows, by_average, sort_kind::decimal_number);
    std::ostringstream bytes;
    write_table_csv(expected, bytes);
    EXPECT_EQ(read_all(path), bytes.str());
}

TEST_F(WindowSharing, MenusOfferTheCommandsAndTheirActionsRun) {
    add_two_weeks();
    auto* sharing = window().findChild<window_sharing*>();
    ASSERT_NE(sharing, nullptr);
    EXPECT_EQ(action_texts(sharing->table_menu()),
              QStringList({"Copy", "Export table\u2026", "Profile", "Publish report\u2026"}));
    EXPECT_EQ(action_texts(sharing->graph_menu(*stats_graph())),
              QStringList({"Save graph\u2026", "3-D", "Publish report\u2026"}));

    button("team_season_graph_button")->click();
    QMenu* menu = sharing->graph_menu(*stats_graph());
    // Position 1 is the 3-D entry, as the list of texts above shows for the same kind of menu.
    menu->actions().at(1)->trigger(); // 3-D
    delete menu;
    EXPECT_TRUE(stats_graph()->view_3d());
    // The rotate buttons are hidden at the start and appear with the 3-D view.
    EXPECT_FALSE(button("rotate_left")->isHidden());

    stats_graph()->resize(600, 437);
    for (const char* name : {"g.png", "g.svg"}) {
        prompts.file_answers.push_back(folder.filePath(name));
        sharing->save_graph(*stats_graph());
    }
    // An image that was not written or cannot be read is null and has width 0, so this also proves
    // that the file exists.
    EXPECT_GE(QImage(folder.filePath("g.png")).width(), 600);
    EXPECT_NE(read_all(folder.filePath("g.svg")).find("<svg"), std::string::npos);

    // The answer names a folder here, under which the index page and the tables are then looked
    // for.
    prompts.file_answers.push_back(folder.filePath("site"));
    sharing->publish_report();
    EXPECT_NE(read_all(folder.filePath("site/index.html")).find("Team 1"), std::string::npos);
    EXPECT_TRUE(QFile::exists(folder.filePath("site/tables/player-season-rushing.html")));
    EXPECT_TRUE(prompts.log().last().startsWith("message: The report is in"))
        << prompts.log().last().toStdString();
}

TEST_F(WindowSharing, PlayersOfOneTeamGetColoursOfTheirOwnOnlyWhenAsked) {
    add_two_weeks();
    auto* selection = list()->selectionModel();
    // Rows 0 and 3 of the fresh order are Bob and Ann, who share a team; Cyd in row 1 would bring
    // in a second team's colour.
    selection->select(model().index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->select(model().index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    button("player_season_graph_button")->click();
    ASSERT_EQ(player_graph()->series_count(), 2); // Bob and Ann, both of Team 1
    const QColor team = player_graph()->series(0)->color();
    EXPECT_EQ(player_graph()->series(1)->color(), team);

    display_options own_colors = window().options();
    own_colors.set(display_flag::player_own_colors, true);
    window().apply_options(own_colors);
    // The graph is asked for again so that its lines are made under the new option.
    button("player_season_graph_button")->click();
    EXPECT_NE(player_graph()->series(0)->color(), player_graph()->series(1)->color());
    // Only the line colours part; the legend still tells which team a player belongs to.
    EXPECT_EQ(player_graph()->series(0)->legend_color, team);
    EXPECT_EQ(player_graph()->series(1)->legend_color, team);

    // GRELT_SCREENSHOTS=DIR keeps a picture of the graph to look at.
    if (const char* pictures = std::getenv("GRELT_SCREENSHOTS")) {
        window().resize(900, 640);
        window().show();
        // Lets pending layout and paint events run, so the picture shows the window at its new
        // size.
        QTest::qWait(50);
        window().grab().save(QString::fromLocal8Bit(pictures) + "/player-graph-own-colours.png");
    }
}

// Needs no league and no window, so it uses a bare chart and sets the locale back itself.
TEST(GraphAxes, UseTheTablesDecimalSeparator) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    chart_widget chart;
    apply_graph_design(chart);
    EXPECT_EQ(table_decimal_separator(), ',');
    EXPECT_EQ(chart.left_axis().decimal_separator, QLatin1Char(','));
    QLocale::setDefault(QLocale::c());
}

// The menus list the window's own actions, so an entry and its key are one
// command; the menu only sets their state for the graph or table it is for.
TEST_F(WindowSharing, MenusAreMadeOfTheWindowsCommands) {
    add_two_weeks();
    auto* sharing = window().findChild<window_sharing*>();
    const auto names = [](QMenu& menu) {
        QStringList found;
        for (QAction* action : menu.actions())
            if (!action->isSeparator() && !action->objectName().isEmpty())
                found << action->objectName();
        return found;
    };
    std::unique_ptr<QMenu> menu(sharing->table_menu());
    EXPECT_EQ(names(*menu), QStringList({"copy_table_action", "export_table_action",
                                         "open_profile_action", "publish_report_action"}));
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            // Compares pointers, not names: the entry has to be the very action the window owns,
            // not a copy with the same text.
            EXPECT_TRUE(window().findChildren<QAction*>(action->objectName()).contains(action))
                << action->objectName().toStdString();
        }
    }
    // Kept beyond the menu's life. That works because the action belongs to the window, so
    // deleting the menu leaves it alive.
    QAction* profile = menu->actions().at(2);
    EXPECT_FALSE(profile->isEnabled()) << "no row selected";
    // Deleting the menu must undo the state it set on the shared action; otherwise the key for the
    // profile would stay dead after the menu closes.
    menu.reset();
    EXPECT_TRUE(profile->isEnabled()) << "Enter works again once the menu is gone";

    // On the player graph: its 3-D state, and 3-D turns that graph.
    list()->selectAll();
    button("player_season_graph_button")->click();
    // Turned before the menu is made, since the menu takes the check mark from the graph's state
    // at that time.
    toggle_view_3d(*player_graph());
    menu.reset(sharing->graph_menu(*player_graph()));
    QStringList graph_names = names(*menu);
    graph_names.removeIf([](const QString& name) { return !name.endsWith("_action"); });
    EXPECT_EQ(graph_names,
              QStringList({"save_graph_action", "view_3d_action", "publish_report_action"}));
    QAction* view_3d = menu->actions().at(1);
    EXPECT_TRUE(view_3d->isChecked());
    // The action was checked, so triggering it turns the player graph flat again and must leave
    // the other graph alone.
    view_3d->trigger();
    EXPECT_FALSE(player_graph()->view_3d());
    EXPECT_FALSE(stats_graph()->view_3d());
}
