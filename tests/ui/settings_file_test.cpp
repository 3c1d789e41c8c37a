// The settings file as the user's system may hold it: behind links, as
// something that is no file, or with no home folder to keep it in. The
// window never blocks on it, never writes through to what is not a regular
// file, and says once when settings are not kept.

#ifndef _WIN32

#include "window_fixture.h"

#include "ui/remembered_settings.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStatusBar>

#include <filesystem>
#include <functional>
#include <iterator>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The settings' place for one test: XDG_CONFIG_HOME and HOME pointed at
// folders of its own, given back as they were at the end.
class SettingsFile : public window_fixture {
protected:
    SettingsFile()
        : m_xdg(qgetenv("XDG_CONFIG_HOME")), m_home(qgetenv("HOME")),
          m_had_home(qEnvironmentVariableIsSet("HOME")) {}
    ~SettingsFile() override {
        qputenv("XDG_CONFIG_HOME", m_xdg);
        if (m_had_home)
            qputenv("HOME", m_home);
        else
            qunsetenv("HOME");
    }

    static void point_at(const QString& xdg, const QString& home) {
        if (xdg.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(xdg));
        qputenv("HOME", QFile::encodeName(home));
    }
    std::string path(const char* name) const { return folder.filePath(name).toStdString(); }
    // Where the program's settings file stands under the config folder.
    std::string settings_in(const char* config) {
        const std::string app = path(config) + "/grelt-stats-manager";
        fs::create_directories(app);
        return app + "/grelt-stats-manager.conf";
    }

    // A run of the windows that keeps its options twice (two writes of the
    // settings) and closes; the status bar messages it showed.
    QStringList run_and_keep_options() {
        application_forms next(prompts);
        // What it says as it starts, and what it says after.
        QStringList shown;
        if (const QString first = next.frm_stats_manager.statusBar()->currentMessage();
            !first.isEmpty())
            shown << first;
        QObject::connect(next.frm_stats_manager.statusBar(), &QStatusBar::messageChanged,
                         [&](const QString& text) {
                             if (!text.isEmpty())
                                 shown << text;
                         });
        next.frm_stats_manager.show();
        next.frm_stats_options.box(display_flag::show_wins_losses_ties)->setChecked(true);
        next.frm_stats_options.Button1Click();
        next.frm_stats_options.box(display_flag::show_wins_losses_ties)->setChecked(false);
        next.frm_stats_options.Button1Click();
        next.frm_stats_manager.close();
        return shown;
    }

private:
    QByteArray m_xdg;
    QByteArray m_home;
    bool m_had_home;
};

std::string bytes_of(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(unreadable)";
}

TEST_F(SettingsFile, ALinkedSettingsFileIsReplacedWhereTheLinksEndAndTheLinkStays) {
    point_at(folder.filePath("config"), folder.filePath("home"));
    const std::string file = settings_in("config");
    fs::create_directory(path("kept"));
    const std::string mine = path("kept") + "/mine.conf";
    {
        QFile kept(QString::fromStdString(mine));
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("[General]\nkept_by_hand=1\n");
    }
    fs::create_symlink("../../kept/mine.conf", file);
    // A second name keeps the old file: it is replaced, not written into.
    const std::string old_name = path("kept") + "/old.conf";
    fs::create_hard_link(mine, old_name);

    EXPECT_EQ(run_and_keep_options(), QStringList());
    ASSERT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(fs::read_symlink(file), "../../kept/mine.conf");
    EXPECT_EQ(bytes_of(old_name), "[General]\nkept_by_hand=1\n");
    EXPECT_EQ(fs::hard_link_count(mine), 1u);
    const QSettings read(QString::fromStdString(mine), QSettings::IniFormat);
    EXPECT_EQ(read.value("kept_by_hand").toInt(), 1) << bytes_of(mine);
    EXPECT_TRUE(read.contains("options/show_wins_losses_ties")) << bytes_of(mine);
    // Nothing beside the link but the link.
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(file).parent_path()),
                            fs::directory_iterator()),
              1);
}

