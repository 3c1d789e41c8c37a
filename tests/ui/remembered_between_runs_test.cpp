// What the windows remember from one run to the next: options, window
// places, the folder of each file dialog, the recent league files and the
// league reopened at start. A "next run" is a new set of windows.

#include "window_fixture.h"

#include "files/league_file.h"
#include "ui/file_names.h"
#include "ui/recent_leagues.h"
#include "ui/remembered_settings.h"
#include "ui/window_sharing.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <functional>

using RememberedBetweenRuns = window_fixture;

namespace {

const QString overwrite_or_save = "question with save: Already imported grelt stats.  Overwrite ?";

// The folder the last file dialog started in.
QString last_dialog_folder(const scripted_prompts& prompts) {
    for (auto r = prompts.asked.rbegin(); r != prompts.asked.rend(); ++r)
        if (r->kind == "open" || r->kind == "save" || r->kind == "open files")
            return r->folder;
    return "(no file dialog)";
}

QString status_message(Tfrm_stats_manager& window) {
    return window.statusBar()->currentMessage();
}

} // namespace

TEST_F(RememberedBetweenRuns, OptionsConfirmedWithOkComeBackInTheNextRun) {
    // The keys are those of settings files kept by earlier versions.
    const struct {
        display_flag flag;
        const char* key;
    } kept[] = {
        {display_flag::show_wins_losses_ties, "options/show_wins_losses_ties"},
        {display_flag::show_player_value, "options/show_player_value"},
        {display_flag::show_live_players, "options/show_live_players"},
        {display_flag::show_dead_players, "options/show_dead_players"},
        {display_flag::player_show_marks, "options/player_show_marks"},
        {display_flag::player_own_colors, "options/player_own_colors"},
        {display_flag::team_show_marks, "options/team_show_marks"},
        {display_flag::reopen_last_league, "options/reopen_last_league"},
        {display_flag::watch_team_files_folder, "options/watch_team_files_folder"},
    };
    Tfrm_stats_options& o = forms->frm_stats_options;
    const display_options defaults = window().options();

    // Every box turned from its default and confirmed.
    when_shown(o, [&] {
        for (const auto& k : kept)
            o.box(k.flag)->click();
        o.Button1->click();
    });
    button("options_button")->click();
    window().close();

    application_forms next(prompts);
    Tfrm_stats_options& n = next.frm_stats_options;
    for (const auto& k : kept) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(remembered_settings()->value(k.key).toBool(), !defaults[k.flag]);
        EXPECT_EQ(next.frm_stats_manager.options()[k.flag], !defaults[k.flag]);
        EXPECT_EQ(n.box(k.flag)->isChecked(), !defaults[k.flag]);
    }
    // The tables read the kept flags: wins, losses and ties in a team table.
    next.frm_stats_manager.open_start_files({write_week(two_team_week(false), "w.tms")});
    next.frm_stats_manager.findChild<QToolButton*>("team_season_stats_button")->click();
    const auto* model = static_cast<stats_table_model*>(
        next.frm_stats_manager.findChild<stats_list_view*>("ListView1")->model());
    const auto& columns = model->contents().columns;
    EXPECT_TRUE(std::any_of(columns.begin(), columns.end(),
                            [](const auto& c) { return c.caption == "wins"; }));

    // Changed but closed with the close box: not kept.
    when_shown(n, [&] { n.box(display_flag::show_dead_players)->click(); });
    next.frm_stats_manager.findChild<QToolButton*>("options_button")->click();
    application_forms third(prompts);
    EXPECT_EQ(third.frm_stats_manager.options()[display_flag::show_dead_players],
              !defaults[display_flag::show_dead_players]);
}

