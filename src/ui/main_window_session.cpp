// The main window's weekly routine: several weeks in one add, saving with
// Ctrl+S, nothing lost on close or quit, undo and redo, and the keys.

#include "main_window.h"

#include "document/natural_order.h"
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
#include <QMimeData>
#include <QProgressDialog>
#include <QShortcut>
#include <QTabBar>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

namespace {

const QString add_failed = QStringLiteral("Failed to add stats file");
const QString export_failed = QStringLiteral("Failed to export stats file");
const QString save_question =
    QStringLiteral("The league has changes that are not saved.  Save them ?");

// More files than this show a progress dialog that can cancel the batch.
constexpr std::size_t quiet_batch = 3;

// What a drop brings: team files only, or one league file alone; anything
// else (other files, a mix, several leagues) is refused whole.
struct dropped_files {
    QStringList team_files;
    QString league_file;
    bool usable() const { return !team_files.isEmpty() || !league_file.isEmpty(); }
};

dropped_files files_of(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls())
        return {};
    QStringList teams;
    QStringList leagues;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            return {};
        const QString path = url.toLocalFile();
        const QString suffix = QFileInfo(path).suffix();
        if (suffix.compare(QLatin1String("tms"), Qt::CaseInsensitive) == 0)
            teams << path;
        else if (suffix.compare(QLatin1String("sta"), Qt::CaseInsensitive) == 0)
            leagues << path;
        else
            return {};
    }
    if (leagues.isEmpty())
        return {teams, QString()};
    if (leagues.size() == 1 && teams.isEmpty())
        return {QStringList(), leagues.front()};
    return {};
}

} // namespace

void Tfrm_stats_manager::dragEnterEvent(QDragEnterEvent* event) {
    if (files_of(event->mimeData()).usable())
        event->acceptProposedAction();
}

void Tfrm_stats_manager::dropEvent(QDropEvent* event) {
    const dropped_files files = files_of(event->mimeData());
    if (!files.usable())
        return;
    event->acceptProposedAction();
    // Run after the drop is finished, so the questions and messages do not
    // hold the program the files came from.
    QMetaObject::invokeMethod(
        this,
        [this, files] {
            if (!files.team_files.isEmpty())
                add_team_files(files.team_files);
            else if (may_replace_league())
                import_league_file(files.league_file);
        },
        Qt::QueuedConnection);
}

QString Tfrm_stats_manager::failure_text(const QString& first_line, const QString& path,
                                         const std::string& reason) const {
    // The message the user knows first, then which file and why.
    QString text = first_line + QStringLiteral("\n\n") + QFileInfo(path).fileName();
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
    const document_outcome added = m_document.add(paths, show_progress);
    progress.reset();
    if (added.state == document_outcome::status::failed)
        m_prompts.message(this,
                          failure_text(add_failed, qt_file_name(added.file), added.result.reason),
                          user_prompts::icon::error);
    if (!added)
        return false;
    refresh_after_league_change();
    return true;
}

bool Tfrm_stats_manager::save_league_to(const QString& path) {
    const document_outcome saved = m_document.save_as(file_system_path(path));
    if (saved.state == document_outcome::status::failed)
        m_prompts.message(this, failure_text(export_failed, path, saved.result.reason),
                          user_prompts::icon::error);
    if (!saved)
        return false;
    remember_recent_league(path);
    return true;
}

void Tfrm_stats_manager::save_league() {
    if (current_league() != nullptr && !m_document.path().empty())
        save_league_to(qt_file_name(m_document.path()));
    else
        export_buttonClick();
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
