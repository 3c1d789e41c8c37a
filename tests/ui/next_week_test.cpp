// The window's weekly round: a team file that is not the league's next week
// is added only when the user says so, Shift+F4 takes the new weeks of the
// game's folder, and the status bar tells what was saved and what was not.
#include "window_fixture.h"

#include "model/grelt_player.h"

#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTest>

using NextWeek = window_fixture;

namespace {

const QString not_next = "question: This team file is not the league's next week:";

} // namespace

TEST_F(NextWeek, AFileThatIsNotTheNextWeekIsAddedOnlyAfterAddAnyway) {
    const team_file_builder older = two_team_week(false);
    const team_file_builder last = two_team_week(false);
    add_week(last);
    const struct {
        QString file;
        QString why;
    } cases[] = {{write_week(last, "again.tms"), "is it the same week again?"},
                 {write_week(older, "older.tms"), "older.tms is older than the league's last week"}};
    for (const auto& c : cases) {
        // Cancel, the answer when none is given: nothing added.
        prompts.asked.clear();
        EXPECT_FALSE(window().add_team_files({c.file}));
        ASSERT_EQ(prompts.log(), QStringList{not_next});
        EXPECT_TRUE(prompts.asked[0].text.contains(c.why)) << prompts.asked[0].text.toStdString();
        EXPECT_FALSE(prompts.asked[0].text.endsWith(QStringLiteral("?."))); // one mark at the end
        EXPECT_EQ(league()->league_week, 0);
    }

    // Add anyway: the merge runs as before, one step to undo.
    prompts.asked.clear();
    prompts.yes_no_answers.push_back(true);
    EXPECT_TRUE(window().add_team_files({cases[0].file}));
    EXPECT_EQ(prompts.log(), QStringList{not_next});
    EXPECT_EQ(league()->league_week, 1);
    window().undo();
    EXPECT_EQ(league()->league_week, 0);

    // The next week is added without a question.
    prompts.asked.clear();
    add_week(two_team_week(false));
    EXPECT_EQ(prompts.log(), QStringList{"open files: "});
    EXPECT_EQ(league()->league_week, 1);
}

TEST_F(NextWeek, ShiftF4AddsOnlyTheNewWeeksOfTheFolderInOneStep) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("game"));
    const QString game = folder.filePath("game");
    // Named against their order, which the career games give.
    write_week(two_team_week(true), "game/b.tms");
    write_week(two_team_week(false), "game/a.tms");
    Tfrm_stats_manager& w = window();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const auto ann_value = [&] {
        for (const grelt_player_ptr& player : league()->players)
            if (player->name == "Ann")
                return static_cast<int>(player->value);
        return -1;
    };

    // The first time, the folder is asked for.
    prompts.file_answers.push_back(game);
    QTest::keyClick(&w, Qt::Key_F4, Qt::ShiftModifier);
    ASSERT_EQ(prompts.log().size(), 1);
    EXPECT_EQ(prompts.asked[0].kind, "open");
    ASSERT_TRUE(league());
    EXPECT_EQ(league()->league_week, 1);
    EXPECT_EQ(ann_value(), 60) << "a.tms is the later week";

    // Then it is not; only the weeks the league lacks are added, as one step.
    write_week(two_team_week(false), "game/c.tms");
    write_week(two_team_week(false), "game/d.tms");
    prompts.asked.clear();
    QTest::keyClick(&w, Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(league()->league_week, 3);
    EXPECT_EQ(w.statusBar()->currentMessage(), "2 weeks added from " + game);
    w.undo();
    EXPECT_EQ(league()->league_week, 1);
    EXPECT_EQ(w.statusBar()->currentMessage(), "") << "the weeks told of are gone";
    w.redo();
    EXPECT_EQ(league()->league_week, 3);

    QTest::keyClick(&w, Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(league()->league_week, 3);
    EXPECT_EQ(w.statusBar()->currentMessage(), "Nothing new in " + game);
    // A week added by F4 is something new: the word before it goes.
    add_week(two_team_week(false));
    EXPECT_EQ(league()->league_week, 4);
    EXPECT_EQ(w.statusBar()->currentMessage(), "");
}

TEST_F(NextWeek, ShiftF4ThatAddsNothingLeavesNoLeagueBehind) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("empty"));
    ASSERT_TRUE(QDir(folder.path()).mkdir("damaged"));
    const QString damaged = write_week(two_team_week(false), "damaged/x.tms");
    const struct {
        const char* name;
        QString folder_answer;
    } cases[] = {
        {"the folder question cancelled", QString()},
        {"nothing new in the folder", folder.filePath("empty")},
        {"a file that cannot be read", folder.filePath("damaged")},
    };
    QFile(damaged).resize(100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forms = std::make_unique<application_forms>(prompts);
        prompts.file_answers.push_back(c.folder_answer);
        window().add_new_weeks();
        EXPECT_EQ(league(), nullptr);
        EXPECT_EQ(window().windowTitle(), "Grelt Stats Manager");
        EXPECT_FALSE(window().league_changed());
        // So the import that follows has nothing to ask about.
        prompts.asked.clear();
        window().import_league();
        ASSERT_FALSE(prompts.asked.empty());
        EXPECT_EQ(prompts.asked.front().kind, "open");
    }
}

