/*
 * Runs the window's add, import, export and start-file commands against scripted prompts. A test
 * queues its answers, calls the command, then compares the log of questions with the expected ones
 * in order. Answers must be queued beforehand, because the prompts are answered while the command
 * runs, and a file question with no answer queued counts as cancelled. The league pointer, window
 * title and table rows then show whether a command took effect or left everything as it was.
 */
#include "window_fixture.h"

#include "files/league_file.h"
#include "model/grelt_player.h"
#include "document/league_preload.h"
#include "support/file_checks.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

using LeagueCommands = window_fixture;

namespace {

// Asked when the open league has no unsaved changes, such as an empty league or one just exported.
const QString overwrite = "question: Already imported grelt stats.  Overwrite ?";
// The same question with Save added, for a league with unsaved changes.
const QString overwrite_or_save = "question with save: Already imported grelt stats.  Overwrite ?";

// A file that cannot be opened gives the same empty result as an empty file, so callers check for
// content or for an exact size.
QByteArray file_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(LeagueCommands, FunctionKeysActWhereverTheFocusIs) {
    add_week(two_team_week(true));
    Tfrm_stats_manager& w = window();
    w.activateWindow();
    // Qt reports a focus widget only while one of the application's windows is active, so the
    // focus checks below depend on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    const struct {
        const char* where;
        QWidget* focus;
    } places[] = {{"list", list()},
                  {"tab bar", table_tab()->tab_bar()},
                  {"toolbar button", button("add_button")}};
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString asked;
    } keys[] = {{Qt::Key_F2, Qt::NoModifier, overwrite_or_save},
                {Qt::Key_F3, Qt::NoModifier, "save: "},
                {Qt::Key_F4, Qt::NoModifier, "open files: "},
                // Looks in the folder of the week added: nothing new, nothing asked.
                {Qt::Key_F4, Qt::ShiftModifier, ""}};
    // No answers are queued in this loop, so each question is cancelled and the league stays the
    // same for all twelve pairs of place and key.
    for (const auto& place : places) {
        place.focus->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), place.focus) << place.where;
        for (const auto& k : keys) {
            prompts.asked.clear();
            w.statusBar()->clearMessage();
            // The key goes to the focused control and not to the window, so it must work as a
            // shortcut even where the control handles keys itself.
            QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
            if (k.asked.isEmpty()) {
                EXPECT_TRUE(prompts.asked.empty()) << place.where;
                EXPECT_EQ(w.statusBar()->currentMessage(), "Nothing new in " + folder.path())
                    << place.where;
            } else
                EXPECT_EQ(prompts.log(), QStringList{k.asked}) << place.where << " key " << k.key;
        }
    }
    // The other keys are the controls' own.
    prompts.asked.clear();
    QTest::keyClick(list(), Qt::Key_F5);
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(LeagueCommands, FirstWeekShowsThePlayerSeasonRushingTable) {
    Tfrm_stats_manager& w = window();
    button("team_best_stats_button")->click(); // no league yet: nothing is filled
    add_week(two_team_week(true));

    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].kind, "open files");
    EXPECT_EQ(prompts.asked[0].filter, "*.tms");
    EXPECT_EQ(prompts.asked[0].initial_name, "*.tms");
    // The first week counts as week 0, and "*.sta" stands in the title until the league has a file
    // of its own.
    EXPECT_EQ(w.windowTitle(), "Grelt Stats Manager - Season 1 Week 0 (*.sta)");
    EXPECT_FALSE(list()->isHidden());
    EXPECT_EQ(captions(), QStringList({"race", "name", "team name", "value", "attempts", "tiles",
                                       "average", "goals scored"}));
    EXPECT_EQ(model().rowCount(), 4);
    EXPECT_EQ(table_tab()->tab_index(), 0);
    // The button pressed before there was a league is still down although the player table is
    // shown. The two agree again once a tab is picked, which brings up the team table below.
    EXPECT_TRUE(button("team_best_stats_button")->isChecked());
    // One colour picture per player after the thirteen fixed ones.
    EXPECT_EQ(tables()->pictures().count(), 13 + 4);

    // Picking a tab shows the table of the button that is down.
    pick_tab(table_tab(), 1);
    EXPECT_EQ(captions(), QStringList({"team name", "coach", "thrown", "landed", "sacks against",
                                       "sacks for"}));
    EXPECT_EQ(model().rowCount(), 12);
}