TEST_F(RememberedBetweenRuns, RecentLeaguesAreTheLastEightMostRecentFirstEachOnce) {
    add_two_weeks();
    // Commas, brackets and an at sign, which the settings file gives meaning to.
    const auto league = [this](int i) { return folder.filePath(QString("@l, (%1).sta").arg(i)); };
    QStringList saved;
    for (int i = 0; i < 10; ++i) {
        saved.prepend(league(i));
        prompts.file_answers.push_back(saved.front());
        window().export_league();
    }
    EXPECT_EQ(recent_leagues(), saved.mid(0, 8));

    // The sixth league opened again through a link and another spelling of its
    // folder: first, and only once, under the name last used. (A link made
    // by Qt on Windows is a shortcut, a file of its own: there the folder's
    // other spelling alone names the league again.)
#ifdef _WIN32
    const QString link = league(5);
    prompts.yes_no_answers.push_back(true);
    prompts.file_answers.push_back(folder.path() + "/./" + QFileInfo(link).fileName());
#else
    const QString link = folder.filePath("link.sta");
    ASSERT_TRUE(QFile::link(league(5), link));
    prompts.yes_no_answers.push_back(true);
    prompts.file_answers.push_back(folder.path() + "/./link.sta");
#endif
    window().import_league();
    QStringList expected = saved.mid(0, 8);
    expected.removeAll(league(5));
    expected.prepend(link);
    EXPECT_EQ(recent_leagues(), expected);

    // Ctrl+S saving to it again keeps it first and single.
    window().save_league();
    EXPECT_EQ(recent_leagues(), expected);
}

TEST_F(RememberedBetweenRuns, CtrlROpensARecentLeagueAsImportDoesAndForgetsOnesThatAreGone) {
    add_two_weeks();
    for (const char* name : {"a.sta", "b.sta", "c.sta"}) {
        prompts.file_answers.push_back(folder.filePath(name));
        window().export_league();
    }
    ASSERT_TRUE(QFile::remove(folder.filePath("b.sta")));
    add_week(two_team_week(false)); // unsaved changes
    Tfrm_stats_manager& w = window();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    QStringList shown;
    QString said; // while the menu is open to choose from
    QTimer::singleShot(0, &w, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            shown << action->text();
        said = status_message(w);
        menu->actions().at(1)->trigger();
        menu->close();
    });
    prompts.asked.clear();
    prompts.yes_no_save_answers.push_back(user_prompts::save_answer::discard);
    QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier);
    QApplication::processEvents();

    const QString where = " (" + QDir::toNativeSeparators(folder.path()) + ")";
    EXPECT_EQ(shown, QStringList({"&1 c.sta " + where, "&2 a.sta " + where}));
    EXPECT_TRUE(said.contains("b.sta")) << said.toStdString();
    EXPECT_EQ(prompts.log(), QStringList{overwrite_or_save});
    EXPECT_EQ(w.windowTitle(),
              "Grelt Stats Manager - Season 1 Week 1 (" + folder.filePath("a.sta") + ")");
    EXPECT_EQ(recent_leagues(), QStringList({folder.filePath("a.sta"), folder.filePath("c.sta")}));

    // Gone after the menu was made: said so, forgotten, the league kept.
    ASSERT_TRUE(QFile::remove(folder.filePath("c.sta")));
    prompts.asked.clear();
    w.open_recent_league(folder.filePath("c.sta"));
    ASSERT_EQ(prompts.log(), QStringList{"message: Failed to import stats file"});
    EXPECT_TRUE(prompts.asked[0].text.contains("c.sta: is no longer there"));
    EXPECT_EQ(recent_leagues(), QStringList{folder.filePath("a.sta")});
    EXPECT_TRUE(w.windowTitle().endsWith("a.sta)"));

    // Nothing left to offer.
    ASSERT_TRUE(QFile::remove(folder.filePath("a.sta")));
    const std::unique_ptr<QMenu> none(w.recent_leagues_menu());
    ASSERT_EQ(none->actions().size(), 1);
    EXPECT_EQ(none->actions()[0]->text(), "No recent leagues");
    EXPECT_FALSE(none->actions()[0]->isEnabled());
    EXPECT_TRUE(recent_leagues().isEmpty());
}

