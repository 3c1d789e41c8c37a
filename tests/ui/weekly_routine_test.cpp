// The window in weekly use: several weeks in one add, saving with Ctrl+S,
// nothing lost on close, undo and redo, and the keys.

#include "window_fixture.h"

#include "files/league_file.h"
#include "model/grelt_player.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

using WeeklyRoutine = window_fixture;

namespace {

// Has the form of a prompts.log() entry, the kind of prompt and then its wording, and must match
// to the letter, double spaces included.
const QString save_first = "save question: The league has changes that are not saved.  Save them?";

// A week in which Ann is worth 100 + its number, so the last week merged
// shows in her value; its teams have played as many more career games, so
// week N is the next week after week N - 1 whatever order they are made in.
team_file_builder numbered_week(int number) {
    team_file_builder week = two_team_week(false);
    // For week 10 the first team has 11 wins, and the second has 11 losses and 11 ties. The + 1
    // gives week 0 a count above zero too.
    week.header(0).career_stats.wins = static_cast<std::int16_t>(number + 1);
    week.header(1).career_stats.losses = static_cast<std::int16_t>(number + 1);
    week.header(1).career_stats.ties = static_cast<std::int16_t>(number + 1);
    week.add_player(2, "Ann", static_cast<std::int16_t>(100 + number), 0);
    return week;
}

// Name and team must both match, and the first match counts. A missing player gives -1, which no
// numbered week uses as a value, so the comparison fails cleanly.
int value_of(const grelt_statistics& league, const std::string& name, const std::string& team) {
    for (const grelt_player_ptr& player : league.players)
        if (player->name == name && player->team_name == team)
            return player->value;
    return -1;
}

// Drags the files over the window and drops them as a file manager does;
// false when the window refuses them. The drop's work runs after the drop.
bool drop_files(QWidget& window, const QStringList& paths) {
    // The events keep only a pointer to this object, so it has to outlive both of them.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    const QPoint middle = window.rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once and leaves ownership here, so the event can live on the stack and
    // its answer can be read on the next line.
    QApplication::sendEvent(&window, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    // Runs the work the window put off during the drop. Without it the caller would look at the
    // league before the files were handled. The result tells only that the drop was accepted: a
    // drop answered with a refusal message gives true as well.
    QApplication::processEvents();
    return drop.isAccepted();
}

} // namespace

TEST_F(WeeklyRoutine, SeveralWeeksAreAddedInNaturalOrderWithOneRefresh) {
    QStringList files;
    // The files are chosen as 10, 2, 1. Plain text order would be week_1, week_10, week_2 and
    // leave Ann at 102; natural order is 1, 2, 10 and leaves her at 110.
    for (int number : {10, 2, 1})
        files << write_week(numbered_week(number), QStringLiteral("week_%1.tms").arg(number));
    prompts.files_answers.push_back(files);
    window().add_chosen_team_files();

    ASSERT_EQ(prompts.log(), QStringList{"open files: "});
    EXPECT_EQ(prompts.asked[0].initial_name, "*.tms");
    ASSERT_TRUE(league());
    // The first file of a new league makes week 0, so three files end at week 2, whatever the
    // numbers in their names.
    EXPECT_EQ(league()->league_week, 2);
    // week_10 came last.
    EXPECT_EQ(value_of(*league(), "Ann", "Team 3"), 110);
    EXPECT_EQ(window().windowTitle(), "Grelt Stats Manager - Season 1 Week 2 (*.sta)");
    EXPECT_TRUE(window().league_changed());
}

TEST_F(WeeklyRoutine, ABatchWithABadFileAddsNothingAndNamesTheFileAndWhy) {
    add_week(numbered_week(0));
    const int week = league()->league_week;
    QFile broken(folder.filePath("week_2.tms"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray(7000, '\0'));
    broken.close();
    // The bad file stands between two good ones. Had the batch been merged file by file, week_1
    // would already be in and Ann would be worth 101 instead of 100.
    prompts.files_answers.push_back({write_week(numbered_week(1), "week_1.tms"), broken.fileName(),
                                     write_week(numbered_week(3), "week_3.tms")});
    prompts.asked.clear();
    window().add_chosen_team_files();

    ASSERT_EQ(prompts.log(), QStringList({"open files: ", "message: Failed to add stats file"}));
    const QStringList lines = prompts.asked.back().text.split('\n');
    // The file and its reason are expected on the third line of the text, so there must be that
    // many before lines[2] is read.
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[2].startsWith("week_2.tms: ")) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].contains("7,000")) << lines[2].toStdString();
    EXPECT_EQ(league()->league_week, week);
    EXPECT_EQ(value_of(*league(), "Ann", "Team 3"), 100);
}

