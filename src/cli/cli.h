#pragma once

#include <ostream>
#include <string>
#include <vector>

// Runs grelt-stats with its arguments (without the program name), writing
// results to out and messages to err. Returns the exit code.
int run_cli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
