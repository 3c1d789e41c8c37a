// The watch on the team files' folder: while the option is on, each team file
// the game writes into the folder of the last team file added becomes a week
// of the league, as Shift+F4 would add it, and the report is published again.
// Nothing here waits or asks: the watch is asked for news on a timer, and
// every outcome goes to the status bar, so a watch left running never piles
// up message boxes.

#include "main_window.h"

#include "document/league_watch.h"
#include "file_names.h"

#include <QApplication>
#include <QFileInfo>
#include <QStatusBar>
#include <QStringList>
#include <QTimer>

namespace {

// A file by its name alone, as the status bar names it.
std::string file_name(const std::string& path) {
    return QFileInfo(qt_file_name(path)).fileName().toStdString();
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
    m_watch = std::make_unique<league_watch>(m_document, folder);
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
    const league_watch::round round = m_watch->check(league_watch::clock::now());
    // Files skipped (each once) and weeks that may be missing, after the rest.
    const QString notes = note_words(round.weeks);
    const QString and_notes = notes.isEmpty() ? QString() : QStringLiteral("; ") + notes;
    if (!round.looked) {
        if (!notes.isEmpty())
            statusBar()->showMessage(notes);
        return;
    }

    const document_outcome& outcome = round.weeks.outcome;
    if (!outcome) {
        statusBar()->showMessage(add_failed + QStringLiteral(": ") + outcome_words(outcome) +
                                 and_notes);
        return;
    }
    if (outcome.added.empty()) {
        QStringList names;
        for (const std::string& path : round.already_in_league)
            names << QString::fromStdString(file_name(path));
        // A round that only skipped a file has no other news.
        if (names.isEmpty()) {
            if (!notes.isEmpty())
                statusBar()->showMessage(notes);
            return;
        }
        statusBar()->showMessage(QStringLiteral("%1 %2 already in the league")
                                     .arg(names.join(QStringLiteral(", ")),
                                          names.size() == 1 ? QStringLiteral("is")
                                                            : QStringLiteral("are")) +
                                 and_notes);
        return;
    }
    // The week as the title counts it.
    const added_week& last = outcome.added.back();
    const QString week = QString::number(last.season_week);
    const QString file = QString::fromStdString(file_name(last.file));
    QString said = outcome.added.size() == 1
                       ? QStringLiteral("Week %1 added from %2").arg(week, file)
                       : QStringLiteral("%1 weeks added, the last, Week %2, from %3")
                             .arg(QString::number(outcome.added.size()), week, file);
    if (round.published) {
        const QString folder = qt_file_name(m_document.published_folder());
        if (round.published->result)
            said += QStringLiteral("; the report in %1 is published again").arg(folder);
        else
            said += QStringLiteral("; the report could not be published in %1: %2")
                        .arg(folder, QString::fromStdString(round.published->result.reason));
    }
    statusBar()->showMessage(said + and_notes);
}