TEST_F(SettingsFile, WhatIsNoRegularFileIsNeitherWaitedForNorWrittenAndTheStatusBarSaysSoOnce) {
    point_at(folder.filePath("config"), folder.filePath("home"));
    const std::string file = settings_in("config");
    const std::string fifo = path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A private twin of the endless zero device, never the machine's own.
    const std::string zeros = path("zero");
    const bool have_device = ::mknod(zeros.c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0;
    fs::create_directory(path("a folder"));
    const struct {
        const char* name;
        std::function<void()> make;
        std::string target; // the file the settings file is, at the end of its links
        fs::file_type type;
    } cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, file, fs::file_type::fifo},
        {"a link to a FIFO", [&] { fs::create_symlink(fifo, file); }, fifo, fs::file_type::fifo},
        {"a folder", [&] { fs::create_directory(file); }, file, fs::file_type::directory},
        {"a link to a folder", [&] { fs::create_symlink(path("a folder"), file); }, path("a folder"),
         fs::file_type::directory},
        {"a link to a device", [&] { fs::create_symlink(zeros, file); }, zeros,
         fs::file_type::character},
    };
    for (const auto& c : cases) {
        if (c.type == fs::file_type::character && !have_device)
            continue;
        SCOPED_TRACE(c.name);
        std::error_code ignored;
        fs::remove(file, ignored);
        c.make();
        const QStringList shown = run_and_keep_options();
        EXPECT_EQ(shown, QStringList{QString::fromStdString("Settings are not saved: " + c.target +
                                                           " is not a regular file.")});
        EXPECT_EQ(fs::status(c.target).type(), c.type);
        EXPECT_EQ(fs::is_symlink(fs::symlink_status(file)), c.target != file);
    }
}

TEST_F(SettingsFile, WithoutAHomeThatExistsNothingIsMadeAndTheStatusBarSaysSettingsAreNotSaved) {
    const QString missing = folder.filePath("gone");
    const QString home = folder.filePath("home");
    QDir().mkpath(home);
    const struct {
        const char* name;
        QString xdg;
        QString home;
        QString status;
        QString made; // the settings file made, "" for none
    } cases[] = {
        {"a home that does not exist", "", missing,
         "Settings are not saved: the home folder " + missing + " does not exist.", ""},
        {"a config folder outside the home that does not exist", missing + "/config", home,
         "Settings are not saved: the folder " + missing + "/config does not exist.", ""},
        {"a home that exists", "", home, "",
         home + "/.config/grelt-stats-manager/grelt-stats-manager.conf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        point_at(c.xdg, c.home);
        const QStringList shown = run_and_keep_options();
        EXPECT_EQ(shown, c.status.isEmpty() ? QStringList() : QStringList{c.status});
        EXPECT_FALSE(QFileInfo::exists(missing));
        if (!c.made.isEmpty()) {
            EXPECT_TRUE(QFileInfo(c.made).isFile());
        }
    }
}

TEST_F(SettingsFile, TheWordThatSettingsAreNotSavedOutlastsTheNextWeek) {
    const QString missing = folder.filePath("gone");
    point_at("", missing);
    application_forms next(prompts);
    next.frm_stats_manager.show();
    next.frm_stats_options.Button1Click(); // keeps the options: the trouble is said
    const QString said = next.frm_stats_manager.statusBar()->currentMessage();
    ASSERT_TRUE(said.startsWith("Settings are not saved")) << said.toStdString();
    ASSERT_TRUE(next.frm_stats_manager.open_start_files({write_week(two_team_week(false), "w.tms")}));
    EXPECT_EQ(next.frm_stats_manager.statusBar()->currentMessage(), said);
    next.frm_stats_manager.undo();
    EXPECT_EQ(next.frm_stats_manager.statusBar()->currentMessage(), said);
}

TEST_F(SettingsFile, TheWordSaidAtStartStandsAloneInTheStatusBar) {
    point_at("", folder.filePath("gone"));
    application_forms next(prompts);
    ASSERT_FALSE(next.frm_stats_manager.statusBar()->currentMessage().isEmpty());
    next.frm_stats_manager.show();
    auto* row_name = next.frm_stats_manager.findChild<QLabel*>("status_panel");
    EXPECT_FALSE(row_name->isVisible())
        << "drawn under " << next.frm_stats_manager.statusBar()->currentMessage().toStdString();
    next.frm_stats_manager.statusBar()->clearMessage();
    EXPECT_TRUE(row_name->isVisible());
}

TEST_F(SettingsFile, AFifoNamedAtStartAsTheLeagueIsRefusedWithoutWaiting) {
    const std::string fifo = path("league.sta");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    window().open_at_start({QString::fromStdString(fifo)});
    ASSERT_EQ(prompts.log(), QStringList{"message: Failed to import stats file"});
    EXPECT_EQ(prompts.asked.back().text, "Failed to import stats file\n\nleague.sta: is not a regular file");
    EXPECT_EQ(league(), nullptr);
}

} // namespace

#endif
