// The window's watch on the team files' folder: while the option is on, a
// team file the game writes into the folder of the last one added becomes
// the league's next week, as Shift+F4 adds it, and a report published
// before is published again; everything is told in the status bar.
#include "window_fixture.h"

#include "ui/window_sharing.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

using FolderWatch = window_fixture;

namespace {

QByteArray bytes_of(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(FolderWatch, ATeamFileWrittenIntoTheFolderIsAddedAsOneStepWhileTheOptionIsOn) {
    Tfrm_stats_manager& w = window();
    const auto status = [&] { return w.statusBar()->currentMessage(); };
    // As a user turns it on or off: the options dialog and OK.
    const auto watch = [&](bool on) {
        Tfrm_stats_options& o = forms->frm_stats_options;
        when_shown(o, [&o, on] {
            o.box(display_flag::watch_team_files_folder)->setChecked(on);
            o.Button1->click();
        });
        button("options_button")->click();
    };
    const auto asked = [&] { return prompts.log(); };

    watch(true);
    EXPECT_EQ(status(),
              "The team files' folder is watched once a team file is added (F4 or Shift+F4)");
    add_week(two_team_week(false)); // from the fixture's folder, which is then watched
    prompts.file_answers.push_back(folder.filePath("site"));
    w.findChild<window_sharing*>()->publish_report();
    const QString index = folder.filePath("site/index.html");
    const QByteArray site_before = bytes_of(index);
    ASSERT_FALSE(site_before.isEmpty());
    prompts.asked.clear();

    // The game writes the next week.
    write_week(two_team_week(false), "new.tms");
    ASSERT_TRUE(QTest::qWaitFor([&] { return league()->league_week == 1; }, 10000));
    EXPECT_EQ(status(), "Week 1 added from new.tms; the report in " + folder.filePath("site") +
                            " is published again");
    EXPECT_NE(bytes_of(index), site_before);
    EXPECT_EQ(w.windowTitle(), "Grelt Stats Manager - Season 1 Week 1 (*.sta)");
    w.undo();
    EXPECT_EQ(league()->league_week, 0);
    w.redo();

    // The same week again, under another name: not added.
    ASSERT_TRUE(QFile::copy(folder.filePath("new.tms"), folder.filePath("again.tms")));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return status() == "again.tms is already in the league"; }, 10000));
    EXPECT_EQ(league()->league_week, 1);

    // A file of another league in the folder is named and passed over; the
    // league's next week still comes in after it.
    team_file_builder other;
    for (std::size_t team = 0; team < 12; ++team)
        other.header(team).name = "Stranger " + std::to_string(team + 1);
    other.header(0).career_stats.wins = 99;
    ASSERT_TRUE(other.save(folder.filePath("other.tms").toStdString()));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return status() == "skipped other.tms: none of its teams is in the league"; },
        10000))
        << status().toStdString();
    write_week(two_team_week(false), "next.tms");
    ASSERT_TRUE(QTest::qWaitFor([&] { return league()->league_week == 2; }, 10000));

    // Off: what the game writes stays in the folder.
    watch(false);
    EXPECT_EQ(status(), "The team files' folder is no longer watched");
    write_week(two_team_week(false), "later.tms");
    QTest::qWait(1500);
    EXPECT_EQ(league()->league_week, 2);
    // Nothing was ever asked or shown in a box.
    EXPECT_EQ(asked(), QStringList());
}
