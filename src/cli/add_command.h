#pragma once

#include "cli/command_arguments.h"

#include <ostream>

// grelt-stats add LEAGUE.sta TEAMFILE.tms...: the team files become the
// league's next weeks, in order. The league file is written only when every
// team file was added, and then in one piece.
int run_add_command(const command_arguments& arguments, std::ostream& out, std::ostream& err);