TEST_F(LeagueCommands, ACancelledFirstAddLeavesAnEmptyLeague) {
    Tfrm_stats_manager& w = window();
    w.add_chosen_team_files(); // cancelled
    ASSERT_TRUE(league());
    EXPECT_TRUE(league()->players.empty());
    EXPECT_EQ(w.windowTitle(), "Grelt Stats Manager");

    // The empty league is a league: import asks first, export writes it.
    w.import_league();
    EXPECT_EQ(prompts.log().last(), overwrite);
    const QString path = folder.filePath("empty.sta");
    prompts.file_answers.push_back(path);
    w.export_league();
    EXPECT_EQ(prompts.asked.back().kind, "save");
    EXPECT_EQ(prompts.asked.back().filter, "*.sta");
    EXPECT_EQ(file_bytes(path).size(), 24);
}

TEST_F(LeagueCommands, AFailedAddChangesNothing) {
    add_week(two_team_week(true));
    Tfrm_stats_manager& w = window();
    const QString title = w.windowTitle();
    const int week = league()->league_week;
    QFile broken(folder.filePath("short.tms"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a team file");
    broken.close();

    prompts.file_answers.push_back(broken.fileName());
    w.add_chosen_team_files();
    // The log still holds the question from the first add, so only its last entry is compared.
    EXPECT_EQ(prompts.log().last(), "message: Failed to add stats file");
    EXPECT_EQ(league()->league_week, week);
    EXPECT_EQ(w.windowTitle(), title);
}

TEST_F(LeagueCommands, ImportReplacesTheLeagueAndNamesTheFileInTheTitle) {
    add_two_weeks();
    Tfrm_stats_manager& w = window();
    const QString saved = folder.filePath("two weeks.sta");
    prompts.file_answers.push_back(saved);
    w.export_league();
    ASSERT_FALSE(file_bytes(saved).isEmpty());

    add_week(two_team_week(false)); // a third week, to be replaced by the import
    prompts.asked.clear();
    // Discard is the Yes answer: the import goes ahead and the unsaved third week is lost.
    prompts.yes_no_save_answers.push_back(user_prompts::save_answer::discard);
    prompts.file_answers.push_back(saved);
    w.import_league();

    ASSERT_EQ(prompts.log(), QStringList({overwrite_or_save, "open: Import Grelt Statistics"}));
    EXPECT_EQ(prompts.asked[1].filter, "*.sta");
    EXPECT_EQ(prompts.asked[1].initial_name, "*.sta");
    // Weeks count from 0, so 1 means that the two exported weeks are back and the third is gone.
    EXPECT_EQ(league()->league_week, 1);
    EXPECT_EQ(w.windowTitle(), "Grelt Stats Manager - Season 1 Week 1 (" + saved + ")");
    EXPECT_EQ(model().rowCount(), 4);
    EXPECT_EQ(table_tab()->tab_index(), 0);

    // The next add keeps naming the league file.
    add_week(two_team_week(false));
    EXPECT_EQ(w.windowTitle(), "Grelt Stats Manager - Season 1 Week 2 (" + saved + ")");
}

TEST_F(LeagueCommands, ImportOverALeagueAsksOnceAndOffersSaveOnlyForUnsavedChanges) {
    add_two_weeks();
    const QString other = folder.filePath("other.sta");
    ASSERT_TRUE(export_league(*league(), other.toStdString()));
    using answer = user_prompts::save_answer;
    const QString open = "open: Import Grelt Statistics";
    const struct {
        const char* what;
        bool saved;   // the league was saved to its own file after its first week
        bool changed; // and has a second week that is not saved
        answer reply; // Yes (discard), No (cancel) or Save
        QStringList file_answers;
        QStringList asked;
        bool imported;
        int week_in_own_file; // -1: no file
    } cases[] = {
        {"saved, Yes", true, false, answer::discard, {other}, {overwrite, open}, true, 0},
        {"changed, No", true, true, answer::cancel, {other}, {overwrite_or_save}, false, 0},
        {"changed, Yes", true, true, answer::discard, {other}, {overwrite_or_save, open}, true, 0},
        {"changed, Save", true, true, answer::save, {other}, {overwrite_or_save, open}, true, 1},
        {"never saved, Save cancelled", false, true, answer::save, {""},
         {overwrite_or_save, "save: "}, false, -1},
        {"never saved, Save", false, true, answer::save, {"own"},
         {overwrite_or_save, "save: ", open}, true, 1},
    };
    // Each case builds its own league, answers the import question and then checks three things:
    // the questions asked, whether the other league was opened, and what the league's own file
    // holds. In "changed, Save" the own file has week 0, the save brings it to week 1 without
    // asking for a name, and only then does the import ask for its file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // New forms give each case a window with no league and no remembered file. The old window
        // is gone after this, so the loop calls window() each time and keeps no reference to it.
        forms = std::make_unique<application_forms>(prompts);
        prompts.file_answers.clear(); // what the last case did not ask for
        // The case's name is part of the file name, so no case finds a file left by another, and
        // the never-saved cases start with none.
        const QString own = folder.filePath(QString("own %1.sta").arg(c.what));
        add_week(two_team_week(true));
        if (c.saved) {
            prompts.file_answers = {own};
            window().export_league();
        }
        if (c.changed)
            add_week(two_team_week(false));

        prompts.asked.clear();
        // Both queues are assigned and not appended to, because a case uses the plain question or
        // the one with Save, and an unused answer must not reach the next case.
        prompts.yes_no_answers = {c.reply == answer::discard};
        prompts.yes_no_save_answers = {c.reply};
        prompts.file_answers.clear();
        for (const QString& file : c.file_answers)
            prompts.file_answers.push_back(file == "own" ? own : file);
        // A league that was never saved needs two names when Save goes through: first "own" for
        // the save, then the other file for the import. An empty name cancels the save, so the
        // import stops and no second name is queued.
        if (!c.saved && !c.file_answers.contains(""))
            prompts.file_answers.push_back(other);
        window().import_league();

        EXPECT_EQ(prompts.log(), c.asked);
        EXPECT_EQ(window().windowTitle().endsWith("(" + other + ")"), c.imported);
        grelt_statistics_ptr kept = new grelt_statistics;
        // Reading the file back shows what was really saved. A file that does not exist fails to
        // import and gives -1.
        const file_result read = import_league(*kept, own.toStdString());
        EXPECT_EQ(read ? kept->league_week : -1, c.week_in_own_file);
    }
}

TEST_F(LeagueCommands, ADeclinedCancelledOrFailedImportKeepsTheOpenLeague) {
    add_two_weeks();
    Tfrm_stats_manager& w = window();
    // The address is kept so that the loop can check that the very same league object stays open,
    // not just one with equal contents.
    const grelt_statistics* open = league();
    const QString title = w.windowTitle();
    const int rows = model().rowCount();
    QFile damaged(folder.filePath("damaged.sta"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // These 8 bytes are fewer than the 24 that even an empty league takes, so the import has to
    // fail.
    damaged.write(QByteArray::fromHex("AFF9CDABFFFFFFFF"));
    damaged.close();

    const struct {
        const char* what;
        bool answer;
        QString file;
        QStringList asked;
    } cases[] = {
        {"No", false, "", {overwrite_or_save}},
        {"cancel", true, "", {overwrite_or_save, "open: Import Grelt Statistics"}},
        {"damaged file",
         true,
         damaged.fileName(),
         {overwrite_or_save, "open: Import Grelt Statistics",
          "message: Failed to import stats file"}},
        {"missing file",
         true,
         folder.filePath("missing.sta"),
         {overwrite_or_save, "open: Import Grelt Statistics",
          "message: Failed to import stats file"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.asked.clear();
        // The "No" case stops before the file question and leaves its file answer unused, so the
        // queue is emptied before the next case.
        prompts.file_answers.clear();
        prompts.yes_no_save_answers.assign(
            1, c.answer ? user_prompts::save_answer::discard : user_prompts::save_answer::cancel);
        prompts.file_answers.push_back(c.file);
        w.import_league();
        EXPECT_EQ(prompts.log(), c.asked);
        EXPECT_EQ(league(), open);
        EXPECT_EQ(league()->players.size(), 4u);
        EXPECT_EQ(w.windowTitle(), title);
        EXPECT_EQ(model().rowCount(), rows);
    }
    // A failed import leaves the title's file name alone too.
    add_week(two_team_week(false));
    EXPECT_TRUE(w.windowTitle().endsWith("(*.sta)"));
}

TEST_F(LeagueCommands, AFailedFirstImportLeavesNoLeague) {
    prompts.file_answers.push_back(folder.filePath("missing.sta"));
    window().import_league();
    // With no league open there is nothing to overwrite, so the file question comes first.
    EXPECT_EQ(prompts.log(), QStringList({"open: Import Grelt Statistics",
                                          "message: Failed to import stats file"}));
    // Unlike a cancelled first add, which leaves an empty league, a failed first import leaves
    // none at all and the list stays hidden.
    EXPECT_FALSE(league());
    EXPECT_TRUE(list()->isHidden());
}

TEST_F(LeagueCommands, ExportNeedsALeagueAndReportsAFailedWrite) {
    Tfrm_stats_manager& w = window();
    w.export_league();
    // The missing league is reported before any file name is asked for.
    EXPECT_EQ(prompts.log(), QStringList{"message: Invalid Stats Handle"});

    add_two_weeks();
    const grelt_statistics* open = league();
    const QString title = w.windowTitle();
    const QStringList names = column_texts(column_of("name"));
    ASSERT_EQ(names.size(), 4);
    // A folder that already has the chosen name makes the write fail at the target itself, while
    // the other failing path has no folder to write into.
    ASSERT_TRUE(QDir(folder.path()).mkdir("taken.sta"));
    for (const QString& failing :
         {folder.filePath("no such folder/league.sta"), folder.filePath("taken.sta")}) {
        SCOPED_TRACE(failing.toStdString());
        prompts.asked.clear();
        prompts.file_answers.push_back(failing);
        w.export_league();
        EXPECT_EQ(prompts.log(), QStringList({"save: ", "message: Failed to export stats file"}));
        EXPECT_EQ(league(), open);
        EXPECT_EQ(w.windowTitle(), title);
        EXPECT_EQ(column_texts(column_of("name")), names);
    }
    // A failed export must also clean up after itself: no temporary file may stay beside the
    // target.
    EXPECT_TRUE(QDir(folder.path()).entryList({"*.tmp-*"}).isEmpty());

    // The league is still whole: a later export writes all of it.
    prompts.asked.clear();
    const QString saved = folder.filePath("league.sta");
    prompts.file_answers.push_back(saved);
    w.export_league();
    EXPECT_EQ(prompts.log(), QStringList{"save: "});
    grelt_statistics_ptr back = new grelt_statistics;
    // The file is read into a separate league, so the checks below see what was written and not
    // what the window still holds.
    ASSERT_TRUE(succeeded(import_league(*back, saved.toStdString())));
    EXPECT_EQ(back->league_week, 1);
    EXPECT_EQ(back->players.size(), 4u);

    prompts.asked.clear();
    w.export_league(); // cancelled
    EXPECT_EQ(prompts.log(), QStringList{"save: "});
}

// The league named at start may be read ahead while Qt starts: the window
// takes that read for the very file it opens, failure included, and reads
// any other file itself.
TEST_F(LeagueCommands, ALeagueReadAheadServesOnlyItsOwnFile) {
    ASSERT_TRUE(window().open_start_files({write_week(two_team_week(true), "a.tms")}));
    const QString saved = folder.filePath("league.sta");
    prompts.file_answers.push_back(saved);
    window().export_league();
    const QString damaged = folder.filePath("damaged.sta");
    QFile::copy(saved, damaged);
    // The copy is made while the saved league still exists, then cut to 30 bytes, which leaves a
    // file that the import rejects.
    QFile::resize(damaged, 30);

    league_preload ahead(saved.toStdString());
    application_forms second(prompts);
    // The read ahead has to be handed over before the start files are opened, since that call is
    // where the window looks for it.
    second.frm_stats_manager.use_preload(ahead);
    ahead.wait(); // read whole before the file goes
    QFile::remove(saved); // only the read ahead can show it now
    ASSERT_TRUE(second.frm_stats_manager.open_start_files({saved}));
    EXPECT_EQ(second.frm_stats_manager.current_league()->players.size(), 4u);
    EXPECT_FALSE(ahead.take(saved.toStdString())); // taken once

    league_preload other(damaged.toStdString());
    application_forms third(prompts);
    third.frm_stats_manager.use_preload(other);
    EXPECT_FALSE(third.frm_stats_manager.open_start_files({saved})); // read itself: gone
    // The window was asked for a different file, so this read ahead was not used up and can still
    // be taken, even though its file is damaged.
    EXPECT_TRUE(other.take(damaged.toStdString()));

    league_preload failing(damaged.toStdString());
    application_forms fourth(prompts);
    fourth.frm_stats_manager.use_preload(failing);
    // The window before this one logged a failure of its own, so the log is emptied to show that
    // this failure is reported exactly once.
    prompts.asked.clear();
    EXPECT_FALSE(fourth.frm_stats_manager.open_start_files({damaged}));
    EXPECT_EQ(prompts.log(), QStringList{"message: Failed to import stats file"});
    EXPECT_FALSE(fourth.frm_stats_manager.current_league());
}

TEST_F(LeagueCommands, StartFilesOpenALeagueOrAddWeeksInOrder) {
    const QString week0 = write_week(two_team_week(true), "a.tms");
    const QString week1 = write_week(two_team_week(false), "b.tms");
    Tfrm_stats_manager& w = window();
    ASSERT_TRUE(w.open_start_files({week0, week1}));
    EXPECT_EQ(league()->league_week, 1);
    // Start files are named up front, so opening them asks nothing, not even for a second week
    // added to the first.
    EXPECT_TRUE(prompts.asked.empty());

    // The ending in capitals must still be recognised as a league file and not be read as a week.
    const QString saved = folder.filePath("league.STA");
    prompts.file_answers.push_back(saved);
    w.export_league();

    application_forms second(prompts);
    ASSERT_TRUE(second.frm_stats_manager.open_start_files({saved}));
    EXPECT_EQ(second.frm_stats_manager.current_league()->players.size(), 4u);
    EXPECT_EQ(second.frm_stats_manager.windowTitle(),
              "Grelt Stats Manager - Season 1 Week 1 (" + saved + ")");

    application_forms third(prompts);
    // One missing file fails the whole list, even though the week after it is good.
    EXPECT_FALSE(third.frm_stats_manager.open_start_files({folder.filePath("none.tms"), week0}));
    EXPECT_EQ(prompts.log().last(), "message: Failed to add stats file");
    // The files are read before any league is started: nothing is left open.
    EXPECT_FALSE(third.frm_stats_manager.current_league());
}
