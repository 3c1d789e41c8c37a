#pragma once

#include "cli/command_arguments.h"

#include <ostream>
#include <string>
#include <vector>

// grelt-stats watch FOLDER --league LEAGUE.sta [--report DIR]: adds each team
// file the game writes into FOLDER as soon as it is whole, until stopped.
int run_watch_command(const command_arguments& arguments, std::ostream& out, std::ostream& err);
