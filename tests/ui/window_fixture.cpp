/*
 * Builds the windows on cleared settings and feeds them small leagues through the same add command
 * a user runs. A week goes from the builder to a file in the temporary folder, its path is queued
 * as the answer to the file dialog, and the window then loads it. The reading helpers query the
 * list's current model at each call, so their results follow every refill.
 */
#include "window_fixture.h"

#include "ui/remembered_settings.h"

#include <QHeaderView>
#include <QSettings>

#include <cstdint>

window_fixture::window_fixture() {
    // Each test starts as a first run: nothing remembered from another test.
    remembered_settings()->clear();
    forms = std::make_unique<application_forms>(prompts);
    window().show();
}

window_fixture::~window_fixture() = default;

tab_control* window_fixture::front_tab() {
    // isVisibleTo asks whether the tab would show if the window did, so the result does not depend
    // on the window itself being on screen.
    for (tab_control* tab : {table_tab(), graph_tab(), player_graph_tab()})
        if (tab->isVisibleTo(&window()))
            return tab;
    return nullptr;
}

QString window_fixture::write_week(const team_file_builder& week, const QString& name) {
    const QString path = folder.filePath(name);
    EXPECT_TRUE(week.save(path.toStdString()));
    return path;
}

void window_fixture::add_week(const team_file_builder& week) {
    // The answer must be queued before the command asks for it. The running number gives
    // week_0.tms, then week_1.tms, so a later week does not overwrite an earlier file.
    prompts.file_answers.push_back(
        write_week(week, QStringLiteral("week_%1.tms").arg(files_written++)));
    window().add_chosen_team_files();
}

team_file_builder two_team_week(bool with_gone) {
    team_file_builder week;
    // Each week made is later than the ones before it: the teams' career
    // games grow, as the game's own files do, so each is the next week.
    static std::int16_t weeks_made = 0;
    ++weeks_made;
    // The third week made gives team 0 three career games and team 1 six, three losses and three
    // ties.
    week.header(0).career_stats.wins = weeks_made;
    week.header(1).career_stats.losses = weeks_made;
    week.header(1).career_stats.ties = weeks_made;
    week.header(0).coach = "Zed Coach";
    week.header(1).coach = "Amy Coach";
    player_slot& ann = week.add_player(0, "Ann", with_gone ? 50 : 60, 0); // human
    ann.season_stats.rushing_attempts = 3;
    // Seven tiles in three attempts make the average 2.3333 that the copy test expects.
    ann.season_stats.rushing_tiles = 7;
    week.add_player(0, "Bob", with_gone ? 40 : 70, 7); // bot
    week.add_player(1, "Cyd", 45, 4);                  // bug
    if (with_gone)
        week.add_player(1, "Gone", 10, 3); // dragoran
    return week;
}

void window_fixture::add_two_weeks() {
    // The week with "Gone" has to be made first, since the counter in two_team_week makes the
    // later call the later week.
    add_week(two_team_week(true));
    add_week(two_team_week(false));
}

QStringList window_fixture::captions() {
    QStringList result;
    for (int c = 0; c < model().columnCount(); ++c)
        result << model().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    return result;
}

QStringList window_fixture::column_texts(int column) {
    QStringList result;
    for (int r = 0; r < model().rowCount(); ++r)
        result << model().index(r, column).data().toString();
    return result;
}

int window_fixture::column_of(const QString& caption) {
    return captions().indexOf(caption);
}