TEST_F(WeeklyRoutine, ManyFilesShowAProgressDialogThatCancelsTheWholeBatch) {
    add_week(numbered_week(0));
    QStringList files;
    for (int number = 1; number <= 6; ++number)
        files << write_week(numbered_week(number), QStringLiteral("week_%1.tms").arg(number));
    prompts.files_answers.push_back(files);
    bool seen = false;
    // add_chosen_team_files returns only when the batch is over, so the cancel has to be queued
    // beforehand. The zero timer fires once that call lets events run, by which time the dialog
    // should exist and be visible.
    QTimer::singleShot(0, &window(), [&] {
        auto* progress = window().findChild<QProgressDialog*>("add_progress");
        seen = progress != nullptr && progress->isVisible();
        if (progress)
            progress->cancel();
    });
    window().add_chosen_team_files();
    EXPECT_TRUE(seen);
    // Still week 0 with Ann at 100: whatever was read before the cancel has not reached the
    // league.
    EXPECT_EQ(league()->league_week, 0);
    EXPECT_EQ(value_of(*league(), "Ann", "Team 3"), 100);

    // Not cancelled: all six.
    prompts.files_answers.push_back(files);
    // The same six files go on top of week 0 and give week 6, so the cancelled run has left
    // nothing behind that would get in their way.
    window().add_chosen_team_files();
    EXPECT_EQ(league()->league_week, 6);
}

TEST_F(WeeklyRoutine, CtrlSSavesWhereTheLeagueCameFromWithoutAsking) {
    add_week(numbered_week(0));
    Tfrm_stats_manager& w = window();
    // Shortcuts are matched only in the active window, so the key click must wait until the window
    // system has made it active. The other tests that send keys to the window do the same.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    // No league file yet: as export, with its dialog.
    const QString path = folder.filePath("league.sta");
    prompts.asked.clear();
    prompts.file_answers.push_back(path);
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(prompts.log(), QStringList{"save: "});
    EXPECT_FALSE(w.league_changed());

    // Number 5 in the file, but only the second week of this league: it is stored as week 1, with
    // Ann at 105.
    add_week(numbered_week(5));
    EXPECT_TRUE(w.league_changed());
    prompts.asked.clear();
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_FALSE(w.league_changed());
    // Read back into a separate league, so that the checks below see what the file holds and not
    // what the window has in memory.
    grelt_statistics_ptr back = new grelt_statistics;
    ASSERT_TRUE(import_league(*back, path.toStdString()));
    EXPECT_EQ(back->league_week, 1);
    EXPECT_EQ(value_of(*back, "Ann", "Team 3"), 105);
}

TEST_F(WeeklyRoutine, ClosingOrQuittingAChangedLeagueAsksToSaveDiscardOrCancel) {
    add_week(numbered_week(0));
    Tfrm_stats_manager& w = window();
    prompts.asked.clear();
    EXPECT_FALSE(w.close()); // unscripted: Cancel
    EXPECT_EQ(prompts.log(), QStringList{save_first});
    EXPECT_TRUE(w.isVisible());

    // Save: a league never saved asks where; cancelling that keeps the window.
    prompts.save_answers.push_back(user_prompts::save_answer::save);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());

    const QString path = folder.filePath("kept.sta");
    // Two answers are needed here, one for the question and one for the file dialog, because this
    // league has no file yet.
    prompts.save_answers.push_back(user_prompts::save_answer::save);
    prompts.file_answers.push_back(path);
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(QFile::exists(path));

    // Ctrl+Q closes too, and a saved league closes without a question.
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    prompts.asked.clear();
    QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_FALSE(w.isVisible());

    // Closing only hid the window, so the same one can be shown again. The new week makes the
    // league unsaved once more.
    w.show();
    add_week(numbered_week(1));
    prompts.asked.clear();
    prompts.save_answers.push_back(user_prompts::save_answer::discard);
    EXPECT_TRUE(w.close());
    // After discard only the question is logged: no file dialog follows and the window closes.
    EXPECT_EQ(prompts.log(), QStringList{save_first});
}

