/*
 * Keeps one folder per file dialog in the remembered settings, under a key that key_of picks.
 * remember_folder writes it after a choice, and folder_to_start checks it against the disk before
 * a dialog opens.
 */
#include "dialog_folders.h"

#include "file_names.h"
#include "remembered_settings.h"
#include "user_prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <filesystem>
#include <system_error>

namespace {

// These strings are the stored names: changing one loses the folder already remembered under it.
QString key_of(file_dialog dialog) {
    switch (dialog) {
    case file_dialog::add_team_files:
        return QStringLiteral("folders/add_team_files");
    case file_dialog::import_league:
        return QStringLiteral("folders/import_league");
    case file_dialog::save_league:
        return QStringLiteral("folders/save_league");
    case file_dialog::export_table:
        return QStringLiteral("folders/export_table");
    case file_dialog::save_graph:
        return QStringLiteral("folders/save_graph");
    case file_dialog::publish_report:
        return QStringLiteral("folders/publish_report");
    }
    return QStringLiteral("folders/other");
}

} // namespace

QString folder_to_start(file_dialog dialog) {
    const auto settings = remembered_settings();
    const QString key = key_of(dialog);
    if (!settings->contains(key))
        return QDir::homePath();
    const QString folder = path_from_store(settings->value(key));
    // With an error code the check does not throw, and a folder that cannot be examined counts as
    // gone.
    std::error_code error;
    if (!folder.isEmpty() && std::filesystem::is_directory(file_system_path(folder), error))
        return folder;
    // Gone (a removed folder, an unplugged disk): forgotten, and home instead.
    settings->remove(key);
    return QDir::homePath();
}

void remember_folder(file_dialog dialog, const QString& chosen) {
    if (chosen.isEmpty())
        return;
    // absolutePath drops the last part of the path: /home/a/table.csv is remembered as /home/a.
    remembered_settings()->setValue(key_of(dialog), stored_path(QFileInfo(chosen).absolutePath()));
}

void start_in_remembered_folder(user_prompts& prompts, file_dialog dialog) {
    prompts.set_folder(folder_to_start(dialog));
}
