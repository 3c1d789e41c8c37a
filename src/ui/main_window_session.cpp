// The main window's weekly routine: several weeks in one add, saving with
// Ctrl+S, nothing lost on close or quit, undo and redo, and the keys.

#include "main_window.h"

#include "dialog_folders.h"
#include "document/dropped_files.h"
#include "document/natural_order.h"
#include "files/new_weeks.h"
#include "model/week_order.h"
#include "views/week_refusal.h"
#include "file_names.h"
#include "player_profile.h"
#include "recent_leagues.h"
#include "stats_list_view.h"
#include "tab_control.h"
#include "user_prompts.h"
#include "window_places.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMimeData>
#include <QProgressDialog>
#include <QShortcut>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

namespace {

const QString export_failed = QStringLiteral("Failed to export stats file");
const QString save_question =
    QStringLiteral("The league has changes that are not saved.  Save them ?");

// More files than this show a progress dialog that can cancel the batch.
constexpr std::size_t quiet_batch = 3;

// The local files of a drop, sorted into what the window does with them.
dropped_files files_of(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls())
        return {};
    std::vector<std::string> paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            paths.push_back(file_system_path(url.toLocalFile()));
    return sort_dropped_files(paths);
}

QStringList qt_file_names(const std::vector<std::string>& paths) {
    QStringList names;
    for (const std::string& path : paths)
        names << qt_file_name(path);
    return names;
}

} // namespace

void Tfrm_stats_manager::dragEnterEvent(QDragEnterEvent* event) {
    if (!files_of(event->mimeData()).empty())
        event->acceptProposedAction();
}

void Tfrm_stats_manager::dropEvent(QDropEvent* event) {
    const dropped_files files = files_of(event->mimeData());
    if (files.empty())
        return;
    event->acceptProposedAction();
    // Run after the drop is finished, so the questions and messages do not
    // hold the program the files came from.
    QMetaObject::invokeMethod(
        this,
        [this, files] {
            if (!files.refused.empty()) {
                QStringList names;
                for (const QString& path : qt_file_names(files.refused))
                    names << QFileInfo(path).fileName();
                m_prompts.message(this,
                                  QStringLiteral("A league file is opened alone, without other "
                                                 "files: %1 not opened.")
                                      .arg(names.join(QStringLiteral(", "))),
                                  user_prompts::icon::error);
            } else if (!files.team_files.empty())
                add_team_files(qt_file_names(files.team_files));
            else if (may_replace_league())
                import_league_file(qt_file_name(files.league_file));
        },
        Qt::QueuedConnection);
}

QString Tfrm_stats_manager::failure_text(const QString& first_line, const QString& path,
                                         const std::string& reason) const {
    // The message the user knows first, then which file and why.
    return first_line + QStringLiteral("\n\n") + file_reason(path, reason);
}

QString Tfrm_stats_manager::file_reason(const QString& path, const std::string& reason) {
    QString text = QFileInfo(path).fileName();
    if (!reason.empty())
        text += QStringLiteral(": ") + QString::fromStdString(reason);
    return text;
}

