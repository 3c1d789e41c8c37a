#pragma once

#include <QString>

class user_prompts;

// The file dialogs that remember, each on its own, the folder last chosen in
// it between runs.
enum class file_dialog {
    add_team_files,
    import_league,
    save_league,
    export_table,
    save_graph,
    publish_report,
};

// The remembered folder while it is still there, else the home folder.
QString folder_to_start(file_dialog dialog);
// Remembers the folder of the chosen file (for the report, of the folder
// chosen for it).
void remember_folder(file_dialog dialog, const QString& chosen);
// Starts the next file dialog of prompts in the folder to start.
void start_in_remembered_folder(user_prompts& prompts, file_dialog dialog);
