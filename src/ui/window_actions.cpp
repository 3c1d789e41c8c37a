#include "window_actions.h"

#include "art_pictures.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QWidget>

QAction* make_command_action(const command_row& row, QWidget* owner, Tfrm_stats_manager& window) {
    auto* action = new QAction(QString::fromLatin1(row.hint), owner);
    action->setObjectName(QString::fromLatin1(row.name) + QStringLiteral("_action"));
    action->setToolTip(QString::fromLatin1(row.hint));
    if (*row.picture != '\0')
        action->setIcon(art_icon(QString::fromLatin1(row.picture), QSize(28, 28)));
    action->setAutoRepeat(false);
    if (*row.keys != '\0') {
        action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(row.keys),
                                                          QKeySequence::PortableText));
        action->setShortcutContext(row.place == command_place::list_keys
                                       ? Qt::WidgetShortcut
                                       : Qt::WindowShortcut);
        owner->addAction(action);
    }
    if (row.slot.in_view_group)
        action->setCheckable(true);
    QObject::connect(action, &QAction::triggered, owner,
                     [&window, run = row.run] { run(window); });
    return action;
}
