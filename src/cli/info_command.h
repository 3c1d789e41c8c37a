#pragma once

#include <ostream>
#include <string>
#include <vector>

extern const char* const info_usage;

// grelt-stats info LEAGUE.sta: where the league stands, as "key: value" lines.
int run_info_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
