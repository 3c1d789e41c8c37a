#pragma once

#include <ostream>
#include <string>
#include <vector>

extern const char* const table_usage;

// grelt-stats table LEAGUE.sta VIEW [SET] [options]: one of the 24 tables,
// rows in the order of a fresh fill.
int run_table_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
