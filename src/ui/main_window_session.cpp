// The main window's weekly routine: several weeks in one add, saving with
// Ctrl+S, nothing lost on close or quit, undo and redo, and the keys.

#include "main_window.h"

#include "file_names.h"
#include "files/league_file.h"
#include "files/league_lock.h"
#include "files/team_file_reader.h"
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

#include <algorithm>
#include <numeric>

namespace {

const QString add_failed = QStringLiteral("Failed to add stats file");
const QString export_failed = QStringLiteral("Failed to export stats file");
const QString changed_question =
    QStringLiteral("The stats file was changed by another program since it was opened or saved.  "
                   "Overwrite ?");
const QString in_use_question =
    QStringLiteral("%1 is in use by another program, which may be saving it.  Try again ?");
const QString save_question =
    QStringLiteral("The league has changes that are not saved.  Save them ?");

// More files than this show a progress dialog that can cancel the batch.
constexpr int quiet_batch = 3;

// Undo keeps at most this many steps, and at most this many bytes of league
// files in each direction: a league of 100 seasons is about 10 MB.
constexpr std::size_t undo_steps = 10;
constexpr std::size_t undo_bytes = 64u << 20;

void keep_within_bounds(std::vector<std::vector<std::uint8_t>>& steps) {
    std::size_t total = 0;
    for (const auto& step : steps)
        total += step.size();
    while (!steps.empty() && (steps.size() > undo_steps || total > undo_bytes)) {
        total -= steps.front().size();
        steps.erase(steps.begin());
    }
}

// Names compared as a person counts: runs of digits by their number
// (week_2 before week_10), the rest letter by letter.
bool natural_less(const QString& a, const QString& b) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype end_a = i;
            qsizetype end_b = j;
            while (end_a < a.size() && a[end_a].isDigit())
                ++end_a;
            while (end_b < b.size() && b[end_b].isDigit())
                ++end_b;
            // Leading zeros do not count; then the longer run is the larger number.
            QStringView run_a = QStringView(a).mid(i, end_a - i);
            QStringView run_b = QStringView(b).mid(j, end_b - j);
            while (run_a.size() > 1 && run_a.front() == QLatin1Char('0'))
                run_a = run_a.mid(1);
            while (run_b.size() > 1 && run_b.front() == QLatin1Char('0'))
                run_b = run_b.mid(1);
            if (run_a.size() != run_b.size())
                return run_a.size() < run_b.size();
            if (const int order = run_a.compare(run_b); order != 0)
                return order < 0;
            i = end_a;
            j = end_b;
            continue;
        }
        if (const int order =
                QStringView(a).mid(i, 1).compare(QStringView(b).mid(j, 1), Qt::CaseInsensitive);
            order != 0)
            return order < 0;
        ++i;
        ++j;
    }
    return a.size() - i < b.size() - j;
}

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
    if (!m_league)
        m_league = new grelt_statistics;
    // week_2 before week_10, as a person counts.
    QStringList paths = chosen;
    std::stable_sort(paths.begin(), paths.end(), [](const QString& a, const QString& b) {
        return natural_less(QFileInfo(a).fileName(), QFileInfo(b).fileName());
    });

    // The weeks go into a copy of the league, which replaces it only when
    // every file was added: a failure or a cancel leaves it as it was.
    std::vector<std::uint8_t> before;
    grelt_statistics_ptr batch = new grelt_statistics;
    file_result copied = serialize_league(*m_league, before);
    if (copied)
        copied = parse_league(before, *batch);
    if (!copied) {
        m_prompts.message(this, failure_text(add_failed, paths.front(), copied.reason),
                          user_prompts::icon::error);
        return false;
    }
    std::unique_ptr<QProgressDialog> progress;
    if (paths.size() > quiet_batch) {
        progress = std::make_unique<QProgressDialog>(QStringLiteral("Adding team files..."),
                                                     QStringLiteral("Cancel"), 0,
                                                     static_cast<int>(paths.size()), this);
        progress->setObjectName(QStringLiteral("add_progress"));
        progress->setWindowTitle(QStringLiteral("Add Grelt TMS Files"));
        progress->setWindowModality(Qt::WindowModal);
        progress->setMinimumDuration(0);
        progress->setValue(0);
    }
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (progress) {
            progress->setLabelText(QFileInfo(paths[i]).fileName());
            progress->setValue(static_cast<int>(i));
            if (progress->wasCanceled())
                return false;
        }
        const file_result added = ::add_team_file(*batch, file_system_path(paths[i]));
        if (!added) {
            progress.reset();
            m_prompts.message(this, failure_text(add_failed, paths[i], added.reason),
                              user_prompts::icon::error);
            return false;
        }
    }
    if (progress) {
        progress->setValue(static_cast<int>(paths.size()));
        if (progress->wasCanceled())
            return false;
    }
    m_undo.push_back(std::move(before));
    keep_within_bounds(m_undo);
    m_redo.clear();
    m_league = batch;
    set_league_changed(true);
    refresh_after_league_change();
    return true;
}

