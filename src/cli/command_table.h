#pragma once

#include "cli/command_arguments.h"

#include <cstddef>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// One command of grelt-stats: the general help, its --help, its usage errors
// and its dispatch are all made from this row.
struct command {
    std::string_view name;
    std::string_view summary;   // its line in the general help
    std::string_view arguments; // its words as the usage names them ("LEAGUE.sta VIEW [SET]")
    std::size_t least_arguments;
    std::size_t most_arguments;
    std::string_view too_few; // the usage error when fewer are given
    std::string description;  // the paragraphs of its --help
    std::vector<command_option> options;
    // Whether what it prints is its result, so output that cannot be written
    // fails it; add, sync and watch print news of what they saved.
    bool output_is_result;
    int (*run)(const command_arguments& arguments, std::ostream& out, std::ostream& err);
};

constexpr std::size_t any_number = std::numeric_limits<std::size_t>::max();

// Every command, in the order the general help lists them.
const std::vector<command>& command_table();

// The command of that name; null for any other name.
const command* find_command(std::string_view name);

std::string general_help();
std::string command_help(const command& row);

// The usage line's words after the program's name: "report LEAGUE.sta --out
// DIR [options]".
std::string command_usage(const command& row);

// Tells err what is wrong and how the command is used; returns the exit code
// of a usage error.
int usage_error(const command& row, std::string_view problem, std::ostream& err);
// The same for the command whose arguments these are.
int usage_error(const command_arguments& arguments, std::string_view problem, std::ostream& err);
