#include "empty_hint.h"

#include <QBoxLayout>
#include <QLabel>
#include <QString>
#include <QWidget>

void show_empty_hint(QWidget& page, const QString& text) {
    auto* hint = page.findChild<QLabel*>(QStringLiteral("empty_hint"), Qt::FindDirectChildrenOnly);
    if (!hint) {
        if (text.isEmpty())
            return;
        hint = new QLabel(&page);
        hint->setObjectName(QStringLiteral("empty_hint"));
        hint->setAlignment(Qt::AlignCenter);
        hint->setWordWrap(true);
        // Clicks still reach the chart, its legend in particular.
        hint->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Readable on the dark background picture and on a plain one.
        hint->setStyleSheet(QStringLiteral(
            "color: white; background: rgba(0, 0, 0, 160); padding: 8px; border-radius: 4px;"));
        // The table's picture already lays out its list, hidden while the hint shows.
        auto* place = qobject_cast<QBoxLayout*>(page.layout());
        if (place == nullptr) {
            place = new QVBoxLayout(&page);
            place->setContentsMargins(40, 40, 40, 40);
        }
        place->addWidget(hint, 0, Qt::AlignCenter);
    }
    hint->setText(text);
    hint->setVisible(!text.isEmpty());
}