bool Tfrm_stats_manager::save_league_to(const QString& path) {
    // Held from the check to the save, so no other program saves in between.
    const std::string file = file_system_path(path);
    league_lock lock;
    // Taken without waiting, so the window never stands still; while another
    // program holds the league the user says when to try again.
    for (file_result locked = lock.take(file, std::chrono::milliseconds(0)); !locked;
         locked = lock.take(file, std::chrono::milliseconds(0))) {
        if (locked.problem != file_problem::in_use) {
            m_prompts.message(this, failure_text(export_failed, path, locked.reason),
                              user_prompts::icon::error);
            return false;
        }
        if (!m_prompts.ask_yes_no(this, in_use_question.arg(QFileInfo(path).fileName()),
                                  user_prompts::icon::warning))
            return false;
    }
    if (changed_since(stamp_file(file), m_league_file) &&
        !m_prompts.ask_yes_no(this, changed_question, user_prompts::icon::warning))
        return false;
    if (const file_result saved = export_league(*m_league, file); !saved) {
        m_prompts.message(this, failure_text(export_failed, path, saved.reason),
                          user_prompts::icon::error);
        return false;
    }
    m_league_file = stamp_file(file);
    m_league_path = path;
    set_league_changed(false);
    remember_recent_league(path);
    return true;
}

void Tfrm_stats_manager::save_league() {
    if (m_league && !m_league_path.isEmpty())
        save_league_to(m_league_path);
    else
        export_buttonClick();
}

bool Tfrm_stats_manager::may_drop_league() {
    if (!m_league || !m_changed)
        return true;
    return may_go_on_after(m_prompts.ask_save_discard_cancel(this, save_question));
}

bool Tfrm_stats_manager::may_go_on_after(user_prompts::save_answer answer) {
    switch (answer) {
    case user_prompts::save_answer::save:
        save_league();
        return !m_changed; // a cancelled or failed save keeps the league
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
    remember_for_undo();
}

void Tfrm_stats_manager::remember_for_undo() {
    if (!m_league)
        return;
    std::vector<std::uint8_t> bytes;
    // A league whose texts cannot be written has nothing to go back to.
    if (!serialize_league(*m_league, bytes))
        return;
    m_undo.push_back(std::move(bytes));
    keep_within_bounds(m_undo);
    m_redo.clear();
}

bool Tfrm_stats_manager::restore_from(std::vector<std::vector<std::uint8_t>>& from,
                                      std::vector<std::vector<std::uint8_t>>& to) {
    if (from.empty() || !m_league)
        return false;
    std::vector<std::uint8_t> now;
    grelt_statistics_ptr restored = new grelt_statistics;
    if (!serialize_league(*m_league, now) || !parse_league(from.back(), *restored))
        return false;
    from.pop_back();
    to.push_back(std::move(now));
    keep_within_bounds(to);
    m_league = restored;
    set_league_changed(true);
    refresh_after_league_change();
    return true;
}

void Tfrm_stats_manager::undo() {
    restore_from(m_undo, m_redo);
}

void Tfrm_stats_manager::redo() {
    restore_from(m_redo, m_undo);
}

void Tfrm_stats_manager::install_shortcuts() {
    const auto on_key = [this](const QKeySequence& key, auto action) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    on_key(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { save_league(); });
    on_key(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
    on_key(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { undo(); });
    on_key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { redo(); });
    on_key(QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { redo(); });
    on_key(QKeySequence(Qt::CTRL | Qt::Key_R), [this] { show_recent_leagues(); });
    // Ctrl+1 to Ctrl+6: the six tables, as their buttons show them.
    const char* tables[] = {"player_season_stats_button", "player_best_stats_button",
                            "player_career_stats_button", "team_season_stats_button",
                            "team_best_stats_button",     "team_career_stats_button"};
    for (int i = 0; i < 6; ++i) {
        QToolButton* button = findChild<QToolButton*>(QString::fromLatin1(tables[i]));
        const QKeySequence key(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + i));
        button->setToolTip(button->toolTip() + QStringLiteral(" (") +
                           key.toString(QKeySequence::NativeText) + QLatin1Char(')'));
        on_key(key, [button] { button->click(); });
    }
    // Enter opens the profile of the current player row.
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(enter), m_list);
        shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] { ListView1DblClick(); });
    }
}
