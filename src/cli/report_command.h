#pragma once

#include "cli/command_arguments.h"

#include <ostream>

// grelt-stats report LEAGUE.sta --out DIR [table options]: the league's
// static web site in DIR, replacing the one written there before.
int run_report_command(const command_arguments& arguments, std::ostream& out, std::ostream& err);