TEST_F(RememberedBetweenRuns, TheLastLeagueIsReopenedAtStartOnlyWhenAskedAndNeverBlocks) {
    add_two_weeks();
    const QString last = folder.filePath("last.sta");
    const QString week = write_week(two_team_week(false), "named.tms");
    const struct {
        const char* name;
        bool reopen;
        std::function<void()> before; // what happens to the file between runs
        QStringList named;            // files on the command line
        bool opened;                  // the last league is open after start
        const char* status;           // start of the status bar message
    } cases[] = {
        {"asked", true, [] {}, {}, true, ""},
        {"not asked", false, [] {}, {}, false, ""},
        {"a file named wins", true, [] {}, {week}, false, ""},
        {"gone", true, [&] { QFile::remove(last); }, {}, false, "The last league, last.sta, is no"},
        {"damaged",
         true,
         [&] {
             QFile file(last);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("not a league");
         },
         {},
         false,
         "Failed to import stats file: last.sta: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        remembered_settings()->clear();
        Tfrm_stats_options& o = forms->frm_stats_options;
        o.box(display_flag::reopen_last_league)->setChecked(c.reopen);
        o.Button1Click();
        prompts.file_answers.push_back(last);
        prompts.yes_no_answers = {true}; // when asked about a file changed since
        window().export_league();
        prompts.yes_no_answers.clear();
        c.before();

        prompts.asked.clear();
        application_forms next(prompts);
        Tfrm_stats_manager& w = next.frm_stats_manager;
        w.show();
        w.open_at_start(c.named);
        EXPECT_EQ(prompts.log(), QStringList()); // nothing that waits for an answer
        EXPECT_EQ(w.windowTitle().endsWith("(" + last + ")"), c.opened)
            << w.windowTitle().toStdString();
        EXPECT_EQ(w.current_league() != nullptr, c.opened || !c.named.isEmpty());
        const QString status = status_message(w);
        EXPECT_TRUE(*c.status == '\0' ? status.isEmpty() : status.startsWith(c.status))
            << status.toStdString();
        EXPECT_EQ(recent_leagues().contains(last), QString(c.name) != "gone");
    }
}

TEST_F(RememberedBetweenRuns, TheWindowComesBackWhereItWasLeftWhenThatIsOnAScreen) {
    const QRect first_place = window().geometry();
    const QRect moved(40, 30, 700, 500);
    const struct {
        const char* name;
        QRect left_at;
        bool maximised;
        QRect comes_back_at;
    } cases[] = {
        {"moved and resized", moved, false, moved},
        {"maximised", moved, true, moved},
        {"off every screen", QRect(5000, 4000, 700, 500), false, first_place},
        {"larger than the screen", QRect(0, 0, 5000, 4000), false, first_place},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        application_forms run(prompts);
        Tfrm_stats_manager& w = run.frm_stats_manager;
        w.show();
        w.setGeometry(c.left_at);
        if (c.maximised)
            w.showMaximized();
        QApplication::processEvents();
        ASSERT_TRUE(w.close());

        application_forms next(prompts);
        Tfrm_stats_manager& back = next.frm_stats_manager;
        back.show();
        EXPECT_EQ(back.isMaximized(), c.maximised);
        EXPECT_EQ(back.normalGeometry(), c.comes_back_at);
    }
}

TEST_F(RememberedBetweenRuns, ThePlayerProfileComesBackWhereItWasLeft) {
    add_two_weeks();
    Tplayer_profile& profile = forms->player_profile;
    profile.player = league()->players.front();
    profile.show();
    const QRect centred = profile.geometry();
    profile.move(centred.topLeft() - QPoint(20, 10));
    const QRect left_at = profile.geometry();
    ASSERT_NE(left_at, centred);
    profile.close();

    application_forms next(prompts);
    next.player_profile.player = league()->players.front();
    next.player_profile.show();
    EXPECT_EQ(next.player_profile.geometry(), left_at);
}

TEST_F(RememberedBetweenRuns, EachFileDialogStartsInItsOwnLastFolderWhileItExists) {
    // A league from files named at start, so no file dialog has been used.
    const QStringList weeks = {write_week(two_team_week(true), "a.tms"),
                               write_week(two_team_week(false), "b.tms")};
    ASSERT_TRUE(window().open_start_files(weeks));
    const auto sharing = [this] { return window().findChild<window_sharing*>(); };
    const struct {
        const char* name;
        const char* file; // chosen in the dialog, in a folder of the same name
        std::function<void()> open_dialog;
    } dialogs[] = {
        {"add", "w.tms", [this] { window().add_chosen_team_files(); }},
        {"import", "i.sta",
         [this] {
             // Yes, whether the league has unsaved changes or not.
             prompts.yes_no_answers = {true};
             prompts.yes_no_save_answers = {user_prompts::save_answer::discard};
             window().import_league();
         }},
        {"save", "s.sta", [this] { window().export_league(); }},
        {"table", "t.csv", [&] { sharing()->export_shown_table(); }},
        {"graph", "g.png", [&] { sharing()->save_graph(*stats_graph()); }},
        {"report", "report", [&] { sharing()->publish_report(); }},
    };
    // Nothing remembered yet: the home folder.
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.name);
        d.open_dialog(); // cancelled
        EXPECT_EQ(last_dialog_folder(prompts), QDir::homePath());
    }
    for (const auto& d : dialogs) {
        ASSERT_TRUE(QDir(folder.path()).mkdir(d.name));
        // An add that fails remembers nothing: the week chosen is a real one.
        if (std::string_view(d.name) == "add")
            write_week(two_team_week(false), QStringLiteral("add/w.tms"));
        prompts.file_answers.push_back(folder.filePath(d.name) + "/" + d.file);
        d.open_dialog();
    }
    forms = std::make_unique<application_forms>(prompts); // the next run
    ASSERT_TRUE(window().open_start_files(weeks));
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.name);
        d.open_dialog();
        EXPECT_EQ(last_dialog_folder(prompts), folder.filePath(d.name));
        ASSERT_TRUE(QDir(folder.filePath(d.name)).removeRecursively());
        d.open_dialog();
        EXPECT_EQ(last_dialog_folder(prompts), QDir::homePath());
    }
}

