/*
 * Turns one command_row into a QAction that carries the command's text, icon, keys and behaviour.
 * The row's texts become Qt strings owned by the action.
 */
#include "window_actions.h"

#include "art_pictures.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QWidget>

QAction* make_command_action(const command_row& row, QWidget* owner, Tfrm_stats_manager& window) {
    const QString hint = QString::fromLatin1(row.hint);
    auto* action = new QAction(*row.text != '\0' ? QString::fromUtf8(row.text) : hint, owner);
    action->setObjectName(QString::fromLatin1(row.name) + QStringLiteral("_action"));
    if (!hint.isEmpty())
        action->setToolTip(hint);
    if (*row.picture != '\0')
        action->setIcon(art_icon(QString::fromLatin1(row.picture), QSize(28, 28)));
    action->setAutoRepeat(false);
    QList<QKeySequence> keys;
    if (*row.keys != '\0')
        keys =
            QKeySequence::listFromString(QString::fromLatin1(row.keys), QKeySequence::PortableText);
    if (row.standard_keys != QKeySequence::UnknownKey)
        keys += QKeySequence::keyBindings(row.standard_keys);
    if (!keys.isEmpty()) {
        action->setShortcuts(keys);
        // For list_keys the keys act while owner or a child of it has the focus, so owner has to
        // be the list itself.
        action->setShortcutContext(row.list_keys ? Qt::WidgetWithChildrenShortcut
                                                 : Qt::WindowShortcut);
        // Being the parent is not enough: Qt matches shortcuts through the widgets an action was
        // added to.
        owner->addAction(action);
    }
    if (row.in_view_group)
        action->setCheckable(true);
    // The function pointer is copied, so row may go after this call, but window is held by
    // reference and must outlive the connection.
    QObject::connect(action, &QAction::triggered, owner, [&window, run = row.run] { run(window); });
    return action;
}
