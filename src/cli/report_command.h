#pragma once

#include <ostream>
#include <string>
#include <vector>

extern const char* const report_usage;

// grelt-stats report LEAGUE.sta --out DIR [table options]: the league's
// static web site in DIR, replacing the one written there before.
int run_report_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
