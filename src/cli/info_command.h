#pragma once

#include "cli/command_arguments.h"

#include <ostream>

// grelt-stats info LEAGUE.sta: where the league stands, as "key: value" lines.
int run_info_command(const command_arguments& arguments, std::ostream& out, std::ostream& err);
