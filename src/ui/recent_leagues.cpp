#include "recent_leagues.h"

#include "file_names.h"
#include "remembered_settings.h"

#include <QDir>
#include <QSettings>

#include <filesystem>
#include <system_error>

namespace {

const QString recent_key = QStringLiteral("recent_leagues");

// The file a path names, for telling two spellings of one file apart; a path
// that cannot be resolved stands for itself.
std::filesystem::path identity(const QString& path) {
    std::error_code error;
    const std::filesystem::path given(file_system_path(path));
    std::filesystem::path canonical = std::filesystem::weakly_canonical(given, error);
    return error ? given.lexically_normal() : canonical;
}

void store(const QStringList& paths) {
    QVariantList stored;
    for (const QString& path : paths)
        stored << stored_path(path);
    remembered_settings()->setValue(recent_key, stored);
}

QStringList without(QStringList paths, const QString& path) {
    const std::filesystem::path file = identity(path);
    paths.removeIf([&](const QString& entry) { return identity(entry) == file; });
    return paths;
}

} // namespace

QStringList recent_leagues() {
    QStringList paths;
    for (const QVariant& stored : remembered_settings()->value(recent_key).toList())
        if (const QString path = path_from_store(stored); !path.isEmpty())
            paths << path;
    return paths;
}

void remember_recent_league(const QString& path) {
    QStringList paths = without(recent_leagues(), path);
    paths.prepend(QDir::cleanPath(QDir(QDir::currentPath()).absoluteFilePath(path)));
    store(paths.mid(0, recent_league_limit));
}

void forget_recent_league(const QString& path) {
    const QStringList paths = recent_leagues();
    if (const QStringList kept = without(paths, path); kept.size() != paths.size())
        store(kept);
}

bool league_file_exists(const QString& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(file_system_path(path), error);
}

QStringList existing_recent_leagues(QStringList& gone) {
    QStringList kept;
    const QStringList paths = recent_leagues();
    for (const QString& path : paths)
        (league_file_exists(path) ? kept : gone) << path;
    if (kept.size() != paths.size())
        store(kept);
    return kept;
}
