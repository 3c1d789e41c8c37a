// The main window's weekly routine: several weeks in one add, saving with
// Ctrl+S, nothing lost on close or quit, undo and redo, and the keys.

#include "main_window.h"

#include "dialog_folders.h"
#include "document/dropped_files.h"
#include "document/folder_weeks.h"
#include "document/natural_order.h"
#include "file_names.h"
#include "paint_timing.h"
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
#include <QStringList>
#include <QTabBar>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

namespace {

const QString export_failed = QStringLiteral("Failed to export stats file");
const QString save_question =
    QStringLiteral("The league has changes that are not saved.  Save them?");

// More files than this show a progress dialog that can cancel the batch.
constexpr std::size_t quiet_batch = 3;

// The local files of a drop, sorted into what the window does with them.
dropped_files files_of(const QMimeData* data) {
    // Without URLs the drop yields a default dropped_files, and both drag handlers leave the event
    // alone when that counts as empty.
    if (data == nullptr || !data->hasUrls())
        return {};
    std::vector<std::string> paths;
    // URLs that are not local files are passed over silently, so a drop of one web link and one
    // file on disk is treated as that one file.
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

// Applies the same sorting as dropEvent. Qt delivers a drop only where the drag was accepted, so
// content that sorts to nothing never gets that far.
void Tfrm_stats_manager::dragEnterEvent(QDragEnterEvent* event) {
    if (!files_of(event->mimeData()).empty())
        event->acceptProposedAction();
}

void Tfrm_stats_manager::dropEvent(QDropEvent* event) {
    // Sorted here and copied into the queued call below, because the event and its mime data are
    // gone by the time that call runs.
    const dropped_files files = files_of(event->mimeData());
    if (files.empty())
        return;
    event->acceptProposedAction();
    // Run after the drop is finished, so the questions and messages do not
    // hold the program the files came from.
    QMetaObject::invokeMethod(
        this,
        [this, files] {
            // Refused files are looked at first: when there are some, nothing of the drop is
            // opened or added, team files included. The last branch needs no test of its own,
            // since an empty drop has already returned and what is left is a single league file.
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

// For example, "Failed to import stats file", a blank line, then "league.sta: " and the reason.
// With an empty reason the text ends at the file name, without a colon.
QString Tfrm_stats_manager::failure_text(const QString& first_line, const QString& path,
                                         const std::string& reason) const {
    // The message the user knows first, then which file and why.
    QString text = first_line + QStringLiteral("\n\n") + QFileInfo(path).fileName();
    if (!reason.empty())
        text += QStringLiteral(": ") + QString::fromStdString(reason);
    return text;
}

// Works in three steps: plan_add reads the files, may_add_out_of_order puts the questions, and
// only then does add change the league. An unreadable file or a single "no" therefore returns
// false with the league untouched.
bool Tfrm_stats_manager::add_team_files(const QStringList& chosen) {
    if (chosen.isEmpty())
        return false;
    std::vector<std::string> paths;
    for (const QString& path : chosen)
        paths.push_back(file_system_path(path));
    // week_2 before week_10, as a person counts.
    sort_by_natural_file_name(paths);
    const add_plan plan = m_document.plan_add(paths);
    if (!plan.readable()) {
        m_prompts.message(this, add_failed + QStringLiteral("\n\n") + outcome_words(plan.read),
                          user_prompts::icon::error);
        return false;
    }
    if (!may_add_out_of_order(plan))
        return false;
    // Stays empty until the progress callback fills it. It must be declared outside the add call,
    // because the callback holds a reference to it.
    std::unique_ptr<QProgressDialog> progress;
    // The progress dialog lets events run during the add, so the watch timer can fire in the
    // middle of it. While this flag is set, take_watched_team_files returns at once instead of
    // starting a second add on the same document.
    m_adding = true;
    // Asked about already: "Add anyway" adds the files as they are.
    const document_outcome added =
        m_document.add(plan, league_document::week_check::any, add_progress_dialog(progress));
    m_adding = false;
    progress.reset();
    // A declined add returns false without a message; other failures are explained in a box first.
    if (!added) {
        if (!added.declined())
            m_prompts.message(this, add_failed + QStringLiteral("\n\n") + outcome_words(added),
                              user_prompts::icon::error);
        return false;
    }
    if (const QString warnings = note_words({added, 0, {}}); !warnings.isEmpty())
        statusBar()->showMessage(warnings);
    // Only an add that went through moves the folder Shift+F4 and the watch
    // look at.
    m_team_files_folder = QFileInfo(qt_file_name(paths.back())).absolutePath();
    // The folder comes from the last path after sorting, not the last one chosen, which matters
    // when the files lie in different folders. The running watch is kept if it already looks at
    // that folder.
    follow_team_files_folder();
    return true;
}

// Asks once for each week out of order and stops at the first "no", which turns down the whole
// batch. With no such weeks it returns true without asking.
bool Tfrm_stats_manager::may_add_out_of_order(const add_plan& plan) {
    for (const document_outcome& refused : plan.not_next) {
        QString why = outcome_words(refused);
        // A reason that asks a question ends with it, not with a full stop too.
        if (!why.endsWith(QLatin1Char('?')))
            why += QLatin1Char('.');
        if (!m_prompts.ask_add_anyway(
                this, QStringLiteral("This team file is not the league's next week:\n\n") + why))
            return false;
    }
    return true;
}

QString Tfrm_stats_manager::outcome_words(const document_outcome& outcome) {
    const std::string name = QFileInfo(qt_file_name(outcome.file)).fileName().toStdString();
    return QString::fromStdString(outcome_text(outcome, name));
}

QString Tfrm_stats_manager::note_words(const folder_weeks& weeks) {
    QStringList words;
    for (const std::string& line : note_lines(weeks, [](const std::string& path) {
             return QFileInfo(qt_file_name(path)).fileName().toStdString();
         }))
        words << QString::fromStdString(line);
    return words.join(QStringLiteral("; "));
}

// The returned callback answers true to go on and false to cancel. It keeps a reference to the
// caller's pointer, so that pointer must outlive the add. With quiet_batch at 3, a batch of three
// files shows no dialog, while one of four creates it on the first call.
league_document::add_progress
Tfrm_stats_manager::add_progress_dialog(std::unique_ptr<QProgressDialog>& dialog) {
    return [this, &dialog](std::size_t done, std::size_t total, const std::string& next) {
        if (total <= quiet_batch)
            return true;
        if (!dialog) {
            dialog = std::make_unique<QProgressDialog>(QStringLiteral("Adding team files..."),
                                                       QStringLiteral("Cancel"), 0,
                                                       static_cast<int>(total), this);
            dialog->setObjectName(QStringLiteral("add_progress"));
            dialog->setWindowTitle(QStringLiteral("Add Grelt TMS Files"));
            dialog->setWindowModality(Qt::WindowModal);
            // Shows the dialog straight away; by default Qt holds it back until the work looks
            // long enough.
            dialog->setMinimumDuration(0);
            dialog->setValue(0);
        }
        // Once done equals total there is no next file to name, so the label keeps the last one.
        if (done < total)
            dialog->setLabelText(QFileInfo(qt_file_name(next)).fileName());
        // For a window-modal dialog setValue also processes pending events. That is how a click on
        // Cancel gets through while the add is running, so wasCanceled has to be read after it.
        dialog->setValue(static_cast<int>(done));
        return !dialog->wasCanceled();
    };
}

void Tfrm_stats_manager::add_new_weeks() {
    if (m_team_files_folder.isEmpty()) {
        start_in_remembered_folder(m_prompts, file_dialog::add_team_files);
        m_team_files_folder =
            m_prompts.open_folder(this, QStringLiteral("The folder of the game's team files"));
        // A cancelled choice leaves the folder empty, so the next call asks again.
        if (m_team_files_folder.isEmpty())
            return;
        // The chosen folder is kept and followed before the add, whatever the add then brings.
        follow_team_files_folder();
    }
    std::unique_ptr<QProgressDialog> progress;
    m_adding = true;
    // The leading :: picks the free function; the plain name would find this member function
    // instead.
    const folder_weeks found = ::add_new_weeks(m_document, {file_system_path(m_team_files_folder)},
                                               add_progress_dialog(progress));
    m_adding = false;
    progress.reset();
    const std::vector<added_week>& added = found.outcome.added;
    // Declined, for instance through the progress dialog: nothing is said, not even the notes.
    if (found.outcome.declined())
        return;
    // The files skipped and the weeks that may be missing, after the rest.
    const QString notes = note_words(found);
    const QString and_notes = notes.isEmpty() ? QString() : QStringLiteral("; ") + notes;
    // A failure gets a message box, with the notes set off by a blank line. The other outcomes go
    // to the status bar with the notes after "; ", such as "1 week added from" or "3 weeks added
    // from" and the folder.
    if (!found.outcome)
        m_prompts.message(this,
                          add_failed + QStringLiteral("\n\n") + outcome_words(found.outcome) +
                              (notes.isEmpty() ? QString() : QStringLiteral("\n\n") + notes),
                          user_prompts::icon::error);
    else if (added.empty())
        statusBar()->showMessage(QStringLiteral("Nothing new in %1").arg(m_team_files_folder) +
                                 and_notes);
    else
        statusBar()->showMessage(
            QStringLiteral("%1 added from %2")
                .arg(added.size() == 1 ? QStringLiteral("1 week")
                                       : QStringLiteral("%1 weeks").arg(added.size()),
                     m_team_files_folder) +
            and_notes);
}

// Commands such as undo, redo and remove_player only change the document; the window catches up
// here. A save touches just the unsaved mark, a removed player also brings the tables forward, and
// the remaining changes refresh the whole window.
void Tfrm_stats_manager::show_document_change(league_document::change what) {
    switch (what) {
    case league_document::change::saved:
        show_saved_state();
        break;
    case league_document::change::player_removed:
        show_saved_state();
        bring_tables_forward();
        break;
    case league_document::change::league_replaced:
        // Noted before the refresh, so the refresh is not counted as reading time.
        paint_timing::note("league read");
        refresh_after_league_change();
        break;
    case league_document::change::weeks_added:
    case league_document::change::stepped:
        refresh_after_league_change();
        break;
    }
}

void Tfrm_stats_manager::remove_player(const grelt_player_ptr& player) {
    m_document.remove_player(player);
}

// Without a league the panel is blank, whatever the document says about changes.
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
    // Outcomes that did not succeed but are not failures either end here without a message. Only a
    // file really written goes on to the recent leagues.
    if (!saved)
        return false;
    remember_recent_league(path);
    statusBar()->showMessage(QStringLiteral("Saved to %1").arg(path));
    return true;
}

void Tfrm_stats_manager::save_league() {
    if (current_league() != nullptr && !m_document.path().empty())
        save_league_to(qt_file_name(m_document.path()));
    else
        export_league();
}

// With no league, or none that changed, it answers true without asking.
bool Tfrm_stats_manager::may_drop_league() {
    if (current_league() == nullptr || !m_document.changed())
        return true;
    return may_go_on_after(m_prompts.ask_save_discard_cancel(this, save_question));
}

// save_league returns nothing and may turn into an export the user cancels, so success is judged
// by whether the document still counts as changed.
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

// The question comes before anything is closed or remembered, so a cancelled close leaves the
// profile open and the stored window place as it was.
void Tfrm_stats_manager::closeEvent(QCloseEvent* event) {
    if (!may_drop_league()) {
        event->ignore();
        return;
    }
    // Null until set_dialogs has been called.
    if (m_profile != nullptr)
        m_profile->close();
    remember_window_place(*this, main_window_place);
    event->accept();
}

void Tfrm_stats_manager::undo() {
    m_document.undo();
}

void Tfrm_stats_manager::redo() {
    m_document.redo();
}
