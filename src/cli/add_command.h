#pragma once

#include <ostream>
#include <string>
#include <vector>

extern const char* const add_usage;

// grelt-stats add LEAGUE.sta TEAMFILE.tms...: the team files become the
// league's next weeks, in order. The league file is written only when every
// team file was added, and then in one piece.
int run_add_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