TEST_F(WeeklyRoutine, UndoAndRedoStepThroughBatchesAndImports) {
    add_week(numbered_week(0));
    add_week(numbered_week(1));
    Tfrm_stats_manager& w = window();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Asks the window for its league at each call instead of holding on to one that an undo may
    // replace.
    const auto week = [&] { return league()->league_week; };
    ASSERT_EQ(week(), 1);

    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(week(), 0);
    EXPECT_EQ(value_of(*league(), "Ann", "Team 3"), 100);
    EXPECT_EQ(w.windowTitle(), "Grelt Stats Manager - Season 1 Week 0 (*.sta)");
    // Ctrl+Shift+Z and Ctrl+Y both redo. The step is undone a second time in between, so that
    // Ctrl+Y has something to bring back.
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(week(), 1);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(week(), 1);
    EXPECT_EQ(model().rowCount(), 4);

    // An import is undone to the league before it.
    const QString saved = folder.filePath("one.sta");
    // The file is written at week 1 and a week 2 is added after it. The import then goes from 2
    // back to 1, and its undo from 1 to 2, so the week number tells which league is open.
    ASSERT_TRUE(export_league(*league(), saved.toStdString()));
    add_week(numbered_week(2));
    // Answers the import's overwrite question, which has its own queue apart from save_answers.
    // Without an answer the import would not go ahead.
    prompts.yes_no_save_answers.push_back(user_prompts::save_answer::discard);
    prompts.file_answers.push_back(saved);
    w.import_league();
    EXPECT_EQ(week(), 1);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(week(), 2);
}

TEST_F(WeeklyRoutine, UndoBackToTheSavedLeagueOrToTheStartLeavesNothingUnsaved) {
    add_week(numbered_week(0));
    const QString path = folder.filePath("saved.sta");
    prompts.file_answers.push_back(path);
    window().export_league();
    add_week(numbered_week(1));
    ASSERT_TRUE(window().league_changed());
    // The changed state depends on whether the league is the saved one, not on how many steps were
    // taken: add and undo together leave nothing to save.
    window().undo();
    EXPECT_FALSE(window().league_changed());

    // Before the first week: no league, the window as at start.
    window().undo();
    EXPECT_FALSE(league());
    EXPECT_FALSE(window().league_changed());
    EXPECT_EQ(window().windowTitle(), "Grelt Stats Manager");
    EXPECT_TRUE(list()->isHidden());
    EXPECT_EQ(tables()->pictures().count(), 13);
    prompts.asked.clear();
    // With no league open there is nothing to lose, so closing must not ask.
    EXPECT_TRUE(window().close());
    EXPECT_TRUE(prompts.asked.empty());

    // The undone week can still be redone after the window was closed. It is the league that was
    // exported, so it counts as saved.
    window().redo();
    EXPECT_EQ(league()->league_week, 0);
    EXPECT_FALSE(window().league_changed());
    EXPECT_EQ(window().windowTitle(), "Grelt Stats Manager - Season 1 Week 0 (*.sta)");
}

