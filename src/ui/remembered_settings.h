#pragma once

#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

// What the program keeps between runs, in the platform's usual place for a
// user's settings: on Linux
// $XDG_CONFIG_HOME/grelt-stats-manager/grelt-stats-manager.conf (~/.config
// without the variable; tests and benchmarks point it at a folder of theirs).
std::unique_ptr<QSettings> remembered_settings();

// Paths are kept as the bytes the file system knows them by, so a name that
// is not valid UTF-8 comes back as the same file.
QVariant stored_path(const QString& path);
QString path_from_store(const QVariant& stored);
