#pragma once

#include <string>
#include <vector>

// A command's arguments split into file names and the like, and options.
// "--" ends the options, so a file may be named like one.
struct command_arguments {
    std::vector<std::string> positionals;
    // "--format csv" given as "--format=csv", as --out, --league, --report,
    // --name and --week
    std::vector<std::string> options;
    bool help = false; // --help or -h was given
};

command_arguments split_arguments(const std::vector<std::string>& args);
