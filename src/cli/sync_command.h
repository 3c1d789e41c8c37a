#pragma once

#include "model/model_pointers.h"

#include <ostream>
#include <string>
#include <vector>

extern const char* const sync_usage;

// grelt-stats sync LEAGUE.sta FOLDER...: the team files in the folders that
// are new weeks of the league are added, in the order the game wrote them.
int run_sync_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The work of sync, also done by watch each time the game writes a file:
// one line per week added and a last line to out, a failure to err. Returns
// the exit code, and in synced (when given) what was added.
struct synced_weeks {
    grelt_statistics_ptr league;     // as saved; empty when nothing was saved
    std::vector<std::string> files;  // the team files added, in order
};
int sync_league(const std::string& league_path, const std::vector<std::string>& folders,
                std::ostream& out, std::ostream& err, synced_weeks* synced = nullptr);
