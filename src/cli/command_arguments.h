#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One option a command takes, as its --help lists it.
struct command_option {
    std::string_view name;       // "--format"
    std::string_view value = {}; // the word after it ("FORMAT"); empty for a switch
    std::string help = {};       // its lines in --help, broken with '\n'
    // The values it takes, the default first; empty when any value will do.
    std::vector<std::string_view> choices = {};
    bool required = false; // the command does nothing without it
};

// A command's arguments split into file names and the like, and the options
// it declares. "--" ends the options, so a file may be named like one.
struct command_arguments {
    std::string_view command; // whose arguments they are ("table")
    std::vector<std::string> positionals;
    // Each option as given, with its value ("" for a switch): "--format csv"
    // and "--format=csv" alike.
    std::vector<std::pair<std::string_view, std::string>> options;
    bool help = false;   // --help or -h was given
    std::string problem; // the first thing wrong with them; "" when nothing is

    bool given(std::string_view option) const;
    // The value it was given last; "" when it was not given.
    std::string value(std::string_view option) const;
};

command_arguments split_arguments(std::string_view command, const std::vector<std::string>& args,
                                  std::span<const command_option> options);
