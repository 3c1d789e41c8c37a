// What the main window brings back from earlier runs: the recent league
// files (Ctrl+R) and the last league at start.

#include "main_window.h"

#include "recent_leagues.h"
#include "user_prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>

#include <memory>

namespace {

const QString gone_reason =
    QStringLiteral("is no longer there; it is taken off the recent leagues");
// Long enough to be read after a slow start.
constexpr int status_message_ms = 20000;

// "&3 league.sta  (/home/ann/leagues)": the number to pick it by, then the name.
QString menu_text(int number, const QString& path) {
    const QFileInfo file(path);
    QString shown = QStringLiteral("%1  (%2)")
                        .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
    // An ampersand in a name is shown, not taken for the key.
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    return QStringLiteral("&%1 ").arg(number) + shown;
}

} // namespace

QMenu* Tfrm_stats_manager::recent_leagues_menu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("recent_leagues_menu"));
    QStringList gone;
    const QStringList paths = existing_recent_leagues(gone);
    if (!gone.isEmpty()) {
        QStringList names;
        for (const QString& path : gone)
            names << QFileInfo(path).fileName();
        statusBar()->showMessage(QStringLiteral("No longer there, taken off the recent leagues: %1")
                                     .arg(names.join(QStringLiteral(", "))),
                                 status_message_ms);
    }
    if (paths.isEmpty()) {
        menu->addAction(QStringLiteral("No recent leagues"))->setEnabled(false);
        return menu;
    }
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        QAction* action = menu->addAction(menu_text(static_cast<int>(i + 1), path));
        action->setData(path);
        action->setToolTip(QDir::toNativeSeparators(path));
        // Run after the menu has closed, so the import's questions stand alone.
        connect(action, &QAction::triggered, this, [this, path] {
            QMetaObject::invokeMethod(
                this, [this, path] { open_recent_league(path); }, Qt::QueuedConnection);
        });
    }
    menu->setToolTipsVisible(true);
    return menu;
}

void Tfrm_stats_manager::show_recent_leagues() {
    const std::unique_ptr<QMenu> menu(recent_leagues_menu());
    // Under the import button, whose hint names the key.
    const auto* import = findChild<QToolButton*>(QStringLiteral("import_button"));
    menu->exec(import->mapToGlobal(QPoint(0, import->height())));
}

void Tfrm_stats_manager::open_recent_league(const QString& path) {
    if (!league_file_exists(path)) {
        forget_recent_league(path);
        m_prompts.message(this, failure_text(import_failed, path, gone_reason.toStdString()),
                          user_prompts::icon::error);
        return;
    }
    if (may_replace_league())
        import_league_file(path);
}

void Tfrm_stats_manager::open_at_start(const QStringList& paths) {
    if (!paths.isEmpty())
        open_start_files(paths);
    else if (m_options[display_flag::reopen_last_league])
        reopen_last_league();
}

void Tfrm_stats_manager::reopen_last_league() {
    const QStringList recent = recent_leagues();
    if (recent.isEmpty())
        return;
    const QString path = recent.front();
    const QString name = QFileInfo(path).fileName();
    // Nothing modal here: the start must not wait for an answer.
    if (!league_file_exists(path)) {
        forget_recent_league(path);
        statusBar()->showMessage(QStringLiteral("The last league, %1, %2.").arg(name, gone_reason),
                                 status_message_ms);
        return;
    }
    if (const file_result read = read_league_file(path); !read)
        statusBar()->showMessage(QStringLiteral("%1: %2: %3")
                                     .arg(import_failed, name, QString::fromStdString(read.reason)),
                                 status_message_ms);
}
