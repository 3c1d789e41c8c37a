#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QSettings;
class QTemporaryDir;

// What the program keeps between runs, in the platform's usual place for a
// user's settings: on Linux
// $XDG_CONFIG_HOME/grelt-stats-manager/grelt-stats-manager.conf (~/.config
// without the variable; tests and benchmarks point it at a folder of theirs).
//
// On POSIX systems Qt never touches that file: it is read without waiting
// and only when it is a regular file, and written as leagues are, the file at
// the end of its links replaced in one step. Qt works on a private copy
// meanwhile. Where there is no safe place, or the file is something else (a
// FIFO, a device, a folder), the settings hold for the run only.
class remembered_store {
public:
    remembered_store();
    // Writes what changed back to the settings file.
    ~remembered_store();
    remembered_store(const remembered_store&) = delete;
    remembered_store& operator=(const remembered_store&) = delete;

    QSettings* operator->() const noexcept { return m_settings.get(); }
    QSettings& operator*() const noexcept { return *m_settings; }

private:
    std::unique_ptr<QTemporaryDir> m_copy_folder;
    QByteArray m_read; // the settings as they stood when read
    std::unique_ptr<QSettings> m_settings;
};

// The settings, read now and written back when the store ends.
remembered_store remembered_settings();

// Says, once, why the settings are not kept (the window shows it in its
// status bar): show gets the first such reason met from now on, or one met
// before, while nobody was there to show it.
void show_settings_trouble_with(std::function<void(const QString&)> show);

// Paths are kept as the bytes the file system knows them by, so a name that
// is not valid UTF-8 comes back as the same file.
QVariant stored_path(const QString& path);
QString path_from_store(const QVariant& stored);
