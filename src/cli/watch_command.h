#pragma once

#include <ostream>
#include <string>
#include <vector>

extern const char* const watch_usage;

// grelt-stats watch FOLDER --league LEAGUE.sta [--report DIR]: adds each team
// file the game writes into FOLDER as soon as it is whole, until stopped.
int run_watch_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
