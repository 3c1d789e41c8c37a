/*
 * Keeps a window's normal rectangle and maximised flag in the settings, and checks the stored
 * rectangle before it moves the window.
 */
#include "window_places.h"

#include "remembered_settings.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace {

QString key(const QString& name, const char* what) {
    return QStringLiteral("windows/%1/%2").arg(name, QLatin1String(what));
}

bool on_a_screen(const QRect& place) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
        // The whole rectangle has to fit in one screen's available area; a window lying across two
        // screens does not count.
        return screen->availableGeometry().contains(place);
    });
}

bool fixed_size(const QWidget& window) {
    return window.minimumSize() == window.maximumSize();
}

} // namespace

void remember_window_place(const QWidget& window, const QString& name) {
    const auto settings = remembered_settings();
    // The place it returns to from maximised, so a maximised window does not
    // come back as a window the size of the screen.
    settings->setValue(key(name, "place"), window.normalGeometry());
    settings->setValue(key(name, "maximised"), window.isMaximized());
}

bool restore_window_place(QWidget& window, const QString& name) {
    const auto settings = remembered_settings();
    QRect place = settings->value(key(name, "place")).toRect();
    // A key never stored gives a null rectangle, which is not valid.
    if (!place.isValid())
        return false;
    // The size is settled before the screen test, since growing to the minimum can push the
    // rectangle over an edge.
    if (fixed_size(window))
        place.setSize(window.size());
    else
        place.setSize(place.size().expandedTo(window.minimumSize()));
    if (!on_a_screen(place))
        return false;
    window.setGeometry(place);
    // Comes after the geometry, so that leaving the maximised state has a rectangle to return to.
    if (settings->value(key(name, "maximised")).toBool())
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    return true;
}
