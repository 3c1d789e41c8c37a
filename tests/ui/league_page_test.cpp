/*
 * Compares the league page with the output of the story commands and follows it through changes of
 * the league. story_week builds team files with known totals, the fixture adds them to the
 * window's league, and the page is read back as plain text. For the comparison the league is
 * exported, the commands run on that file, and both texts are reduced to their numbers. The other
 * tests go by the page's opening words and by which tab is in front, since page and table take
 * turns there and each must show the league of the moment when it returns.
 */
#include "window_fixture.h"

#include "cli/cli.h"
#include "ui/league_page.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QTextBrowser>

#include <cstdlib>
#include <sstream>

using LeaguePage = window_fixture;

namespace {

// Four weeks of two seasons (the season totals fall back in week 2) in
// which teams win, lose and tie differently each week and players gain.
team_file_builder story_week(int week) {
    // Rows are weeks and columns the first three teams, so week must be 0 to 3. An entry is the
    // result of that week alone; the loop below turns the entries into season totals.
    static const int wins[4][3] = {{1, 0, 0}, {1, 1, 1}, {0, 1, 0}, {1, 1, 0}};
    static const int losses[4][3] = {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, 1, 1}};
    team_file_builder file = two_team_week(false);
    // Even weeks open a season and odd weeks continue it: week 2 gives 0 and week 3 gives 1, so
    // first is 2 for both.
    const int in_season = week % 2;
    for (std::size_t team = 0; team < teams_per_file; ++team) {
        team_header& header = file.header(team);
        header.season_stats.rushing_tiles = static_cast<std::int16_t>(10 * (in_season + 1));
        if (team < 3) {
            const int first = week - in_season; // the season's first week
            int w = 0;
            int l = 0;
            // For team 0, week 1 sums wins 1 + 1 and losses 0 + 1, giving 2 and 1, while week 2
            // starts again with 0 wins and 1 loss.
            for (int k = first; k <= week; ++k) {
                w += wins[k][team];
                l += losses[k][team];
            }
            header.season_stats.wins = static_cast<std::int16_t>(w);
            header.season_stats.losses = static_cast<std::int16_t>(l);
        }
    }
    // Season kills run 3, 6, 3, 6 and career kills 3, 6, 9, 12, so the two can be told apart from
    // week 2 on.
    file.slot(0, 0).season_stats.kills_for = static_cast<std::int16_t>(3 * (in_season + 1));
    file.slot(0, 0).career_stats.kills_for = static_cast<std::int16_t>(3 * (week + 1));
    file.slot(1, 0).career_stats.goals_scored = static_cast<std::int16_t>(20 * (week + 1));
    return file;
}

// Keeps the integers in reading order, so that two texts may differ in layout and wording but not
// in a figure. A hyphen right before a digit counts as a minus sign: "2-1" gives 2 and -1.
QStringList numbers_in(const QString& text) {
    QStringList numbers;
    static const QRegularExpression digits(QStringLiteral("-?\\d+"));
    for (const QRegularExpressionMatch& m : digits.globalMatch(text))
        numbers << m.captured();
    return numbers;
}

// Runs a command inside the test process and returns what it wrote to out. A status other than 0
// fails the test with the error text, but the function still returns; ASSERT_EQ would not compile
// here, because it needs a function returning void.
QString command_output(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(run_cli(args, out, err), 0) << err.str();
    return QString::fromStdString(out.str());
}

} // namespace

// The page draws on the window's own league and the commands on the exported file, so equal
// numbers also show that the export kept what these parts print.
TEST_F(LeaguePage, ShowsTheNumbersTheStoryCommandsPrint) {
    for (int week = 0; week < 4; ++week)
        add_week(story_week(week));
    const QString path = folder.filePath(QStringLiteral("league.sta"));
    prompts.file_answers.push_back(path);
    window().export_league();

    // The page is opened by its shortcut, which needs an active window. The wait is an ASSERT
    // because without activation the checks after the key press would say nothing about the page.
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    QTest::keyClick(&window(), Qt::Key_7, Qt::ControlModifier);
    auto* page = find<league_page>("league_page");
    EXPECT_TRUE(page->isVisibleTo(&window()));
    EXPECT_TRUE(button("league_button")->isChecked());
    EXPECT_FALSE(table_tab()->isEnabled());

    // Weeks count from 0, so after four added weeks the news is headed week 3.
    const struct {
        const char* command;
        int tab;
        const char* heading;
    } parts[] = {{"news", league_page::news_tab, "League week 3"},
                 {"seasons", league_page::seasons_tab, "Seasons"},
                 {"records", league_page::records_tab, "Records"}};
    for (const auto& part : parts) {
        SCOPED_TRACE(part.command);
        pick_tab(page, part.tab);
        const QString shown = page->text()->toPlainText();
        EXPECT_TRUE(shown.startsWith(QString::fromLatin1(part.heading))) << shown.toStdString();
        const QStringList numbers = numbers_in(shown);
        // Guards the comparison below, which would also hold for two empty lists.
        EXPECT_GT(numbers.size(), 10);
        EXPECT_EQ(numbers, numbers_in(command_output({part.command, path.toStdString()})));
    }
    pick_tab(page, league_page::news_tab);
    EXPECT_TRUE(page->text()->toPlainText().contains("Form"));

    // GRELT_SCREENSHOTS=DIR keeps a picture of the page to look at.
    if (const char* pictures = std::getenv("GRELT_SCREENSHOTS")) {
        // The new size needs a turn of the event loop for layout and painting before the window is
        // grabbed.
        window().resize(980, 700);
        QTest::qWait(50);
        window().grab().save(QString::fromLocal8Bit(pictures) + "/league-page.png");
        // And the season graph of one season: the wins of season 1.
        button("team_season_graph_button")->click();
        // QComboBox sends activated for a user's choice and not for setCurrentIndex, so the signal
        // is emitted by hand to act as a pick of entry 1.
        auto* picker = graph_tab()->findChild<QComboBox*>("season_picker");
        Q_EMIT picker->activated(1);
        pick_tab(graph_tab(), 16);
        QTest::qWait(50);
        window().grab().save(QString::fromLocal8Bit(pictures) + "/team-graph-one-season.png");
    }

    // A table button brings the table back.
    button("team_season_stats_button")->click();
    EXPECT_EQ(front_tab(), table_tab());
}

