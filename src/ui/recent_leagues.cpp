/*
 * Keeps the list of recent league files in the settings under one key, read afresh on each call
 * with nothing cached here. Paths take three forms on the way: the stored bytes, Qt strings for
 * the callers, and file system strings for the list functions. A change reads the whole list,
 * works on it and writes the whole list back.
 */
#include "recent_leagues.h"

#include "document/recent_files.h"
#include "file_names.h"
#include "remembered_settings.h"

#include <QDir>
#include <QSettings>

namespace {

const QString recent_key = QStringLiteral("recent_leagues");

std::vector<std::string> remembered() {
    std::vector<std::string> paths;
    for (const QString& path : recent_leagues())
        paths.push_back(file_system_path(path));
    return paths;
}

QStringList shown(const std::vector<std::string>& paths) {
    QStringList names;
    for (const std::string& path : paths)
        names << QDir::fromNativeSeparators(qt_file_name(path));
    return names;
}

void store(const std::vector<std::string>& paths) {
    QVariantList stored;
    for (const QString& path : shown(paths))
        stored << stored_path(path);
    remembered_settings()->setValue(recent_key, stored);
}

} // namespace

QStringList recent_leagues() {
    QStringList paths;
    // toList returns a list of its own, so the loop can outlive the temporary store. Entries that
    // give no path are dropped.
    for (const QVariant& stored : remembered_settings()->value(recent_key).toList())
        if (const QString path = path_from_store(stored); !path.isEmpty())
            paths << path;
    return paths;
}

void remember_recent_league(const QString& path) {
    store(with_recent_file(remembered(), file_system_path(path)));
}

void forget_recent_league(const QString& path) {
    const std::vector<std::string> paths = remembered();
    // Equal sizes mean the file was not in the list, and then nothing is written.
    if (const std::vector<std::string> kept = without_file(paths, file_system_path(path));
        kept.size() != paths.size())
        store(kept);
}

bool league_file_exists(const QString& path) {
    return regular_file_exists(file_system_path(path));
}

QStringList existing_recent_leagues(QStringList& gone) {
    const std::vector<std::string> paths = remembered();
    std::vector<std::string> missing;
    const std::vector<std::string> kept = files_still_there(paths, missing);
    if (kept.size() != paths.size())
        store(kept);
    gone = shown(missing);
    return shown(kept);
}