TEST_F(WeeklyRoutine, APlayerDeletedFromTheProfileComesBackWithUndoAndGoesAgainWithRedo) {
    add_two_weeks();
    Tfrm_stats_manager& w = window();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Saved first, so the deletion is the one unsaved change.
    const auto unsaved = [&] { return find<QLabel>("unsaved_panel")->text(); };
    prompts.file_answers.push_back(folder.filePath("league.sta"));
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(unsaved(), "");
    const auto names = [&] { return column_texts(column_of("name")); };
    const auto in_league = [&] {
        // Counts the matches instead of looking for one, so that an undo that put the player back
        // twice would fail as well.
        return std::count_if(league()->players.begin(), league()->players.end(),
                             [](const grelt_player_ptr& p) { return p->name == "Gone"; });
    };
    // indexOf gives -1 for a missing name, and the check below stops the test before that is used
    // as a row.
    const int row = static_cast<int>(names().indexOf("Gone"));
    ASSERT_GE(row, 0);
    list()->setFocus();
    list()->selectRow(row);
    QTest::keyClick(list(), Qt::Key_Return);
    Tplayer_profile& profile = forms->player_profile;
    ASSERT_TRUE(profile.isVisible());
    ASSERT_TRUE(profile.player->dead);
    // click() runs the button's handler before it returns, so the answer to its question must be
    // queued first.
    prompts.yes_no_answers.push_back(true);
    profile.Button1->click();
    ASSERT_EQ(in_league(), 0);
    EXPECT_FALSE(names().contains("Gone"));
    EXPECT_TRUE(w.league_changed());
    EXPECT_EQ(unsaved(), "Unsaved changes");

    // The profile was opened as a window of its own and may hold the activation, so the main
    // window must be active again before it gets Ctrl+Z.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Noted after the deletion and before the undo, to show that the undo goes back by the
    // deletion alone.
    const int week = league()->league_week;
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(in_league(), 1);
    EXPECT_TRUE(names().contains("Gone"));
    EXPECT_EQ(league()->players.size(), 4u);
    // Only the deletion is undone, not the week before it.
    EXPECT_EQ(league()->league_week, week);
    // The league was saved just before the deletion, so undoing that one step leads back to the
    // saved state and empties the panel.
    EXPECT_EQ(unsaved(), "");

    QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(in_league(), 0);
    EXPECT_FALSE(names().contains("Gone"));
    EXPECT_EQ(league()->players.size(), 3u);
}

TEST_F(WeeklyRoutine, CtrlDigitsShowTheTablesAndEnterOpensTheProfile) {
    add_two_weeks();
    Tfrm_stats_manager& w = window();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The order is what is being tested: the button at index i must answer to Ctrl and the digit i
    // + 1.
    const char* tables[] = {"player_season_stats_button", "player_best_stats_button",
                            "player_career_stats_button", "team_season_stats_button",
                            "team_best_stats_button",     "team_career_stats_button"};
    for (int i = 0; i < 6; ++i) {
        // Qt's digit keys have consecutive values, so Key_1 + i runs from Key_1 to Key_6. For i =
        // 2 that is Ctrl+3, and the tool tip must end in "(Ctrl+3)".
        QTest::keyClick(&w, static_cast<Qt::Key>(Qt::Key_1 + i), Qt::ControlModifier);
        EXPECT_TRUE(button(tables[i])->isChecked()) << tables[i];
        EXPECT_TRUE(button(tables[i])->toolTip().endsWith(QStringLiteral("(Ctrl+%1)").arg(i + 1)));
    }
    // The loop ends on the team career table, so the first caption is a team's. Ctrl+1 then goes
    // back to a player table, where Enter can open a profile.
    EXPECT_EQ(captions()[0], "team name");

    QTest::keyClick(&w, Qt::Key_1, Qt::ControlModifier);
    list()->setFocus();
    list()->selectRow(3);
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_TRUE(forms->player_profile.isVisible());
    // Compares with the name shown in row 3 of the list, so the profile must follow the order on
    // the screen.
    EXPECT_EQ(QString::fromStdString(forms->player_profile.player->name), column_texts(1)[3]);
}

TEST_F(WeeklyRoutine, EmptyGraphsSayWhatToDoUntilThereIsSomethingToDraw) {
    const auto hint = [](chart_widget* chart) {
        auto* label = chart->findChild<QLabel*>("empty_hint");
        // An empty result covers both a label never made and one that is hidden. isHidden() is
        // used because isVisible() would also be false when just a parent is not shown.
        return label != nullptr && !label->isHidden() ? label->text() : QString();
    };
    const QString add_league = "Add a team file (F4) or import a league (F2) to see graphs.";
    const QString pick_players =
        "Select players in a player table, then press a player graph button.";

    button("team_season_graph_button")->click();
    EXPECT_EQ(hint(stats_graph()), add_league);
    button("player_career_graph_button")->click();
    EXPECT_EQ(hint(player_graph()), add_league);

    add_two_weeks();
    button("team_career_graph_button")->click();
    EXPECT_EQ(hint(stats_graph()), QString());
    EXPECT_GT(stats_graph()->series_count(), 0);

    // There is a league now but no row is selected, so the hint changes from adding a league to
    // picking players.
    button("player_season_stats_button")->click();
    button("player_season_graph_button")->click();
    EXPECT_EQ(hint(player_graph()), pick_players);
    EXPECT_EQ(player_graph()->series_count(), 0);

    // The selection is made in the player table, so that is shown again first. One selected row
    // must give one series.
    button("player_season_stats_button")->click();
    list()->selectRow(0);
    button("player_season_graph_button")->click();
    EXPECT_EQ(hint(player_graph()), QString());
    EXPECT_EQ(player_graph()->series_count(), 1);
}