// No week is added here, so the page shows its hint instead of news, and a table button must still
// bring back an enabled table.
TEST_F(LeaguePage, WithoutALeagueSaysHowToStartOne) {
    button("league_button")->click();
    auto* page = find<league_page>("league_page");
    EXPECT_TRUE(page->text()->toPlainText().startsWith("Add a team file (F4)"));
    button("player_season_stats_button")->click(); // back, even with no league
    EXPECT_EQ(front_tab(), table_tab());
    EXPECT_TRUE(table_tab()->isEnabled());
}

TEST_F(LeaguePage, InFrontItFollowsTheLeagueThroughAddUndoRedoAndImport) {
    auto* page = find<league_page>("league_page");
    // Takes the text before the first colon, which is the heading with its week number.
    const auto shown_week = [&] { return page->text()->toPlainText().section(':', 0, 0); };
    add_week(story_week(0));
    add_week(story_week(1));
    const QString saved = folder.filePath(QStringLiteral("two weeks.sta"));
    prompts.file_answers.push_back(saved);
    window().export_league();

    button("league_button")->click();
    EXPECT_EQ(shown_week(), "League week 1");
    add_week(story_week(2));
    EXPECT_TRUE(page->isVisibleTo(&window())) << "the page stays in front";
    EXPECT_TRUE(button("league_button")->isChecked());
    EXPECT_EQ(shown_week(), "League week 2");
    window().undo();
    EXPECT_EQ(shown_week(), "League week 1");
    window().redo();
    EXPECT_EQ(shown_week(), "League week 2");
    // The redone week 2 is not in the saved file, so the import first asks what to do with the
    // changes. Both answers are queued beforehand; discarding leads back to the two saved weeks,
    // headed week 1.
    prompts.yes_no_save_answers.push_back(user_prompts::save_answer::discard);
    prompts.file_answers.push_back(saved);
    window().import_league();
    EXPECT_EQ(shown_week(), "League week 1");
    EXPECT_TRUE(page->isVisibleTo(&window()));
    EXPECT_FALSE(table_tab()->isEnabled());

    // Behind the table the page is told afresh when it comes back.
    button("player_season_stats_button")->click();
    add_week(story_week(2));
    EXPECT_EQ(front_tab(), table_tab());
    button("league_button")->click();
    EXPECT_EQ(shown_week(), "League week 2");

    // Undone back to no league, it says how to start one.
    while (league() != nullptr)
        window().undo();
    // Losing the league changes the page's text but does not push the page out of the front.
    EXPECT_TRUE(page->isVisibleTo(&window()));
    EXPECT_TRUE(page->text()->toPlainText().startsWith("Add a team file (F4)"));
}

// Changes the league while the page covers the table, once by adding the first week and once by
// undoing it, and checks the table only after a table button has brought it back.
TEST_F(LeaguePage, TheTableBehindItShowsTheLeagueOfTheMomentWhenItComesBack) {
    button("league_button")->click();
    add_week(story_week(0));
    ASSERT_TRUE(find<league_page>("league_page")->isVisibleTo(&window())) << "it stays in front";
    button("player_season_stats_button")->click();
    EXPECT_EQ(front_tab(), table_tab());
    EXPECT_TRUE(list()->isVisibleTo(&window()));
    // One text per row shows that the column matches the list's row count; the check after it
    // rules out that both are 0.
    EXPECT_EQ(column_texts(1).size(), list()->model()->rowCount());
    EXPECT_GT(list()->model()->rowCount(), 0);

    // A league undone away behind it leaves the empty pitch.
    button("league_button")->click();
    window().undo();
    // The one added week was the whole league, so a single undo leaves none. The list is then
    // hidden even though the table tab is in front.
    ASSERT_EQ(league(), nullptr);
    button("player_season_stats_button")->click();
    EXPECT_EQ(front_tab(), table_tab());
    EXPECT_FALSE(list()->isVisibleTo(&window()));
}