bool Tfrm_stats_manager::add_team_files(const QStringList& chosen) {
    if (chosen.isEmpty())
        return false;
    std::vector<std::string> paths;
    for (const QString& path : chosen)
        paths.push_back(file_system_path(path));
    // week_2 before week_10, as a person counts.
    sort_by_natural_file_name(paths);
    // Read first, so each can be checked against the week before it.
    std::vector<team_file_week> weeks(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (const file_result read = load_team_week(paths[i], weeks[i]); !read) {
            m_prompts.message(this, failure_text(add_failed, qt_file_name(paths[i]), read.reason),
                              user_prompts::icon::error);
            return false;
        }
    m_team_files_folder = QFileInfo(qt_file_name(paths.back())).absolutePath();
    follow_team_files_folder();
    if (!may_add_out_of_order(weeks))
        return false;
    const document_outcome added = add_weeks(weeks, true);
    if (added.state == document_outcome::status::failed)
        m_prompts.message(this,
                          failure_text(add_failed, qt_file_name(added.file), added.result.reason),
                          user_prompts::icon::error);
    return static_cast<bool>(added);
}

bool Tfrm_stats_manager::may_add_out_of_order(const std::vector<team_file_week>& weeks) {
    const grelt_statistics* league = current_league();
    const std::vector<week_comparison> comparisons =
        compare_weeks(league != nullptr ? games_of(*league) : week_games(), weeks);
    for (std::size_t i = 0; i < weeks.size(); ++i) {
        if (comparisons[i].order == week_order::next)
            continue;
        const std::string name =
            QFileInfo(qt_file_name(weeks[i].path)).fileName().toStdString();
        const QString why = QString::fromStdString(week_refusal(comparisons[i], name));
        if (!m_prompts.ask_add_anyway(this, QStringLiteral("This team file is not the league's "
                                                           "next week:\n\n") +
                                                why + QLatin1Char('.')))
            return false;
    }
    return true;
}

document_outcome Tfrm_stats_manager::add_weeks(const std::vector<team_file_week>& weeks,
                                               bool with_progress) {
    std::unique_ptr<QProgressDialog> progress;
    const auto show_progress = [&](std::size_t done, std::size_t total, const std::string& next) {
        if (total <= quiet_batch)
            return true;
        if (!progress) {
            progress = std::make_unique<QProgressDialog>(QStringLiteral("Adding team files..."),
                                                         QStringLiteral("Cancel"), 0,
                                                         static_cast<int>(total), this);
            progress->setObjectName(QStringLiteral("add_progress"));
            progress->setWindowTitle(QStringLiteral("Add Grelt TMS Files"));
            progress->setWindowModality(Qt::WindowModal);
            progress->setMinimumDuration(0);
            progress->setValue(0);
        }
        if (done < total)
            progress->setLabelText(QFileInfo(qt_file_name(next)).fileName());
        progress->setValue(static_cast<int>(done));
        return !progress->wasCanceled();
    };
    m_adding = true;
    const document_outcome added =
        m_document.add(weeks, with_progress ? league_document::add_progress(show_progress)
                                            : league_document::add_progress());
    m_adding = false;
    progress.reset();
    if (added)
        refresh_after_league_change();
    return added;
}

Tfrm_stats_manager::folder_weeks Tfrm_stats_manager::add_folder_weeks(bool with_progress) {
    folder_weeks outcome;
    // No league is started for nothing: the add starts one when there are weeks.
    const grelt_statistics* league = current_league();
    const new_weeks found = find_new_weeks(league != nullptr ? games_of(*league) : week_games(),
                                           {file_system_path(m_team_files_folder)});
    if (found.refused()) {
        const QString file = qt_file_name(found.refused_file);
        outcome.refusal = found.refused_week.order != week_order::next
                              ? QString::fromStdString(week_refusal(
                                    found.refused_week, QFileInfo(file).fileName().toStdString()))
                              : file_reason(file, found.read_failure.reason);
        return outcome;
    }
    if (found.weeks.empty())
        return outcome;
    const document_outcome added = add_weeks(found.weeks, with_progress);
    if (added.state == document_outcome::status::failed)
        outcome.refusal = file_reason(qt_file_name(added.file), added.result.reason);
    else if (!added)
        outcome.cancelled = true;
    else
        for (const team_file_week& week : found.weeks)
            outcome.added.push_back(week.path);
    return outcome;
}

void Tfrm_stats_manager::add_new_weeks() {
    if (m_team_files_folder.isEmpty()) {
        start_in_remembered_folder(m_prompts, file_dialog::add_team_files);
        m_team_files_folder =
            m_prompts.open_folder(this, QStringLiteral("The folder of the game's team files"));
        if (m_team_files_folder.isEmpty())
            return;
        follow_team_files_folder();
    }
    const folder_weeks outcome = add_folder_weeks(true);
    if (!outcome.refusal.isEmpty())
        m_prompts.message(this, add_failed + QStringLiteral("\n\n") + outcome.refusal,
                          user_prompts::icon::error);
    else if (outcome.cancelled)
        return;
    else if (outcome.added.empty())
        statusBar()->showMessage(QStringLiteral("Nothing new in %1").arg(m_team_files_folder));
    else
        statusBar()->showMessage(
            QStringLiteral("%1 added from %2")
                .arg(outcome.added.size() == 1 ? QStringLiteral("1 week")
                                               : QStringLiteral("%1 weeks").arg(outcome.added.size()),
                     m_team_files_folder));
}

void Tfrm_stats_manager::show_saved_state() {
    m_unsaved_panel->setText(current_league() != nullptr && m_document.changed()
                                 ? QStringLiteral("Unsaved changes")
                                 : QString());
}

bool Tfrm_stats_manager::save_league_to(const QString& path) {
    const document_outcome saved = m_document.save_as(file_system_path(path));
    if (saved.state == document_outcome::status::failed)
        m_prompts.message(this, failure_text(export_failed, path, saved.result.reason),
                          user_prompts::icon::error);
    if (!saved)
        return false;
    remember_recent_league(path);
    statusBar()->showMessage(QStringLiteral("Saved to %1").arg(path));
    show_saved_state();
    return true;
}

void Tfrm_stats_manager::save_league() {
    if (current_league() != nullptr && !m_document.path().empty())
        save_league_to(qt_file_name(m_document.path()));
    else
        export_league();
}

bool Tfrm_stats_manager::may_drop_league() {
    if (current_league() == nullptr || !m_document.changed())
        return true;
    return may_go_on_after(m_prompts.ask_save_discard_cancel(this, save_question));
}

bool Tfrm_stats_manager::may_go_on_after(user_prompts::save_answer answer) {
    switch (answer) {
    case user_prompts::save_answer::save:
        save_league();
        return !m_document.changed(); // a cancelled or failed save keeps the league
    case user_prompts::save_answer::discard:
        return true;
    case user_prompts::save_answer::cancel:
        break;
    }
    return false;
}

void Tfrm_stats_manager::closeEvent(QCloseEvent* event) {
    if (!may_drop_league()) {
        event->ignore();
        return;
    }
    if (m_profile != nullptr)
        m_profile->close();
    remember_window_place(*this, main_window_place);
    event->accept();
}

void Tfrm_stats_manager::league_about_to_change() {
    m_document.about_to_change();
}

void Tfrm_stats_manager::undo() {
    if (m_document.undo())
        refresh_after_league_change();
}

void Tfrm_stats_manager::redo() {
    if (m_document.redo())
        refresh_after_league_change();
}
