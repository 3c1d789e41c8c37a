#pragma once

#include "cli/command_arguments.h"
#include "files/file_stamp.h"
#include "files/new_weeks.h"
#include "model/model_pointers.h"

#include <ostream>
#include <string>
#include <vector>

// grelt-stats sync LEAGUE.sta FOLDER...: the team files in the folders that
// are new weeks of the league are added, in the order the game wrote them.
int run_sync_command(const command_arguments& arguments, std::ostream& out, std::ostream& err);

// The work of sync, also done by watch each time the game writes a file:
// one line per week added and a last line to out, a failure to err. Returns
// the exit code.
//
// What a watch keeps from one sync to the next, so that a league of hundreds
// of weeks is not read again right after its own save, nor the folder's old
// team files: the league is taken from memory while its file is the one
// saved or read then.
struct sync_memory {
    grelt_statistics_ptr league; // as last read or saved; empty when not known
    file_stamp stamp;            // its file then
    week_games_memory team_files;
    std::vector<std::string> added; // the team files the last sync added, in order
};
int sync_league(const std::string& league_path, const std::vector<std::string>& folders,
                std::ostream& out, std::ostream& err, sync_memory* memory = nullptr);