TEST_F(WeeklyRoutine, DroppedTeamFilesAreAddedAndADroppedLeagueIsImported) {
    QStringList weeks;
    for (int number : {10, 2, 1})
        weeks << write_week(numbered_week(number), QStringLiteral("week_%1.tms").arg(number));

    // A file that is not a team file, or a league dropped with other files,
    // is refused by name; nothing is added or opened.
    const QString league_path = folder.filePath("league.sta");
    // Neither league.sta nor other.sta exists on disk at this point, so those refusals cannot
    // depend on the files' contents.
    QFile notes(folder.filePath("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("Week 3: bring the snacks\n");
    notes.close();
    const struct {
        QStringList files;
        QString named;
    } refusals[] = {{{notes.fileName()}, "notes.txt"},
                    {{weeks[0], league_path}, "league.sta not opened"},
                    {{league_path, folder.filePath("other.sta")}, "league.sta, other.sta not opened"}};
    for (const auto& refused : refusals) {
        prompts.asked.clear();
        // The window accepts these drops and explains the refusal in a message, which is why true
        // is expected here.
        EXPECT_TRUE(drop_files(window(), refused.files));
        ASSERT_EQ(prompts.asked.size(), 1u) << refused.named.toStdString();
        EXPECT_EQ(prompts.asked[0].kind, "message");
        EXPECT_TRUE(prompts.asked[0].text.contains(refused.named))
            << prompts.asked[0].text.toStdString();
    }
    EXPECT_FALSE(league());
    prompts.asked.clear();

    // Team files: natural order, as the add command.
    ASSERT_TRUE(drop_files(window(), weeks));
    ASSERT_TRUE(league());
    EXPECT_EQ(league()->league_week, 2);
    EXPECT_EQ(value_of(*league(), "Ann", "Team 3"), 110);
    EXPECT_TRUE(prompts.asked.empty());
    // Written only now, at week 2, for the import at the end of the test.
    ASSERT_TRUE(export_league(*league(), league_path.toStdString()));

    // All or nothing: a bad file among them adds no week.
    QFile broken(folder.filePath("week_11.tms"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray(7000, '\0'));
    broken.close();
    const QString good = write_week(numbered_week(12), "week_12.tms");
    ASSERT_TRUE(drop_files(window(), {good, broken.fileName()}));
    EXPECT_EQ(league()->league_week, 2);
    // The log was cleared before the good drop, which asked nothing, so this single message
    // belongs to the bad batch.
    ASSERT_EQ(prompts.log(), QStringList{"message: Failed to add stats file"});

    // A league file: the import's questions first; No keeps the open league.
    add_week(numbered_week(13));
    // The open league is now at week 3 and the file holds week 2, so the week shows whether the
    // import took place.
    prompts.asked.clear();
    ASSERT_TRUE(drop_files(window(), {league_path}));
    const QStringList asked_once{"question with save: Already imported grelt stats.  Overwrite ?"};
    // No answer is queued for this question, and that counts as No.
    EXPECT_EQ(prompts.log(), asked_once);
    EXPECT_EQ(league()->league_week, 3);

    prompts.asked.clear();
    prompts.yes_no_save_answers.push_back(user_prompts::save_answer::discard);
    ASSERT_TRUE(drop_files(window(), {league_path}));
    EXPECT_EQ(prompts.log(), asked_once);
    EXPECT_EQ(league()->league_week, 2);
    EXPECT_FALSE(window().league_changed());
    EXPECT_TRUE(window().windowTitle().endsWith("league.sta)"));
}
