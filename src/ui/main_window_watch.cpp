// The watch on the team files' folder: while the option is on, each team file
// the game writes into the folder of the last team file added becomes a week
// of the league, as Shift+F4 would add it, and the report is published again.
// Nothing here waits or asks: the watch is asked for news on a timer, and
// every outcome goes to the status bar, so a watch left running never piles
// up message boxes.

#include "main_window.h"

#include "file_names.h"
#include "files/team_file_watch.h"
#include "window_sharing.h"

#include <QApplication>
#include <QFileInfo>
#include <QStatusBar>
#include <QStringList>
#include <QTimer>

namespace {

QString file_name(const std::string& path) {
    return QFileInfo(qt_file_name(path)).fileName();
}

} // namespace

void Tfrm_stats_manager::follow_team_files_folder() {
    if (!m_options[display_flag::watch_team_files_folder] || m_team_files_folder.isEmpty()) {
        m_watch_timer->stop();
        m_watch.reset();
        return;
    }
    const std::string folder = file_system_path(m_team_files_folder);
    if (m_watch && m_watch->folder() == folder)
        return;
    // The files there now are not news: Shift+F4 is for those.
    m_watch = std::make_unique<team_file_watch>(folder);
    m_watch_timer->start();
}

void Tfrm_stats_manager::say_what_is_watched() {
    if (!m_options[display_flag::watch_team_files_folder])
        statusBar()->showMessage(QStringLiteral("The team files' folder is no longer watched"));
    else if (m_watch)
        statusBar()->showMessage(QStringLiteral("Watching %1 for new team files")
                                     .arg(m_team_files_folder));
    else
        statusBar()->showMessage(QStringLiteral(
            "The team files' folder is watched once a team file is added (F4 or Shift+F4)"));
}

void Tfrm_stats_manager::take_watched_team_files() {
    // Not while a dialog is open or weeks are being added: the news keeps
    // until the window is free again.
    if (!m_watch || m_adding || QApplication::activeModalWidget() != nullptr)
        return;
    const team_file_watch::news news = m_watch->check(team_file_watch::clock::now());
    for (const std::string& path : news.given_up)
        statusBar()->showMessage(
            QStringLiteral("%1 is not whole: it does not have the 75,216 bytes of a team file")
                .arg(file_name(path)));
    if (news.whole.empty())
        return;

    const folder_weeks outcome = add_folder_weeks(false);
    if (!outcome.refusal.isEmpty()) {
        statusBar()->showMessage(add_failed + QStringLiteral(": ") + outcome.refusal);
        return;
    }
    if (outcome.added.empty()) {
        QStringList names;
        for (const std::string& path : news.whole)
            names << file_name(path);
        statusBar()->showMessage(QStringLiteral("%1 %2 already in the league")
                                     .arg(names.join(QStringLiteral(", ")),
                                          names.size() == 1 ? QStringLiteral("is")
                                                            : QStringLiteral("are")));
        return;
    }
    // The week as the title counts it.
    const QString week = QString::number(current_league()->season_week);
    const QString last = file_name(outcome.added.back());
    QString said = outcome.added.size() == 1
                       ? QStringLiteral("Week %1 added from %2").arg(week, last)
                       : QStringLiteral("%1 weeks added, the last, Week %2, from %3")
                             .arg(QString::number(outcome.added.size()), week, last);
    if (!m_sharing->published_folder().isEmpty()) {
        if (const file_result published = m_sharing->publish_again(); published)
            said += QStringLiteral("; the report in %1 is published again")
                        .arg(m_sharing->published_folder());
        else
            said += QStringLiteral("; the report could not be published in %1: %2")
                        .arg(m_sharing->published_folder(), QString::fromStdString(published.reason));
    }
    statusBar()->showMessage(said);
}
