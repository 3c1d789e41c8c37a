#pragma once

#include "cli/command_arguments.h"

#include <ostream>

// grelt-stats table LEAGUE.sta VIEW [SET] [options]: one of the 24 tables,
// rows in the order of a fresh fill.
int run_table_command(const command_arguments& arguments, std::ostream& out, std::ostream& err);
