#pragma once

#include <QString>

class QWidget;

// Where a window was left, kept between runs under its name: its place, its
// size when the user can change it, and whether it was maximised.
void remember_window_place(const QWidget& window, const QString& name);
// Puts the window back where it was left, when that still lies on one of the
// available screens; otherwise (nothing kept, a screen gone) it stays where
// it is and false is returned. Call before the window is shown.
bool restore_window_place(QWidget& window, const QString& name);