// Names that are not UTF-8 are a POSIX matter: Windows names are UTF-16,
// which the program reads as such.
#ifndef _WIN32
TEST_F(RememberedBetweenRuns, NamesThatAreNotUtf8ComeBackAsTheSameFiles) {
    add_two_weeks();
    const std::string base = QFile::encodeName(folder.path()).toStdString();
    const std::string odd_folder = base + "/d\xe9p\xf4t";
    std::filesystem::create_directory(odd_folder);
    const std::string league_file = odd_folder + "/caf\xe9.sta";
    prompts.file_answers.push_back(qt_file_name(league_file));
    window().export_league();
    forms->frm_stats_options.box(display_flag::reopen_last_league)->setChecked(true);
    forms->frm_stats_options.Button1Click();

    ASSERT_EQ(recent_leagues().size(), 1);
    EXPECT_EQ(file_system_path(recent_leagues().front()), league_file);
    application_forms next(prompts);
    next.frm_stats_manager.open_at_start({});
    ASSERT_NE(next.frm_stats_manager.current_league(), nullptr)
        << status_message(next.frm_stats_manager).toStdString();
    EXPECT_EQ(next.frm_stats_manager.current_league()->players.size(), 4u);
    next.frm_stats_manager.export_league(); // cancelled
    EXPECT_EQ(file_system_path(last_dialog_folder(prompts)), odd_folder);
    // Qt's own removal of the test folder cannot spell these names.
    std::filesystem::remove_all(odd_folder);
}
#endif