TEST_F(NextWeek, ShiftF4NamesAFileItSkipsAndAWeekThatMayBeMissing) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("game"));
    const QString game = folder.filePath("game");
    // A week after which every team has played so many games.
    const auto played = [](std::int16_t games) {
        team_file_builder week;
        for (std::size_t team = 0; team < teams_per_file; ++team)
            week.header(team).career_stats.wins = games;
        week.add_player(0, "Ann", 60);
        return week;
    };
    write_week(played(1), "game/a.tms");
    QFile broken(game + "/broken.tms");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray(1000, 'x'));
    broken.close();
    write_week(played(3), "game/c.tms");

    prompts.file_answers.push_back(game);
    window().add_new_weeks();
    ASSERT_TRUE(league());
    EXPECT_EQ(league()->league_week, 1);
    EXPECT_EQ(window().statusBar()->currentMessage(),
              "2 weeks added from " + game +
                  "; skipped broken.tms: not a whole team file; a week may be missing before "
                  "c.tms");
}

TEST_F(NextWeek, TheStatusBarSaysWhereTheLeagueWasSavedAndWhenChangesAreNot) {
    Tfrm_stats_manager& w = window();
    const auto unsaved = [&] { return find<QLabel>("unsaved_panel")->text(); };
    EXPECT_EQ(unsaved(), "");
    add_week(two_team_week(true));
    EXPECT_EQ(unsaved(), "Unsaved changes");

    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const QString path = folder.filePath("league.sta");
    prompts.file_answers.push_back(path);
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(w.statusBar()->currentMessage(), "Saved to " + path);
    EXPECT_EQ(unsaved(), "");

    add_week(two_team_week(false));
    EXPECT_EQ(unsaved(), "Unsaved changes");
    w.undo(); // back to the league as saved
    EXPECT_EQ(unsaved(), "");
}

TEST_F(NextWeek, ARefusedOrCancelledAddLeavesTheFoldersWhereTheyWere) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("game"));
    ASSERT_TRUE(QDir(folder.path()).mkdir("elsewhere"));
    const QString game = folder.filePath("game");
    const team_file_builder last = two_team_week(false);
    prompts.file_answers.push_back(write_week(last, "game/week_1.tms"));
    window().add_chosen_team_files();
    ASSERT_EQ(league()->league_week, 0);

    // The same week from another folder, cancelled at "Add anyway"; then a
    // file there that cannot be read.
    const QString broken = write_week(last, "elsewhere/broken.tms");
    QFile(broken).resize(100);
    for (const QString& file : {write_week(last, "elsewhere/again.tms"), broken}) {
        prompts.asked.clear();
        prompts.file_answers.push_back(file);
        window().add_chosen_team_files();
        EXPECT_EQ(league()->league_week, 0);
    }

    // The dialog starts where the last week came from, and the game's next
    // week, written there, is what Shift+F4 finds.
    prompts.asked.clear();
    window().add_chosen_team_files();
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].folder, game);
    write_week(two_team_week(false), "game/week_2.tms");
    window().add_new_weeks();
    EXPECT_EQ(league()->league_week, 1);
    EXPECT_EQ(window().statusBar()->currentMessage(), "1 week added from " + game);
}
