#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// Our SVG artwork (src/ui/art, resource prefix ":/art"), named without the
// folder and extension: "race_3", "toolbar_import".
QPixmap render_art(const QString& name, QSize size);

// An icon that stays sharp on high-density screens.
QIcon art_icon(const QString& name, QSize size);
